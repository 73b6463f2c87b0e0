#include "comctrls/TToolButton.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolButton>

#include "actnlist/TActionLink.h"
#include "actnlist/TCustomAction.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "comctrls/TToolBar.h"
#include "controls/HintText.h"
#include "forms/TApplication.h"
#include "imglist/TCustomImageList.h"
#include "menus/ShortCuts.h"

namespace Comctrls {
namespace {

// A button's hold on its action: the button follows each property while it
// still shows the action's value.
class TToolButtonActionLink : public Actnlist::TActionLink {
 public:
  explicit TToolButtonActionLink(TToolButton* client) : m_Client(client) {}

  void SetCaption(const AnsiString& Value) override {
    if (m_Client->GetCaption() == Action()->GetCaption()) m_Client->SetCaption(Value);
  }
  // A check button shows every change of its action's state, also after a
  // click flipped it; the others follow while they show the action's.
  void SetChecked(bool Value) override {
    if (m_Client->GetStyle() == tbsCheck || m_Client->GetDown() == Action()->GetChecked()) m_Client->SetDown(Value);
  }
  void SetEnabled(bool Value) override {
    if (m_Client->GetEnabled() == Action()->GetEnabled()) m_Client->SetEnabled(Value);
  }
  void SetGroupIndex(int) override {}
  void SetHint(const AnsiString& Value) override {
    if (m_Client->GetHint() == Action()->GetHint()) m_Client->SetHint(Value);
  }
  void SetImageIndex(int Value) override {
    if (m_Client->GetImageIndex() == Action()->GetImageIndex()) m_Client->SetImageIndex(Value);
  }
  void SetShortCut(Classes::TShortCut) override {}
  void SetVisible(bool Value) override {
    if (m_Client->GetVisible() == Action()->GetVisible()) m_Client->SetVisible(Value);
  }

 private:
  Actnlist::TCustomAction* Action() const { return static_cast<Actnlist::TCustomAction*>(GetAction()); }

  TToolButton* m_Client;
};

QToolButton* ButtonWidget(const TToolButton* button) { return static_cast<QToolButton*>(button->Widget()); }

}  // namespace

TToolButton::TToolButton(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<QToolButton>()) {
  SetBounds(0, 0, 23, 22);
  QToolButton* button = ButtonWidget(this);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QToolButton::clicked, button, [this] {
    // Qt flipped a check button already; Down says what shows.
    ApplyLook();
    Vcl::CallGuarded([this] { Click(); });
  });
}

TToolButton::~TToolButton() { BeforeDestruction(); }

TToolBar* TToolButton::Bar() const { return dynamic_cast<TToolBar*>(GetParent()); }

void TToolButton::Rearrange() {
  if (TToolBar* bar = Bar()) bar->Realign();
}

void TToolButton::SetParent(Controls::TWinControl* parent) {
  TWinControl::SetParent(parent);
  UpdateImage();
  Rearrange();
}

void TToolButton::SetVisible(bool visible) {
  if (visible == GetVisible()) return;
  TWinControl::SetVisible(visible);
  Rearrange();
}

void TToolButton::SetEnabled(bool enabled) {
  TWinControl::SetEnabled(enabled);
  ApplyLook();
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  m_Style = style;
  // A gap is as wide as the VCL makes it.
  if (style == tbsSeparator || style == tbsDivider) SetWidth(8);
  ApplyLook();
  Rearrange();
}

void TToolButton::SetWrap(bool wrap) {
  m_Wrap = wrap;
  Rearrange();
}

void TToolButton::SetImageIndex(int index) {
  if (index == m_ImageIndex) return;
  m_ImageIndex = index;
  UpdateImage();
}

void TToolButton::SetDown(bool down) {
  m_Down = down;
  ApplyLook();
}

void TToolButton::ApplyLook() {
  QToolButton* button = ButtonWidget(this);
  if (!button) return;
  const bool gap = m_Style == tbsSeparator || m_Style == tbsDivider;
  // A gap shows nothing and takes no clicks.
  button->setEnabled(GetEnabled() && !gap);
  button->setCheckable(m_Down || m_Style == tbsCheck);
  button->setChecked(m_Down);
}

void TToolButton::UpdateImage() {
  QToolButton* button = ButtonWidget(this);
  if (!button) return;
  const TToolBar* bar = Bar();
  const Imglist::TCustomImageList* images = bar ? bar->GetImages() : nullptr;
  const QImage* image = images && m_ImageIndex >= 0 ? images->QtImage(m_ImageIndex) : nullptr;
  button->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
  if (image) button->setIconSize(image->size());
}

Actnlist::TBasicAction* TToolButton::GetAction() const { return m_ActionLink ? m_ActionLink->GetAction() : nullptr; }

void TToolButton::SetAction(Actnlist::TBasicAction* action) {
  if (!action) {
    m_ActionLink.reset();
    return;
  }
  if (!m_ActionLink) m_ActionLink = std::make_unique<TToolButtonActionLink>(this);
  m_ActionLink->SetAction(action);
  if (auto* custom = dynamic_cast<Actnlist::TCustomAction*>(action)) {
    SetCaption(custom->GetCaption());
    SetDown(custom->GetChecked());
    SetEnabled(custom->GetEnabled());
    SetHint(custom->GetHint());
    SetImageIndex(custom->GetImageIndex());
    SetVisible(custom->GetVisible());
  }
}

void TToolButton::Click() {
  if (!GetEnabled()) return;
  // A check button flips as the native one does; whatever its action's
  // handler checks then has the last word. Held down by a checked action
  // it stays down, as the pressed button of a group does: the action
  // decides.
  if (m_Style == tbsCheck) {
    const auto* custom = dynamic_cast<const Actnlist::TCustomAction*>(GetAction());
    if (!(m_Down && custom && custom->GetChecked())) SetDown(!m_Down);
  }
  if (OnClick)
    OnClick(this);
  else if (m_ActionLink)
    m_ActionLink->Execute(this);
}

void TToolButton::InitiateAction() {
  if (m_ActionLink) m_ActionLink->Update();
}

AnsiString TToolButton::GetTipText() const {
  AnsiString tip = Controls::GetShortHint(GetHint());
  if (tip.IsEmpty()) return tip;
  const auto* action = dynamic_cast<const Actnlist::TCustomAction*>(GetAction());
  if (action && action->GetShortCut() != 0 && Forms::Application->GetHintShortCuts())
    tip += AnsiString(" (") + Menus::ShortCutToText(action->GetShortCut()) + AnsiString(")");
  return tip;
}

bool TToolButton::WidgetEvent(QWidget* widget, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Worked out as the tip is about to show: the bar says whether tips show.
    const TToolBar* bar = Bar();
    const bool shown = GetShowHint() || (bar && bar->GetShowHint());
    widget->setToolTip(shown ? Vcl::ToQString(GetTipText()) : QString());
  }
  return TWinControl::WidgetEvent(widget, event);
}

}  // namespace Comctrls
