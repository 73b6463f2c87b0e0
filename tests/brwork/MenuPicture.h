#pragma once
// A picture of the main window with one of its menus drawn open over it.
#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "forms/main/FrmMain.h"

namespace frametest {

// The frame with the menu drawn open over it where it shows.
inline QImage WithMenuOpen(TfrmMain* frame, Menus::TMenuItem* item) {
  auto* bar = frame->Widget()->findChild<QMenuBar*>();
  QMenu* menu = item->QtSubMenu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(item->QtAction()).bottomLeft()));
  QCoreApplication::processEvents();
  QImage picture = frame->Widget()->grab().toImage();
  {
    QPainter painter(&picture);
    painter.drawImage(menu->pos() - frame->Widget()->mapToGlobal(QPoint(0, 0)), menu->grab().toImage());
  }
  menu->hide();
  return picture;
}

}  // namespace frametest
