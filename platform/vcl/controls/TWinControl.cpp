/*
 * Keeps a control's children in two lists, one of all of them for layout and one of the windowed
 * ones for the tab order, and turns Qt's focus and key events into handler calls. Changes to
 * alignment go through Realign, which either runs AlignControls or notes the request while
 * alignment is suspended. Keys enter at WidgetEvent and pass through KeyEvent, which offers them
 * to shortcuts, the previewing form, the control and the dialog buttons in turn. Handlers may end
 * the control or its form, so KeyEvent checks life tokens after calling them.
 */
#include "controls/TWinControl.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "bridge/QtInput.h"
#include "classes/ClassesErrors.h"
#include "controls/TDockTree.h"
#include "controls/WinDocking.h"
#include "controls/VirtualKeys.h"
#include "forms/TApplication.h"
#include "forms/TCustomForm.h"
#include "menus/ShortCuts.h"
#include "menus/TPopupMenu.h"

namespace Controls {

TWinControl::TWinControl(Classes::TComponent* AOwner, QWidget* widget)
    : TControl(AOwner, widget), m_Docking(std::make_unique<TWinDocking>()) {
  // Matches m_TabStop, which starts false: a click gives the focus but Tab passes by until
  // SetTabStop(true).
  widget->setFocusPolicy(Qt::ClickFocus);
}

TWinControl::~TWinControl() { BeforeDestruction(); }

void TWinControl::Dismantle() {
  // Children go first, while this window still stands, whoever owns them.
  while (!m_Controls.empty()) m_Controls.back()->Free();
  ForgetDockClients();
  TControl::Dismantle();
}

TControl* TWinControl::GetControls(int index) const {
  if (index < 0 || index >= GetControlCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Controls[static_cast<std::size_t>(index)];
}

// Walks up from the given control, so a control contains itself, and null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
  for (; control; control = control->GetParent())
    if (control == this) return true;
  return false;
}

// The way up must reach a form with each control on it, the form included, visible and enabled. A
// control that is in no form cannot take the focus.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->GetParent()) {
    if (!c->GetVisible() || !c->GetEnabled()) return false;
    if (dynamic_cast<const Forms::TCustomForm*>(c)) return true;
  }
  return false;
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

