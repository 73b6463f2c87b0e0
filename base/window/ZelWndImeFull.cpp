/*
 * Turns Qt input-method events into a composition string held by the window, as Shift-JIS bytes
 * with one attribute byte for each text byte. An event passes through start, composition and end
 * steps, and the Composing bit of m_State records whether a composition is open between events.
 * Committed text goes back to the window as posted key presses, while preedit text replaces
 * m_CompStr and m_CompAttr. GetCompStrWithAttr cuts these two into runs for a caller, and the
 * empty hooks OnCompStrChange and OnCompStrEnd mark the moments to look.
 */
#include "base/window/ZelWndImeFull.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/log/ZelGuard.h"
#include "base/string/ShiftJis.h"
#include "bridge/QtText.h"

namespace {

// Units of the UTF-16 character that starts at i.
int CharUnits(const QString& text, int i) {
  // An unpaired surrogate counts as one unit, so a loop stepping by this result moves on each time
  // and stays inside the text.
  return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

// Fills two lists in step: texts[n] has attributes[n]. Two double-byte characters marked
// AttrConverted and one marked AttrTargetConverted give texts of 4 and 2 bytes. With no
// composition both lists are empty and the answer is still true.
bool CZelWndImeFull::GetCompStrWithAttr(std::vector<zelstr::CZelStr>& texts,
                                        std::vector<int>& attributes) const {
  texts.clear();
  attributes.clear();
  try {
    const int length = m_CompStr.Length();
    // The loop indexes both buffers by the same byte position, so unequal sizes are answered with
    // empty lists.
    if (length == 0 || m_CompAttr.GetSize() != static_cast<std::uint32_t>(length)) return true;
    const char* text = m_CompStr.c_str();
    const auto* attr = static_cast<const std::uint8_t*>(m_CompAttr.GetPtr());
    auto attrAt = [attr](int i) { return attr[i] > AttrTargetNotConverted ? int{AttrInput} : int{attr[i]}; };
    int runAttr = attrAt(0);
    std::string run;
    for (int i = 0; i < length;) {
      // Only a character's first byte is compared, so a double-byte character is not split between
      // runs.
      if (attrAt(i) != runAttr) {
        texts.emplace_back(run.data(), static_cast<int>(run.size()));
        attributes.push_back(runAttr);
        run.clear();
        runAttr = attrAt(i);
      }
      // A lead byte at the very end counts as one byte, which keeps the append inside the string.
      const int width =
          zelstr::sjis::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
      run.append(text + i, width);
      i += width;
    }
    if (!run.empty()) {
      texts.emplace_back(run.data(), static_cast<int>(run.size()));
      attributes.push_back(runAttr);
    }
    return true;
  } catch (...) {
    texts.clear();
    attributes.clear();
    return false;
  }
}

bool CZelWndImeFull::ImeOpenClose(bool open) {
  QWidget* window = GetHandle();
  if (!window) return false;
  window->setAttribute(Qt::WA_InputMethodEnabled, open);
  // The input method serves the focused widget, so it is told of the change only when this window
  // has the focus.
  if (window->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
  return true;
}

bool CZelWndImeFull::OnMessage(QEvent* event) {
  // Stays true if HandleMessage leaves by an exception and control still reaches the return; the
  // event then counts as dealt with.
  bool handled = true;
  ZEL_GUARD_BEGIN("CZelWndImeFull::OnMessage")
    handled = HandleMessage(event);
  ZEL_HANDLER_GUARD_END()
  return handled;
}

bool CZelWndImeFull::HandleMessage(QEvent* event) {
  switch (event->type()) {
    case QEvent::InputMethod: {
      auto& ime = static_cast<QInputMethodEvent&>(*event);
      ime.accept();
      // Read before the start step sets the bit. A commit without an earlier preedit runs all
      // three steps in one event; an event with neither text ends an open composition; a commit
      // with new preedit text leaves it open.
      const bool composing = m_State & Composing;
      const bool preedit = !ime.preeditString().isEmpty();
      if (composing || preedit || !ime.commitString().isEmpty()) {
        if (!composing) ImeUIStartComposition();
        ImeUIComposition(ime);
        if (!preedit) ImeUIEndComposition();
      }
      return true;
    }
    case QEvent::KeyPress:
      // Key presses stop here, including those posted by GetResultStr, so code that wants the
      // characters must take them before this method does.
      return true;
    case QEvent::KeyboardLayoutChange:
      ImeUIClearData();
      return CZelWnd::OnMessage(event);
    default:
      return CZelWnd::OnMessage(event);
  }
}

void CZelWndImeFull::EmptyComposition() {
  m_CompStr = zelstr::CZelStr();
  m_CompAttr.Resize(0);
}

void CZelWndImeFull::ImeUIStartComposition() {
  EmptyComposition();
  m_State |= Composing;
  // Called with the bit set and the string empty; ImeUIComposition calls it again once the text is
  // in.
  OnCompStrChange();
}

void CZelWndImeFull::ImeUIComposition(const QInputMethodEvent& event) {
  if (!event.commitString().isEmpty()) GetResultStr(event.commitString());
  GetCompositionStr(event);
  OnCompStrChange();
}

void CZelWndImeFull::ImeUIEndComposition() {
  EmptyComposition();
  m_State &= ~Composing;
  // Text and bit are cleared first, so the hook already sees no composition.
  OnCompStrEnd();
}

void CZelWndImeFull::GetResultStr(const QString& result) {
  QWidget* window = GetHandle();
  if (!window) return;
  for (int i = 0; i < result.size();) {
    const int units = CharUnits(result, i);
    // Posted, not sent: the characters arrive after the current event has been handled. Qt's queue
    // owns and deletes each event, and a surrogate pair travels in one.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, result.mid(i, units)));
    i += units;
  }
}

void CZelWndImeFull::GetCompositionStr(const QInputMethodEvent& event) {
  const QString preedit = event.preeditString();
  // Input methods mark the clause being converted by its background; once
  // there is one, the rest has been converted too.
  std::vector<bool> target(preedit.size(), false);
  bool anyTarget = false;
  for (const QInputMethodEvent::Attribute& a : event.attributes()) {
    if (a.type != QInputMethodEvent::TextFormat) continue;
    if (!qvariant_cast<QTextFormat>(a.value).hasProperty(QTextFormat::BackgroundBrush)) continue;
    // Clips the range to the preedit, since target has one entry for each UTF-16 unit.
    for (int i = std::max(a.start, 0); i < a.start + a.length && i < preedit.size(); ++i) {
      target[i] = true;
      anyTarget = true;
    }
  }
  std::string bytes;
  std::string attributes;
  for (int i = 0; i < preedit.size();) {
    const int units = CharUnits(preedit, i);
    const AnsiString character = Vcl::ToAnsiString(preedit.mid(i, units));
    // With a background on the last of three characters the first two are AttrConverted and the
    // last AttrTargetConverted; with none, all are AttrInput.
    const char attr = target[i] ? AttrTargetConverted : anyTarget ? AttrConverted : AttrInput;
    bytes.append(character.c_str(), character.Length());
    // Repeated for each byte: a kana is one UTF-16 unit but two Shift-JIS bytes, and the readers
    // index attributes by byte.
    attributes.append(character.Length(), attr);
    i += units;
  }
  m_CompStr = zelstr::CZelStr(bytes.data(), static_cast<int>(bytes.size()));
  if (m_CompAttr.Resize(static_cast<std::uint32_t>(attributes.size())) && !attributes.empty())
    std::memcpy(m_CompAttr.GetPtr(), attributes.data(), attributes.size());
}

// Drops the flags only; the stored text stays until the next start step empties it.
void CZelWndImeFull::ImeUIClearData() { m_State = 0; }

void CZelWndImeFull::OnCompStrChange() {}

void CZelWndImeFull::OnCompStrEnd() {}
