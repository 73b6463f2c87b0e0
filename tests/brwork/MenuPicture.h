#pragma once
// A picture of the main window with one of its menus drawn open over it.
#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <vector>

#include <vector>

#include "forms/main/FrmMain.h"

namespace frametest {

// The frame with the menu drawn open over it where it shows, and the
// submenu of sub (one of its items, or null) open beside it.
inline QImage WithMenuOpen(TfrmMain* frame, Menus::TMenuItem* item, Menus::TMenuItem* sub = nullptr) {
  auto* bar = frame->Widget()->findChild<QMenuBar*>();
  QMenu* menu = item->QtSubMenu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(item->QtAction()).bottomLeft()));
  QCoreApplication::processEvents();
  std::vector<QMenu*> open{menu};
  if (sub) {
    menu->setActiveAction(sub->QtAction());
    sub->QtSubMenu()->popup(menu->mapToGlobal(menu->actionGeometry(sub->QtAction()).topRight()));
    QCoreApplication::processEvents();
    open.push_back(sub->QtSubMenu());
  }
  QImage picture = frame->Widget()->grab().toImage();
  {
    QPainter painter(&picture);
    for (QMenu* shown : open)
      painter.drawImage(shown->pos() - frame->Widget()->mapToGlobal(QPoint(0, 0)), shown->grab().toImage());
  }
  for (QMenu* shown : open) shown->hide();
  return picture;
}

}  // namespace frametest
