/*
 * Wraps a Qt widget as a VCL control: setters record a value and pass it on to the widget, and the
 * widget's events come back through WidgetEvent, which turns them into overridable handlers and
 * their On events. SetBounds, the anchors and the window system's moves meet in ChangeBounds,
 * which applies the constraints and CanResize before the widget moves. A handler may delete the
 * control, so code that still needs it afterwards takes a LifeToken first and leaves when that has
 * expired. Qt may delete the widget first, which leaves m_Widget null.
 */
#include "controls/TControl.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtInput.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "controls/CaptureControl.h"
#include "controls/HintText.h"
#include "controls/TDragSession.h"
#include "controls/TWinControl.h"
#include "forms/TApplication.h"
#include "forms/TCustomForm.h"
#include "forms/TScreen.h"
#include "graphics/TFont.h"
#include "menus/TPopupMenu.h"

namespace Controls {
namespace {

// The control of the last press while a button is held, and its life.
struct TCapture {
  // The pointer stays set when the control ends, so GetCaptureControl checks life before handing
  // it out.
  TControl* control = nullptr;
  std::weak_ptr<const void> life;
} g_Capture;

// The VCL's mouse activation: a press in an MDI child behind the active one
// brings that child to the front and activates it first.
void ActivateMdiChildOf(TControl* control) {
  Forms::TCustomForm* form = Forms::GetParentForm(control);
  if (!form || form->GetFormStyle() != Forms::fsMDIChild) return;
  const Forms::TCustomForm* frame = Forms::Application ? Forms::Application->GetMainForm() : nullptr;
  if (frame && frame->GetActiveMDIChild() != form) form->Show();
}

}  // namespace

TControl::TControl(Classes::TComponent* AOwner, QWidget* widget)
    : TComponent(AOwner), m_Widget(widget), m_Color(Graphics::clBtnFace),
      m_Font(std::make_unique<Graphics::TFont>()) {
  Vcl::EnsureQtApplication();
  m_Widget->setMouseTracking(true);
  // m_Visible starts true, but the widget stays hidden until UpdateWidgetVisibility finds that it
  // can show.
  m_Widget->hide();
  m_Widget->setFont(Vcl::ToQFont(*m_Font));
  // A change to the font by the program ends ParentFont. ApplyParentFont changes the font through
  // here too and therefore sets the flag again afterwards.
  m_Font->OnChange = [this](System::TObject*) {
    m_ParentFont = false;
    FontChanged();
  };
  // A window wrapper must not delete the widget when it closes.
  m_Widget->setAttribute(Qt::WA_DeleteOnClose, false);
  Vcl::AttachEventSink(m_Widget, this);
  m_WidgetWatch = std::make_unique<QObject>();
  // The null checks on m_Widget in the setters rely on this; without it they would reach a widget
  // that Qt has already deleted.
  QObject::connect(m_Widget, &QObject::destroyed, m_WidgetWatch.get(), [this] { m_Widget = nullptr; });
  m_Constraints.OnChange = [this](System::TObject*) { ConstraintsChanged(); };
}

TControl* GetCaptureControl() { return g_Capture.life.expired() ? nullptr : g_Capture.control; }

TControl::~TControl() {
  TDragSession::ControlGone(this);
  if (m_Parent) m_Parent->RemoveControl(this);
  // The watch goes before the widget, so that deleting the widget no longer calls back into a
  // control that is being destroyed.
  m_WidgetWatch.reset();
  if (m_Widget) Vcl::DeleteWidget(m_Widget);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == m_Parent) return;
  if (parent == this) throw Classes::EInvalidOperation(AnsiString("A control cannot have itself as its parent"));
  if (m_Parent) m_Parent->RemoveControl(this);
  m_Parent = parent;
  // Clearing the window type bits lets the widget sit inside its parent instead of staying a
  // window. Qt's setParent also hides the widget and moves it to (0, 0), which is why the geometry
  // and the visibility are set again below.
  if (m_Widget) m_Widget->setParent(parent ? parent->ClientWidget() : nullptr, m_Widget->windowFlags() & ~Qt::WindowType_Mask);
  if (parent) {
    parent->InsertControl(this);
    if (m_ParentColor) ApplyParentColor();
    if (m_ParentFont) ApplyParentFont();
    if (m_Widget) m_Widget->setGeometry(m_Bounds.Left, m_Bounds.Top, m_Bounds.Width(), m_Bounds.Height());
    UpdateAnchorRules();
  }
  UpdateWidgetVisibility();
  if (parent && (m_Align != alNone)) parent->Realign();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // A negative size counts as 0: SetBounds(10, 10, -5, 20) asks for the rectangle (10, 10, 10,
  // 30).
  ChangeBounds(TRect(ALeft, ATop, ALeft + std::max(AWidth, 0), ATop + std::max(AHeight, 0)), false);
}

