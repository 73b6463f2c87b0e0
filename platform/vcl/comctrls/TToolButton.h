#pragma once
#include <memory>

#include "controls/TWinControl.h"

namespace Actnlist {
class TActionLink;
class TBasicAction;
}

namespace Comctrls {

class TToolBar;

// tbsSeparator and tbsDivider are gaps between groups of buttons.
enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// A button of a tool bar, showing an image of the bar's Images. It joins
// the bar, at the end of its buttons, when the bar becomes its parent; the
// bar places it. A button with Wrap ends its row.
class TToolButton : public Controls::TWinControl {
 public:
  explicit TToolButton(Classes::TComponent* AOwner);
  ~TToolButton() override;

  void SetParent(Controls::TWinControl* parent) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  TToolButtonStyle GetStyle() const { return m_Style; }
  void SetStyle(TToolButtonStyle style);
  bool GetWrap() const { return m_Wrap; }
  void SetWrap(bool wrap);
  int GetImageIndex() const { return m_ImageIndex; }
  void SetImageIndex(int index);
  // Shown pressed in: a check button's state, or its action's Checked.
  bool GetDown() const { return m_Down; }
  void SetDown(bool down);
  // The button takes the action's properties now and follows their changes;
  // a click runs it.
  Actnlist::TBasicAction* GetAction() const;
  void SetAction(Actnlist::TBasicAction* action);
  // OnClick when set, else the action.
  void Click() override;
  void InitiateAction() override;

  // The tool tip: the short part of the hint, with the action's key when
  // the application says so (HintShortCuts); empty without a hint.
  AnsiString GetTipText() const;

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  // The layer's side, for the bar: the picture of the bar's images again.
  void UpdateImage();

 protected:
  bool ClicksFromMouse() const override { return false; }

 private:
  TToolBar* Bar() const;
  void Rearrange();
  void ApplyLook();

  TToolButtonStyle m_Style = tbsButton;
  bool m_Wrap = false;
  int m_ImageIndex = -1;
  bool m_Down = false;
  std::unique_ptr<Actnlist::TActionLink> m_ActionLink;
};

}  // namespace Comctrls

using Comctrls::tbsButton;
using Comctrls::tbsCheck;
using Comctrls::tbsDivider;
using Comctrls::tbsDropDown;
using Comctrls::tbsSeparator;
using Comctrls::TToolButton;
using Comctrls::TToolButtonStyle;
