#include "base/process/WindowList.h"

#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <stdexcept>

#include <unistd.h>

namespace zel {

bool GetWindowList(pid_t threadId, std::vector<QWidget*>* list) {
  if (!list) throw std::invalid_argument("GetWindowList : list==NULL");
  const QCoreApplication* app = QCoreApplication::instance();
  // Qt's window list may be read on its own thread only.
  if (!app || QThread::currentThread() != app->thread() || threadId != gettid()) return true;
  for (QWidget* window : QApplication::topLevelWidgets()) list->push_back(window);
  return true;
}

}  // namespace zel
