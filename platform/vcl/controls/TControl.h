#pragma once
#include <memory>

#include "bridge/WidgetEventSink.h"
#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"
#include "classes/Types.h"
#include "controls/ControlTypes.h"
#include "controls/DockTypes.h"
#include "controls/TSizeConstraints.h"
#include "graphics/TColor.h"
#include "messages/TMessage.h"
#include "system/AnsiString.h"

class QObject;
class QWidget;

namespace Graphics {
class TFont;
}
namespace Menus {
class TPopupMenu;
}

namespace Controls {

class TWinControl;
class TDragDockObject;

// A visible element of a window. Each control wraps one Qt widget, whose Qt
// parent follows the control's Parent; the control hears the widget's events
// first (WidgetEvent) and turns them into the VCL's events.
//
// The control owns its widget. When Qt deletes the widget all the same (a
// host window that ends), the control stays as an empty shell: Widget() is
// null, setters do nothing, getters answer as an empty control, and the
// control ends as usual through its owner or parent.
class TControl : public Classes::TComponent, public Vcl::IWidgetEventSink {
 public:
  ~TControl() override;

  TWinControl* GetParent() const { return m_Parent; }
  // Moves the control into another window (null: into none); it shows only
  // while it has a parent, forms excepted.
  virtual void SetParent(TWinControl* parent);

  int GetLeft() const { return m_Bounds.Left; }
  int GetTop() const { return m_Bounds.Top; }
  int GetWidth() const { return m_Bounds.Width(); }
  int GetHeight() const { return m_Bounds.Height(); }
  void SetLeft(int left) { SetBounds(left, GetTop(), GetWidth(), GetHeight()); }
  void SetTop(int top) { SetBounds(GetLeft(), top, GetWidth(), GetHeight()); }
  void SetWidth(int width) { SetBounds(GetLeft(), GetTop(), width, GetHeight()); }
  void SetHeight(int height) { SetBounds(GetLeft(), GetTop(), GetWidth(), height); }
  TRect GetBoundsRect() const { return m_Bounds; }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // Position in the parent's client area and size; fires OnResize when the
  // size changes.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  virtual int GetClientWidth() const;
  virtual int GetClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  TRect GetClientRect() const { return TRect(0, 0, GetClientWidth(), GetClientHeight()); }
  // The size stays within these, also where the parent's alignment sizes
  // the control.
  TSizeConstraints* GetConstraints() { return &m_Constraints; }

