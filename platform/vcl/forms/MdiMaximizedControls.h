#pragma once
#include <QtCore/QPointer>

class QMdiSubWindow;
class QMenuBar;
class QToolButton;
class QWidget;

namespace Forms {

// What a maximized MDI child shows in its frame's menu bar in place of its
// own title bar, as on a desktop: its icon, which opens its system menu, at
// the left corner, and its minimize, restore and close buttons at the right.
class TMdiMaximizedControls {
 public:
  TMdiMaximizedControls() = default;
  // The bar's corners are given back.
  ~TMdiMaximizedControls();
  TMdiMaximizedControls(const TMdiMaximizedControls&) = delete;
  TMdiMaximizedControls& operator=(const TMdiMaximizedControls&) = delete;

  // The controls of window in bar; none when either is null.
  void Show(QMenuBar* bar, QMdiSubWindow* window);

 private:
  void Remove();
  // Builds the controls in the bar's corners.
  void Build(QMenuBar* bar);
  // Runs a move of the sub-window the controls stand for.
  void Act(void (*move)(QMdiSubWindow*));

  QPointer<QMenuBar> m_Bar;
  QPointer<QMdiSubWindow> m_Window;
  QPointer<QToolButton> m_SystemMenu;
  QPointer<QWidget> m_Buttons;
};

}  // namespace Forms
