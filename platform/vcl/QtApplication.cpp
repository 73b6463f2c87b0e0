#include "QtApplication.h"

#include <QtWidgets/QApplication>

namespace Vcl {

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zelmo";
  static char* argv[] = {name, nullptr};
  // Deliberately never deleted: windows may outlive main's locals, and Qt's
  // own clean-up at exit takes care of the rest.
  new QApplication(argc, argv);
}

}  // namespace Vcl