void TWinControl::SetFocus() {
  if (!CanFocus())
    throw Classes::EInvalidOperation(AnsiString("Cannot focus a disabled or invisible window"));
  Forms::TCustomForm* form = Forms::GetParentForm(this);
  // The form is told here because WidgetEvent ignores the focus event that follows when the form
  // is an inactive MDI child.
  if (form && form != this) form->SetActiveControl(this);
  if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

int TWinControl::GetTabOrder() const {
  if (!GetParent()) return -1;
  const auto& list = GetParent()->m_TabList;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  TWinControl* parent = GetParent();
  if (!parent) return;
  auto& list = parent->m_TabList;
  // The control is taken out first, so the order counts places among the others: in A, B, C,
  // giving A order 2 leaves B, C and then makes B, C, A. An order of 9 is clamped to the same
  // place, a negative one to the front.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
  parent->ApplyTabOrder();
}

void TWinControl::SetTabStop(bool tabStop) {
  m_TabStop = tabStop;
  if (Widget()) Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::ApplyTabOrder() {
  // Qt takes the order as pairs, so the chain is built from neighbours, front to back.
  for (std::size_t i = 1; i < m_TabList.size(); ++i)
    if (m_TabList[i - 1]->Widget() && m_TabList[i]->Widget())
      QWidget::setTabOrder(m_TabList[i - 1]->Widget(), m_TabList[i]->Widget());
}

void TWinControl::InsertControl(TControl* control) {
  m_Controls.push_back(control);
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    m_TabList.push_back(win);
    ApplyTabOrder();
  }
  ControlListChanged();
}

void TWinControl::RemoveControl(TControl* control) {
  m_Controls.erase(std::remove(m_Controls.begin(), m_Controls.end(), control), m_Controls.end());
  m_TabList.erase(std::remove(m_TabList.begin(), m_TabList.end(), control), m_TabList.end());
  // An aligned control leaves a gap that its siblings must fill; it is already off the list, so
  // the layout passes over it.
  if (control->GetAlign() != alNone) Realign();
  ControlListChanged();
}

void TWinControl::Realign() {
  if (m_AlignLevel > 0) {
    m_AlignNeeded = true;
    return;
  }
  m_AlignNeeded = false;
  AlignControls();
}

void TWinControl::DisableAlign() { ++m_AlignLevel; }

void TWinControl::EnableAlign() {
  // After two DisableAlign calls, the first EnableAlign only lowers the level to 1 and the second
  // reaches 0 and lays out, if Realign was called meanwhile. A call without a matching
  // DisableAlign does nothing.
  if (m_AlignLevel == 0 || --m_AlignLevel > 0 || !m_AlignNeeded) return;
  Realign();
}

void TWinControl::ChildWidgetsMoved() {
  QWidget* client = ClientWidget();
  for (TControl* c : m_Controls) {
    if (!c->m_Widget) continue;
    // The window type bits are dropped so that the widget becomes a plain child. Qt hides a widget
    // that changes its parent, hence the visibility update after the geometry.
    c->m_Widget->setParent(client, c->m_Widget->windowFlags() & ~Qt::WindowType_Mask);
    c->m_Widget->setGeometry(c->m_Bounds.Left, c->m_Bounds.Top, c->m_Bounds.Width(), c->m_Bounds.Height());
    c->UpdateWidgetVisibility();
  }
}

void TWinControl::AlignControls() {
  // Changing a child's bounds can lead back here; such a nested call is dropped, as the layout is
  // already running.
  if (m_Aligning) return;
  m_Aligning = true;
  TRect area = ReserveDockCaption(GetAlignRect());
  // Earlier alignments take their strip from what is left. In an area of 400 by 300, a top child
  // 30 high gets the full width, a left child 100 wide then runs from 30 to 300, and the client
  // child gets 100, 30 to 400, 300.
  const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
  for (const TAlign align : order) {
    std::vector<TControl*> list;
    for (TControl* c : m_Controls)
      if (c->GetAlign() == align && c->GetVisible()) list.push_back(c);
    // Controls keep the order of their positions along the edge they hug.
    std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
      switch (align) {
        case alTop: return a->GetTop() < b->GetTop();
        case alBottom: return a->GetBoundsRect().Bottom > b->GetBoundsRect().Bottom;
        case alLeft: return a->GetLeft() < b->GetLeft();
        case alRight: return a->GetBoundsRect().Right > b->GetBoundsRect().Right;
        default: return false;
      }
    });
    for (TControl* c : list) {
      TRect r;
      switch (align) {
        case alTop:
          r = TRect(area.Left, area.Top, area.Right, area.Top + c->GetHeight());
          area.Top = r.Bottom;
          break;
        case alBottom:
          r = TRect(area.Left, area.Bottom - c->GetHeight(), area.Right, area.Bottom);
          area.Bottom = r.Top;
          break;
        case alLeft:
          r = TRect(area.Left, area.Top, area.Left + c->GetWidth(), area.Bottom);
          area.Left = r.Right;
          break;
        case alRight:
          r = TRect(area.Right - c->GetWidth(), area.Top, area.Right, area.Bottom);
          area.Right = r.Left;
          break;
        default:
          // The area is not reduced, so several alClient children lie over each other in the same
          // rectangle.
          r = area;
          break;
      }
      // Children wider or higher than the area can push its edges past each other, which would
      // give a reversed rectangle.
      c->ChangeBounds(r.Normalized(), true);
    }
  }
  AlignedRestChanged(area);
  if (TDockTree* manager = GetDockManager()) manager->ResetBounds(area);
  const TSize client(GetClientWidth(), GetClientHeight());
  // Anchors are worked out against the whole client size, not against the rest left by the aligned
  // children.
  for (TControl* c : m_Controls) c->AnchorTo(client);
  m_Aligning = false;
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : m_Controls)
    if (c->GetParentColor()) c->ApplyParentColor();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* c : m_Controls)
    if (c->GetParentFont()) c->ApplyParentFont();
}

