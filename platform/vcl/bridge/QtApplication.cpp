#include "bridge/QtApplication.h"

#include <QtWidgets/QApplication>

#include <clocale>

namespace Vcl {

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zelmo";
  static char* argv[] = {name, nullptr};
  // Deliberately never deleted: windows may outlive main's locals, and Qt's
  // own clean-up at exit takes care of the rest.
  new QApplication(argc, argv);
  // Qt switches the C library to the user's locale; our narrow texts are
  // Shift-JIS and stored numbers use a decimal point, whatever the desktop says.
  // Qt's own widgets keep QLocale, which this does not touch.
  std::setlocale(LC_ALL, "C");
}

}  // namespace Vcl