// Asking for the present bounds again is enough, because ChangeBounds clamps them to the new
// limits.
void TControl::ConstraintsChanged() { SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight()); }

// Clamps first, so that CanResize is asked only when the size would really change, and clamps
// again afterwards, because a handler may have altered the size. A refusal keeps the old size but
// not the old position: going from (0, 0, 100, 50) to (20, 0, 160, 50) then ends at (20, 0, 120,
// 50). byLayout marks changes that come from the anchors or the window system; these neither take
// new anchor distances nor make the parent realign.
void TControl::ChangeBounds(const TRect& wanted, bool byLayout) {
  TRect bounds(wanted.Left, wanted.Top, wanted.Left + m_Constraints.ClampWidth(wanted.Width()),
               wanted.Top + m_Constraints.ClampHeight(wanted.Height()));
  if (bounds.Width() != m_Bounds.Width() || bounds.Height() != m_Bounds.Height()) {
    int width = bounds.Width();
    int height = bounds.Height();
    const auto life = LifeToken();
    const bool allowed = CanResize(width, height);
    // The OnCanResize handler may have deleted the control, so no member may be touched before
    // this check.
    if (life.expired()) return;
    bounds = TRect(bounds.Left, bounds.Top,
                   bounds.Left + (allowed ? m_Constraints.ClampWidth(std::max(width, 0)) : m_Bounds.Width()),
                   bounds.Top + (allowed ? m_Constraints.ClampHeight(std::max(height, 0)) : m_Bounds.Height()));
  }
  const bool resized = bounds.Width() != m_Bounds.Width() || bounds.Height() != m_Bounds.Height();
  const bool moved = bounds.Left != m_Bounds.Left || bounds.Top != m_Bounds.Top;
  // The window system's change that was refused or altered is put back.
  const bool putBack = byLayout && bounds != wanted && m_Widget && m_Widget->isWindow();
  if (!resized && !moved && !putBack) return;
  m_Bounds = bounds;
  if (m_Widget) {
    // setGeometry can send Move and Resize events straight back to WidgetEvent. The flag keeps a
    // window from taking them for a change from outside and entering ChangeBounds again.
    m_InLayout = true;
    m_Widget->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    m_InLayout = false;
  }
  if (!byLayout) UpdateAnchorRules();
  if (resized) {
    // The children are laid out before Resize, so an OnResize handler finds them in their new
    // places.
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
    Resize();
  }
  // The parent decides where an aligned control stands, so a change by the program sets off a new
  // layout.
  if (!byLayout && m_Parent && m_Align != alNone) m_Parent->Realign();
}

int TControl::GetClientWidth() const { return GetWidth(); }

int TControl::GetClientHeight() const { return GetHeight(); }

// The part of the width outside the client area is added back: with a width of 200 and a client
// width of 190, a request for 300 sets the width to 310.
void TControl::SetClientWidth(int width) { SetWidth(GetWidth() - GetClientWidth() + width); }

void TControl::SetClientHeight(int height) { SetHeight(GetHeight() - GetClientHeight() + height); }

void TControl::SetAlign(TAlign align) {
  if (align == m_Align) return;
  m_Align = align;
  if (m_Parent) m_Parent->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
  m_Anchors = anchors;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  if (!m_Parent) return;
  const TSize client(m_Parent->GetClientWidth(), m_Parent->GetClientHeight());
  m_AnchorParentSize = client;
  // In a parent with a client width of 400, a control whose right edge is at 380 gets the distance
  // 20.
  m_AnchorDistance = TSize(client.cx - m_Bounds.Right, client.cy - m_Bounds.Bottom);
}