bool TWinControl::WidgetEvent(QWidget* widget, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Qt hands keys a child left alone on to the parent; the VCL does
      // not. Keys of a plain widget inside the control (a combo box's edit
      // field) are the control's own.
      QWidget* focus = QApplication::focusWidget();
      while (focus && !Vcl::EventSinkOf(focus)) focus = focus->parentWidget();
      // The focus belongs to another control, which has already had this key.
      if (focus && focus != widget) return false;
      // A disabled window (an MDI child of a disabled frame) takes no keys.
      if (!widget->isEnabled()) return true;
      return KeyEvent(event);
    }
    case QEvent::FocusIn: {
      // A window coming to the front gives its focus back; that is no entry.
      // Nor are the focus moves Qt makes of its own: passing the focus on
      // inside a window it hides for a moment (an MDI child it restores from
      // maximized as another comes up), and handing an MDI child's remembered
      // widget the focus before the child is active, which then gives it to
      // its active control.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      Forms::TCustomForm* form = Forms::GetParentForm(this);
      if (reason == Qt::ActiveWindowFocusReason || !widget->isVisible() ||
          (reason == Qt::OtherFocusReason && form && form->InactiveMdiChild()))
        return false;
      // The form records the new active control before OnEnter runs.
      if (form) form->FocusMoved(this);
      DoEnter();
      return false;
    }
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) DoExit();
      return false;
    default:
      return TControl::WidgetEvent(widget, event);
  }
}

bool TWinControl::KeyEvent(QEvent* event) {
  auto* e = static_cast<QKeyEvent*>(event);
  const Classes::TShiftState shift = Vcl::ShiftState(e->modifiers(), QGuiApplication::mouseButtons());
  Forms::TCustomForm* form = Forms::GetParentForm(this);
  // Null when this control is the form itself, which would otherwise get each key twice.
  TWinControl* preview = form && form != this && form->GetKeyPreview() ? form : nullptr;
  // Handlers get the key by reference and spend it by setting it to 0. The result is true for a
  // spent key, and false leaves it to the Qt widget.
  Word key = Vcl::VirtualKey(*e);
  // Each handler may end this control or the form: then the key is spent.
  const auto life = LifeToken();
  const auto formLife = form ? form->LifeToken() : life;
  const auto ended = [&] { return life.expired() || formLife.expired(); };
  if (event->type() == QEvent::KeyPress && key != 0 && IsMenuKey(key, shift)) return true;
  if (event->type() == QEvent::KeyRelease) {
    if (preview) preview->KeyUp(key, shift);
    if (ended()) return true;
    if (key != 0) KeyUp(key, shift);
    return key == 0 || ended();
  }
  if (key != 0) {
    if (preview) preview->KeyDown(key, shift);
    if (ended()) return true;
    if (key != 0) KeyDown(key, shift);
    if (key == 0 || ended()) return true;
    // Enter and Esc that the control does not take itself go to the form's
    // default and cancel buttons first.
    if (form && (key == VK_ESCAPE || (key == VK_RETURN && !WantReturns())) && form->DialogKey(key))
      return true;
    if (ended()) return true;
  }
  // Reached also when there is no virtual key, so a character without one still gets its KeyPress.
  char typed = Vcl::TypedChar(*e);
  if (typed != 0) {
    if (preview) preview->KeyPress(typed);
    if (ended()) return true;
    if (typed != 0) KeyPress(typed);
    if (typed == 0 || ended()) return true;
  }
  return false;
}

bool TWinControl::IsMenuKey(Word Key, Classes::TShiftState Shift) {
  const Classes::TShortCut shortCut = Menus::ShortCut(Key, Shift);
  if (shortCut == Menus::scNone) return false;
  // The innermost popup menu comes first, so a control's own shortcut wins over the same one
  // further out.
  for (TControl* c = this; c; c = c->GetParent())
    if (Menus::TPopupMenu* menu = c->GetPopupMenu(); menu && menu->IsShortCut(shortCut)) return true;
  Forms::TCustomForm* form = Forms::GetParentForm(this);
  if (form) form = form->ShortCutForm();
  if (form && form->IsShortCut(shortCut)) return true;
  // The main form has had its turn when the key was pressed in it.
  return form != Forms::Application->GetMainForm() && Forms::Application->IsShortCut(shortCut);
}

bool TWinControl::DialogKey(Word Key) {
  // A child window runs this same method, so the search goes down the tree and stops at the first
  // taker. A hidden or disabled child shuts out everything inside it.
  for (TControl* c : m_Controls)
    if (c->GetVisible() && c->GetEnabled() && c->DialogKey(Key)) return true;
  return false;
}

void TWinControl::KeyDown(Word& Key, Classes::TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, Classes::TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

}  // namespace Controls
