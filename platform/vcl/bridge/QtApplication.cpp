#include "bridge/QtApplication.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QApplication>

#include <clocale>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/EventGuard.h"

namespace Vcl {
namespace {

// The program's own command line, as main received it.
std::vector<std::string> ProgramArguments() {
  std::vector<std::string> arguments;
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string argument;
  while (std::getline(cmdline, argument, '\0')) arguments.push_back(argument);
  if (arguments.empty()) arguments.emplace_back("zelmo");
  return arguments;
}

}  // namespace

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  // Qt keeps argc and argv, and takes its own options (-platform, -style,
  // ...) out of them.
  static std::vector<std::string> arguments = ProgramArguments();
  static std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  static int argc = static_cast<int>(arguments.size());
  // Deliberately never deleted: windows may outlive main's locals, and Qt's
  // own clean-up at exit takes care of the rest.
  new QApplication(argc, argv.data());
  // Qt switches the C library to the user's locale; our narrow texts are
  // Shift-JIS and stored numbers use a decimal point, whatever the desktop says.
  // Qt's own widgets keep QLocale, which this does not touch.
  std::setlocale(LC_ALL, "C");
}

void PostToEventLoop(std::function<void()> call) {
  EnsureQtApplication();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [call = std::move(call)] { CallGuarded(call); }, Qt::QueuedConnection);
}

}  // namespace Vcl