// An axis without akRight or akBottom keeps its place and size. With akRight alone the control
// moves, and with akLeft as well it stretches. Take a control from 280 to 380 at distance 20 whose
// parent grows to 500: the new right edge is 480, and the left edge becomes 380 with akRight alone
// but stays at 280 with both.
void TControl::AnchorTo(const TSize& client) {
  if (m_Align != alNone || client == m_AnchorParentSize) return;
  TRect r = m_Bounds;
  const bool left = m_Anchors.Contains(akLeft);
  const bool right = m_Anchors.Contains(akRight);
  const bool top = m_Anchors.Contains(akTop);
  const bool bottom = m_Anchors.Contains(akBottom);
  if (right) {
    const int newRight = client.cx - m_AnchorDistance.cx;
    if (!left) r.Left = newRight - m_Bounds.Width();
    r.Right = newRight;
  }
  if (bottom) {
    const int newBottom = client.cy - m_AnchorDistance.cy;
    if (!top) r.Top = newBottom - m_Bounds.Height();
    r.Bottom = newBottom;
  }
  // A parent that shrinks below the left edge plus the distance would turn a stretched control
  // inside out; it gets the size 0 here, before the constraints apply.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  ChangeBounds(r, true);
}

void TControl::SetVisible(bool visible) {
  if (visible == m_Visible) return;
  m_Visible = visible;
  // The widget follows first, so that an override of CMVisibleChanged finds it already updated.
  UpdateWidgetVisibility();
  Messages::TMessage message{Messages::CM_VISIBLECHANGED, visible ? 1 : 0, 0, 0};
  const auto life = LifeToken();
  CMVisibleChanged(message);
  if (life.expired()) return;
  if (m_Parent && m_Align != alNone) m_Parent->Realign();
  if (m_HostDockSite) m_HostDockSite->DockClientChanged(this);
}

// A Qt widget shown without a parent becomes a window of its own, hence the need for a parent with
// a client widget.
bool TControl::CanShowWidget() const { return m_Visible && m_Parent && m_Parent->ClientWidget(); }

void TControl::UpdateWidgetVisibility() {
  if (m_Widget) m_Widget->setVisible(CanShowWidget());
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == m_Enabled) return;
  m_Enabled = enabled;
  if (m_Widget) m_Widget->setEnabled(enabled);
}

void TControl::SetColor(Graphics::TColor color) {
  // Cleared before the comparison, so that setting the colour the control already has still ends
  // ParentColor.
  m_ParentColor = false;
  if (color == m_Color) return;
  m_Color = color;
  ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  m_ParentColor = parentColor;
  if (parentColor) ApplyParentColor();
}

void TControl::ApplyParentColor() {
  if (!m_Parent || m_Parent->m_Color == m_Color) return;
  // Written directly, because SetColor would clear ParentColor.
  m_Color = m_Parent->m_Color;
  ColorChanged();
}

void TControl::ColorChanged() {
  if (!m_Widget) return;
  QPalette palette = m_Widget->palette();
  palette.setColor(QPalette::Window, Vcl::ToQColor(m_Color));
  m_Widget->setPalette(palette);
  Invalidate();
}

void TControl::SetFont(Graphics::TFont* font) { m_Font->Assign(font); }

void TControl::SetParentFont(bool parentFont) {
  m_ParentFont = parentFont;
  if (parentFont) ApplyParentFont();
}

void TControl::ApplyParentFont() {
  if (!m_Parent) return;
  m_Font->Assign(m_Parent->m_Font.get());  // its OnChange clears ParentFont
  m_ParentFont = true;
}

void TControl::FontChanged() {
  if (m_Widget) m_Widget->setFont(Vcl::ToQFont(*m_Font));
  Invalidate();
}

void TControl::SetCursor(TCursor cursor) {
  m_Cursor = cursor;
  if (!m_Widget) return;
  if (cursor == crDefault)
    m_Widget->unsetCursor();
  else
    m_Widget->setCursor(Forms::Screen->CursorFor(cursor));
}

void TControl::SetHint(const AnsiString& hint) {
  m_Hint = hint;
  // Passes the flag unchanged, just to refresh the widget's tool tip from the new hint.
  SetShowHint(m_ShowHint);
}

