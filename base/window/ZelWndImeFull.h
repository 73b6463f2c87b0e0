#pragma once
#include <cstdint>
#include <vector>

#include "base/memory/ZelMem.h"
#include "base/string/ZelStr.h"
#include "base/window/ZelWnd.h"

class QInputMethodEvent;
class QString;

// A plain window that draws the text being composed by an input method
// itself: it keeps the composition (Shift-JIS) with one attribute byte per
// byte and tells derived classes when it changes and when it ends, so that
// they can draw it inline in OnPaint. The composed result arrives as key
// press events carrying one character each, in order.
class CZelWndImeFull : public CZelWnd {
 public:
  // Attribute of a composition byte.
  enum : std::uint8_t {
    AttrInput = 0,
    AttrTargetConverted = 1,
    AttrConverted = 2,
    AttrTargetNotConverted = 3,
  };

  // A copy of the composition string.
  zelstr::CZelStr GetCompStr() const { return m_CompStr; }
  // The composition cut into runs of equal attribute (an attribute above 3
  // counts as input); a double-byte character stays whole in the run of its
  // first byte. True with both lists empty when there is no composition or
  // its attributes do not match it byte for byte; false, both empty, when
  // the lists cannot be made.
  bool GetCompStrWithAttr(std::vector<zelstr::CZelStr>& texts, std::vector<int>& attributes) const;
  // Lets input methods compose into the window, or not. False without a
  // window.
  bool ImeOpenClose(bool open);

  // The steps of a composition, called by OnMessage.
  void ImeUIStartComposition();
  void ImeUIComposition(const QInputMethodEvent& event);
  void ImeUIEndComposition();
  // Posts every character of the result to the window as a key press.
  void GetResultStr(const QString& result);
  // Takes the composition string and its attributes from the event.
  void GetCompositionStr(const QInputMethodEvent& event);
  // Forgets that a composition is in progress (the keyboard layout
  // changed); its text stays until the next one starts.
  void ImeUIClearData();

 protected:
  // Input method events become the composition; key presses are dealt with
  // (the window does not see them); a change of keyboard layout clears the
  // state. Runs inside the handler guard: an exception is logged and shown,
  // and the event counts as dealt with.
  bool OnMessage(QEvent* event) override;
  // The composition string or its attributes may have changed.
  virtual void OnCompStrChange();
  // The composition has ended.
  virtual void OnCompStrEnd();

 private:
  static constexpr std::uint32_t Composing = 1;

  bool HandleMessage(QEvent* event);
  void EmptyComposition();

  std::uint32_t m_State = 0;
  zelstr::CZelStr m_CompStr;
  CZelMem m_CompAttr;
};
