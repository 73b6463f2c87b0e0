#pragma once
// The user's ways to the diagram window's tools and view settings: tool
// buttons, the window's menu, the screen's pop-up menu and the wheel.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <initializer_list>
#include <string>
#include <vector>

#include "DgmWindowTestSupport.h"
#include "tests/support/MouseInput.h"

namespace dgmtest {

// The user's ways to a tool or setting.
inline void PressToolButton(TfrmChildDgm* window, const char* button) {
  QWidget* widget = window->ToolButton(button)->Widget();
  ASSERT_NE(widget, nullptr) << button;
  testsupport::Click(widget, widget->rect().center());
  QCoreApplication::processEvents();
}

// The item of the action in the menu, found depth first.
inline Menus::TMenuItem* MenuItemOfAction(Menus::TMenuItem* parent, Actnlist::TAction* action) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    Menus::TMenuItem* item = parent->GetItems(i);
    if (item->GetAction() == action) return item;
    if (Menus::TMenuItem* found = MenuItemOfAction(item, action)) return found;
  }
  return nullptr;
}

// Opens each menu on the way with the mouse and clicks the action's item.
inline void PickFromMenu(TfrmChildDgm* window, Actnlist::TAction* action) {
  Menus::TMenuItem* item = MenuItemOfAction(window->mamTypeList->GetItems(), action);
  ASSERT_NE(item, nullptr) << Bytes(action->GetName());
  std::vector<Menus::TMenuItem*> path;
  for (Menus::TMenuItem* step = item->GetParent(); step && step->GetParent(); step = step->GetParent())
    path.insert(path.begin(), step);
  for (Menus::TMenuItem* step : path) {
    QMenu* menu = step->QtSubMenu();
    menu->popup(QPoint(10, 10));
    QCoreApplication::processEvents();
  }
  QMenu* menu = path.back()->QtSubMenu();
  const QPoint at = menu->actionGeometry(item->QtAction()).center();
  testsupport::Click(menu, at);
  QCoreApplication::processEvents();
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The screen's image control, where the mouse acts.
inline QWidget* ScreenCanvas(TfrmChildDgm* window) {
  QWidget* view = window->umsScreen->Widget();
  QWidget* image = view->childAt(QPoint(300, 200));
  return image ? image : view;
}

// A right click on the screen; the pop-up's entry of the action is the
// user's pick.
inline void PickFromScreenMenu(TfrmChildDgm* window, Actnlist::TAction* action) {
  Menus::TMenuItem* pick = MenuItemOfAction(window->pumUMLScreen->GetItems(), action);
  ASSERT_NE(pick, nullptr) << Bytes(action->GetName());
  const Vcl::TModalHook previous = Vcl::SetModalHook([pick](Vcl::TModalRequest& request) {
    request.Item = pick;
    return 1;
  });
  QWidget* screen = ScreenCanvas(window);
  const QPoint at(300, 200);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, screen->mapToGlobal(at));
  QCoreApplication::sendEvent(screen, &event);
  QCoreApplication::processEvents();
  Vcl::SetModalHook(previous);
}

// Ctrl held, the wheel turned by delta over the screen.
inline void CtrlWheel(TfrmChildDgm* window, int delta) {
  QWidget* target = window->umsScreen->Widget();
  QWheelEvent event(QPointF(300, 200), QPointF(target->mapToGlobal(QPoint(300, 200))), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(target, &event);
  QCoreApplication::processEvents();
}

// The names of the checked ones among the actions.
inline std::vector<std::string> CheckedOf(std::initializer_list<Actnlist::TAction*> actions) {
  std::vector<std::string> checked;
  for (Actnlist::TAction* action : actions)
    if (action->GetChecked()) checked.push_back(Bytes(action->GetName()));
  return checked;
}

}  // namespace dgmtest