void TControl::SetShowHint(bool showHint) {
  m_ShowHint = showHint;
  // The tip is the short part of a "short|long" hint.
  if (m_Widget) m_Widget->setToolTip(showHint ? Vcl::ToQString(GetShortHint(m_Hint)) : QString());
}

// The free notification lets Notification clear m_PopupMenu when the menu ends before the control.
// The old menu's is withdrawn, since its end no longer matters here.
void TControl::SetPopupMenuComponent(Classes::TComponent* menu) {
  if (menu == m_PopupMenu) return;
  if (m_PopupMenu) m_PopupMenu->RemoveFreeNotification(this);
  m_PopupMenu = menu;
  if (menu) menu->FreeNotification(this);
}

AnsiString TControl::GetText() const { return m_Text; }

void TControl::SetText(const AnsiString& text) {
  if (text == m_Text) return;
  m_Text = text;
  Invalidate();
}

QWidget* TControl::ClientArea() const {
  const auto* self = dynamic_cast<const TWinControl*>(this);
  return self ? self->ClientWidget() : m_Widget;
}

TPoint TControl::ClientToScreen(const TPoint& point) const {
  const QWidget* area = ClientArea();
  // Once the widget is gone the point comes back unchanged.
  const QPoint p = area ? area->mapToGlobal(QPoint(point.x, point.y)) : QPoint(point.x, point.y);
  return TPoint(p.x(), p.y());
}

TPoint TControl::ScreenToClient(const TPoint& point) const {
  const QWidget* area = ClientArea();
  const QPoint p = area ? area->mapFromGlobal(QPoint(point.x, point.y)) : QPoint(point.x, point.y);
  return TPoint(p.x(), p.y());
}

void TControl::Invalidate() {
  if (m_Widget) m_Widget->update();
}

