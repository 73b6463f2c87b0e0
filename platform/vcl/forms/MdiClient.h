#pragma once
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>

#include <memory>
#include <vector>

#include "classes/Types.h"
#include "forms/MdiMaximizedControls.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QRect;

namespace Forms {

class TCustomForm;

// The client area of an MDI frame: a QMdiArea in the frame's widget in
// which the frame's MDI children show, each in a sub-window that holds the
// child's widget without owning it. The children are kept in the order the
// VCL gives them: the last activated first.
class TMdiClient {
 public:
  explicit TMdiClient(TCustomForm& frame);
  // The children's widgets go back to their forms, hidden, before the area goes.
  ~TMdiClient();
  TMdiClient(const TMdiClient&) = delete;
  TMdiClient& operator=(const TMdiClient&) = delete;

  // Where the area lies in the frame's client area.
  void SetBounds(const TRect& bounds);
  // The frame's client area is another widget now (a menu bar came above
  // it): the area moves into it.
  void ClientWidgetChanged();
  // Takes the child in, hidden; Forget lets it go again.
  void Adopt(TCustomForm* child);
  void Forget(TCustomForm* child);
  // Keeps Qt's activation of sub-windows from the program while it lives:
  // the client tells of activations itself, when Qt is done.
  QSignalBlocker Quiet() const;
  // Shows or hides the child's sub-window; the active child hidden, the
  // next shown one becomes active.
  void ShowChild(TCustomForm* child, bool visible);
  // The child's sub-window at bounds (the form's own size, without the frame).
  void PlaceChild(TCustomForm* child, const TRect& bounds);
  // The child's widget fills its sub-window's content again.
  void FitWidget(TCustomForm* child);
  // Brings the child to the front and makes it the active one (its
  // OnActivate; the one before hears OnDeactivate).
  void Activate(TCustomForm* child);

  // The child shrinks to its title bar, fills the area, or comes back to its
  // own place (state: a TWindowState). A hidden child takes the state when
  // it shows.
  void SetChildState(TCustomForm* child, int state);
  int ChildState(const TCustomForm* child) const;
  bool ChildMinimized(const TCustomForm* child) const;
  // The arrangements of the Window menu, over the shown children that are
  // not minimized (ArrangeIcons: over the minimized ones).
  void Cascade();
  // Horizontal: the children lie one above another, each as wide as the area.
  void Tile(bool horizontal);
  void ArrangeIcons();
  // Next activates the child behind the active one, which goes to the back;
  // Previous the one at the back.
  void Next();
  void Previous();
  // The children listed at the end of the menu, in the order they came,
  // the active one checked; choosing one activates it.
  void ListIn(QMenu* menu);
  void Unlist() { m_Listed.clear(); }
  // The frame's menu takes in the active child's, or lets it go.
  void MergeMenu();
  // Where the frame shows a menu bar, a maximized child shows no title bar:
  // its controls go to the bar while it is the front one.
  void UpdateMaximized();

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  // 0 is the last activated; null outside the children.
  TCustomForm* Child(int index) const;
  TCustomForm* ActiveChild() const { return m_Active; }

 private:
  // Qt deletes the area and its sub-windows with the frame's widget: both
  // are held weakly.
  struct TChild {
    TCustomForm* form;
    QPointer<QMdiSubWindow> window;
    // The state asked for; a hidden sub-window takes it when it shows.
    int state = 0;
  };
  std::vector<TChild>::iterator Find(const TCustomForm* child);
  std::vector<TChild>::iterator Find(const QMdiSubWindow* window);
  // Qt activated a sub-window (the user's click, or the one before closed).
  void WindowActivated(QMdiSubWindow* window);
  // Makes child the active one and the first of the order.
  void MakeActive(TCustomForm* child);
  // Without an active child, the first shown one in the order becomes it.
  void ActivateNext();
  // Gives the child its widget back as a window of its own.
  static void HandBack(const TChild& child);
  // The shown children that are (not) minimized, the active one first.
  std::vector<TChild> Arranged(bool minimized) const;
  // The shown children that are not minimized, none maximized any more.
  std::vector<TChild> Restored() const;
  static void ApplyState(const TChild& child);
  // Puts the child's sub-window, frame included, at the rectangle.
  void PlaceWindow(const TChild& child, const QRect& rect);

  TCustomForm& m_Frame;
  QPointer<QMdiArea> m_Area;
  std::vector<TChild> m_Children;
  TCustomForm* m_Active = nullptr;
  // The entries ListIn last put into a menu.
  std::vector<std::unique_ptr<QAction>> m_Listed;
  TMdiMaximizedControls m_MaximizedControls;
};

}  // namespace Forms