  TAlign GetAlign() const { return m_Align; }
  void SetAlign(TAlign align);
  TAnchors GetAnchors() const { return m_Anchors; }
  void SetAnchors(TAnchors anchors);
  bool GetVisible() const { return m_Visible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool GetEnabled() const { return m_Enabled; }
  virtual void SetEnabled(bool enabled);
  Graphics::TColor GetColor() const { return m_Color; }
  void SetColor(Graphics::TColor color);
  bool GetParentColor() const { return m_ParentColor; }
  void SetParentColor(bool parentColor);
  Graphics::TFont* GetFont() const { return m_Font.get(); }
  void SetFont(Graphics::TFont* font);
  bool GetParentFont() const { return m_ParentFont; }
  void SetParentFont(bool parentFont);
  TCursor GetCursor() const { return m_Cursor; }
  void SetCursor(TCursor cursor);
  AnsiString GetHint() const { return m_Hint; }
  void SetHint(const AnsiString& hint);
  bool GetShowHint() const { return m_ShowHint; }
  void SetShowHint(bool showHint);
  // Kept for the menus unit, which shows it on a right click. Templates, so
  // that the menu's class need only be complete where they are used.
  template <class TMenu = Menus::TPopupMenu>
  TMenu* GetPopupMenu() const {
    return static_cast<TMenu*>(m_PopupMenu);
  }
  template <class TMenu = Menus::TPopupMenu>
  void SetPopupMenu(TMenu* menu) {
    SetPopupMenuComponent(menu);
  }
  // The control's text: a caption for labels, buttons and forms, the
  // contents for edit boxes.
  AnsiString GetCaption() const { return GetText(); }
  // The dock site shows a docked control's caption (a tab, a caption bar).
  void SetCaption(const AnsiString& caption);
  virtual AnsiString GetText() const;
  virtual void SetText(const AnsiString& text);

  TPoint ClientToScreen(const TPoint& point) const;
  TPoint ScreenToClient(const TPoint& point) const;
  // Repaints later, at once, or now if a repaint is pending.
  virtual void Invalidate();
  // Repaints the rectangle (client coordinates) later.
  virtual void InvalidateRect(const TRect& rect);
  void Repaint();
  void Update();
  void BringToFront();
  void SendToBack();

  // The Qt widget behind the control, for the layer and its extensions;
  // null once Qt has deleted it.
  QWidget* Widget() const { return m_Widget; }
  // Takes the widget's events; returns true to keep them from the widget.
  bool WidgetEvent(QWidget* widget, QEvent* event) override;
  // Enter or Esc that the focused control left alone; true when this
  // control acted on it (the default or cancel button).
  virtual bool DialogKey(Word Key) { return false; }
  // Updates the control's action, as its form does for the shown controls
  // when the program goes idle; nothing for a control without one.
  virtual void InitiateAction() {}

  // In-program drag and drop with this control as the source. Automatic
  // mode starts a drag from a left press once the mouse has moved past the
  // threshold; the press reaches the control as usual.
  TDragMode GetDragMode() const { return m_DragMode; }
  void SetDragMode(TDragMode mode) { m_DragMode = mode; }
  // Immediate starts the drag now; otherwise it starts when the mouse, with
  // the left button held, moves Threshold pixels (negative: the default).
  void BeginDrag(bool Immediate, int Threshold = -1);
  // Ends this control's drag: with Drop, onto the target under the mouse
  // if it accepts; otherwise it is cancelled.
  void EndDrag(bool Drop);
  // Whether this control is the source of the drag under way.
  bool Dragging() const;

  // Docking (TControlDocking.cpp). With DragKind dkDock a drag of the
  // control moves it between dock sites, or floats it when it is a form.
  TDragKind GetDragKind() const { return m_DragKind; }
  void SetDragKind(TDragKind kind);
  // The site the control is docked in; null when it floats or never docked.
  TWinControl* GetHostDockSite() const { return m_HostDockSite; }
  // A form standing alone as a window of its own.
  bool GetFloating() const;
  // The size the control takes when it floats; its size while it never docked.
  int GetUndockWidth() const;
  // A size given here since the control last floated is kept by its next
  // dock (a layout being restored); else docking takes the floating size.
  void SetUndockWidth(int width) {
    m_UndockWidth = width;
    m_UndockSizeGiven = true;
  }
  int GetUndockHeight() const;
  void SetUndockHeight(int height) {
    m_UndockHeight = height;
    m_UndockSizeGiven = true;
  }
  // Docks the control into a dock site as a drop there does; a null site
  // floats it. False when the old site refuses to let it go or the new one
  // is no dock site.
  bool ManualDock(TWinControl* NewDockSite, TControl* DropControl = nullptr, TAlign ControlSide = alNone);
  // Floats the control (a form) at the screen rectangle.
  bool ManualFloat(const TRect& ScreenPos);
  // Takes Control's place in its dock site, then docks Control into NewDockSite.
  bool ReplaceDockedControl(TControl* Control, TWinControl* NewDockSite, TControl* DropControl,
                            TAlign ControlSide);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnResize;
  // Asked before every change of the size, the program's and the window
  // system's; a refused change leaves the size as it was.
  TCanResizeEvent OnCanResize;
  TContextPopupEvent OnContextPopup;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDockEvent OnStartDock;
  TEndDockEvent OnEndDock;

 protected:
  // widget: the Qt widget the control wraps, taken over by the control.
  TControl(Classes::TComponent* AOwner, QWidget* widget);

  // The VCL's overridable handlers; each fires its event.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, Classes::TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, Classes::TShiftState Shift, int X, int Y);
  virtual void MouseMove(Classes::TShiftState Shift, int X, int Y);
  virtual bool DoMouseWheel(Classes::TShiftState Shift, int WheelDelta, const TPoint& MousePos);
  virtual void DoContextPopup(const TPoint& MousePos, bool& Handled);
  virtual void Resize();
  // Whether the size may change to the one given, which it may alter; the
  // base asks OnCanResize.
  virtual bool CanResize(int& NewWidth, int& NewHeight);
  // A drag over the control as its target, in its client coordinates. The
  // base accepts when OnDragOver is assigned, and the handler decides.
  virtual void DragOver(System::TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(System::TObject* Source, int X, int Y);
  // This control's drag ended; Target is null when nothing took the drop.
  virtual void DoEndDrag(System::TObject* Target, int X, int Y);
  // A dock drag of this control starts and ends; Target is the site that
  // took it, null when it floated or the drag was cancelled.
  virtual void DoStartDock(TDragDockObject*& DragObject);
  virtual void DoEndDock(System::TObject* Target, int X, int Y);
  // Moves the control into the site (null: out of any) at rect, in the
  // site's client coordinates; the old site hears of it afterwards.
  void Dock(TWinControl* NewDockSite, const TRect& ARect);
  // The control's docking changed: a form shows or hides its caption strip.
  virtual void DockStateChanged() {}
  // The constraints changed: the size is brought within them.
  virtual void ConstraintsChanged();
  // Leaves the dock site, which hears of it, while the control is still whole.
  void Dismantle() override;
  // Visible changed (CM_VISIBLECHANGED, WParam the new value).
  virtual void CMVisibleChanged(Messages::TMessage& Message) {}
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

  // Whether a left press and release on the control make a click; controls
  // whose widget reports clicks itself (buttons) say no.
  virtual bool ClicksFromMouse() const { return true; }
  // The colour and font reached the control: pass them on to the widget.
  virtual void ColorChanged();
  virtual void FontChanged();
  // Whether the widget shows: visible and in a window (forms always are).
  virtual bool CanShowWidget() const;
  void UpdateWidgetVisibility();
  // Remembers where the control stands to the parent's right and bottom
  // edges, for its anchors.
  void UpdateAnchorRules();

 private:
  friend class TWinControl;
  friend class TDragSession;
  void SetPopupMenuComponent(Classes::TComponent* menu);
  // The widget of the client area, which client coordinates refer to.
  QWidget* ClientArea() const;
  void ApplyParentColor();
  void ApplyParentFont();
  // The parent's client area grew or shrank: follow the anchors.
  void AnchorTo(const TSize& parentClient);
  void ChangeBounds(const TRect& bounds, bool byLayout);
  // Leaves the host (which may refuse) and docks into Source's target.
  bool DockWith(TDragDockObject& Source, int X, int Y);

  QWidget* m_Widget;
  // Hears the widget's end; goes with the control, and the hearing with it.
  std::unique_ptr<QObject> m_WidgetWatch;
  TWinControl* m_Parent = nullptr;
  TRect m_Bounds;
  TSizeConstraints m_Constraints;
  TAlign m_Align = alNone;
  TAnchors m_Anchors;
  // Distances to the parent's right and bottom edges and the parent's size
  // when they were taken.
  TSize m_AnchorDistance;
  TSize m_AnchorParentSize;
  bool m_Visible = true;
  bool m_Enabled = true;
  Graphics::TColor m_Color;
  bool m_ParentColor = false;
  std::unique_ptr<Graphics::TFont> m_Font;
  bool m_ParentFont = true;
  TCursor m_Cursor = crDefault;
  AnsiString m_Hint;
  bool m_ShowHint = false;
  Classes::TComponent* m_PopupMenu = nullptr;
  AnsiString m_Text;
  bool m_Pressed = false;
  bool m_InLayout = false;
  TDragMode m_DragMode = dmManual;
  TDragKind m_DragKind = dkDrag;
  TWinControl* m_HostDockSite = nullptr;
  int m_UndockWidth = 0;
  int m_UndockHeight = 0;
  bool m_UndockSizeGiven = false;
};

}  // namespace Controls

using Controls::TControl;