void TControl::InvalidateRect(const TRect& rect) {
  if (m_Widget) m_Widget->update(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::Update() {
  // Qt's repaint paints before it returns, while update waits for the event loop.
  if (m_Widget && m_Widget->isVisible()) m_Widget->repaint();
}

void TControl::BringToFront() {
  if (!m_Widget) return;
  m_Widget->raise();
  // raise only changes the stacking order; a window needs the activation as well to receive the
  // keyboard.
  if (m_Widget->isWindow()) m_Widget->activateWindow();
}

void TControl::SendToBack() {
  if (m_Widget) m_Widget->lower();
}

// Besides handled events, true is returned where a handler is found to have ended the control, so
// that its widget does not go on with the event.
bool TControl::WidgetEvent(QWidget* widget, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* e = static_cast<QMouseEvent*>(event);
      // The first control to hear the press keeps it; Qt hands an unused
      // press on to the parents.
      if (!GetCaptureControl()) g_Capture = {this, LifeToken()};
      {
        const auto activated = LifeToken();
        ActivateMdiChildOf(this);
        // Showing the MDI child may run handlers of the program that delete this control.
        if (activated.expired()) return true;
      }
      const bool left = e->button() == Qt::LeftButton;
      if (left) {
        // Marks a left press that may still become a click; the release decides.
        m_Pressed = true;
        const QPoint global = e->globalPosition().toPoint();
        // Noted before MouseDown, because a handler there may call BeginDrag.
        TDragSession::NotePress(TPoint(global.x(), global.y()));
      }
      const auto life = LifeToken();
      MouseDown(Vcl::MouseButton(e->button()), Vcl::ShiftState(e->modifiers(), e->buttons()),
                e->position().toPoint().x(), e->position().toPoint().y());
      if (life.expired()) return true;
      // Comes after MouseDown, so the control has seen the press, and a drag that its handler
      // began is not started a second time. Passing false makes the drag wait for the threshold.
      if (left && m_DragMode == dmAutomatic && !Dragging()) BeginDrag(false);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* e = static_cast<QMouseEvent*>(event);
      // The capture lasts until the last button is up: releasing the right button while the left
      // is held keeps it.
      if (e->buttons() == Qt::NoButton) g_Capture = {};
      const QPoint p = e->position().toPoint();
      // The VCL clicks before it reports the release. The click may end
      // the control: then there is nobody left to hear the release.
      if (e->button() == Qt::LeftButton && m_Pressed) {
        // Cleared before Click, whose handler may run an event loop of its own and bring further
        // mouse events here.
        m_Pressed = false;
        const auto life = LifeToken();
        // A press that is released outside the widget makes no click.
        if (ClicksFromMouse() && widget->rect().contains(p)) Click();
        if (life.expired()) return true;
      }
      MouseUp(Vcl::MouseButton(e->button()), Vcl::ShiftState(e->modifiers(), e->buttons()), p.x(), p.y());
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* e = static_cast<QMouseEvent*>(event);
      if (!GetCaptureControl()) g_Capture = {this, LifeToken()};
      const QPoint p = e->position().toPoint();
      // The release after a double click must not click again. The handlers run as MouseDown,
      // Click and MouseUp for the first press, then DblClick, MouseDown with ssDouble and MouseUp
      // for the second.
      m_Pressed = false;
      const auto life = LifeToken();
      if (e->button() == Qt::LeftButton) DblClick();
      if (life.expired()) return true;
      MouseDown(Vcl::MouseButton(e->button()),
                Vcl::ShiftState(e->modifiers(), e->buttons()) << Classes::ssDouble, p.x(), p.y());
      return false;
    }
    case QEvent::MouseMove: {
      const auto* e = static_cast<QMouseEvent*>(event);
      MouseMove(Vcl::ShiftState(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                e->position().toPoint().y());
      return false;
    }
    case QEvent::Wheel: {
      const auto* e = static_cast<QWheelEvent*>(event);
      const QPoint global = e->globalPosition().toPoint();
      return DoMouseWheel(Vcl::ShiftState(e->modifiers(), e->buttons()), e->angleDelta().y(),
                          TPoint(global.x(), global.y()));
    }
    case QEvent::ContextMenu: {
      const auto* e = static_cast<QContextMenuEvent*>(event);
      bool handled = false;
      const auto life = LifeToken();
      // The keyboard's request has no point, as the VCL tells it: (-1, -1).
      const bool keyboard = e->reason() == QContextMenuEvent::Keyboard;
      DoContextPopup(keyboard ? TPoint(-1, -1) : TPoint(e->pos().x(), e->pos().y()), handled);
      if (handled || life.expired()) return true;
      // Without a menu of its own the control leaves the click to the one
      // around it.
      Menus::TPopupMenu* menu = GetPopupMenu();
      if (!menu || !menu->GetAutoPopup()) return false;
      // One menu may serve several controls, so it is told which one it opens for before it pops
      // up.
      menu->SetPopupComponent(this);
      menu->Popup(e->globalPos().x(), e->globalPos().y());
      return true;
    }
    case QEvent::Resize:
    case QEvent::Move:
      // A window moved or resized from outside (the user or the window system).
      if (!m_InLayout && widget->isWindow()) {
        const QRect g = widget->geometry();
        // The far edges are summed because QRect::right() is one less than x plus width: at x 10
        // with width 100 it gives 109, where TRect needs 110.
        ChangeBounds(TRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height()), true);
      }
      return false;
    default:
      return false;
  }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, Classes::TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, Classes::TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(Classes::TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

bool TControl::DoMouseWheel(Classes::TShiftState Shift, int WheelDelta, const TPoint& MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  return handled;
}

void TControl::DoContextPopup(const TPoint& MousePos, bool& Handled) {
  if (OnContextPopup) OnContextPopup(this, MousePos, Handled);
}

void TControl::BeginDrag(bool Immediate, int Threshold) { TDragSession::Begin(this, Immediate, Threshold); }

void TControl::EndDrag(bool Drop) { TDragSession::End(this, Drop); }

bool TControl::Dragging() const { return TDragSession::IsSource(this); }

void TControl::DragOver(System::TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(System::TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(System::TObject* Target, int X, int Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, NewWidth, NewHeight, resize);
  return resize;
}

void TControl::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // GetPopupMenu hands this pointer out unchecked, so it must be null before the menu is gone.
  if (Operation == Classes::opRemove && AComponent == m_PopupMenu) m_PopupMenu = nullptr;
}

}  // namespace Controls
