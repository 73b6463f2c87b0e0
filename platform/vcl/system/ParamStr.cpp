/*
 * Reads the program's arguments from QCoreApplication. Both functions call EnsureQtApplication
 * first, as Qt's list needs an application object; its first entry is the program, which
 * ParamCount leaves out.
 */
#include "system/ParamStr.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"

namespace System {

int ParamCount() {
  Vcl::EnsureQtApplication();
  return static_cast<int>(QCoreApplication::arguments().size()) - 1;
}

AnsiString ParamStr(int Index) {
  Vcl::EnsureQtApplication();
  if (Index == 0) return Vcl::ToAnsiString(QCoreApplication::applicationFilePath());
  const QStringList arguments = QCoreApplication::arguments();
  return Index > 0 && Index < arguments.size() ? Vcl::ToAnsiString(arguments.at(Index)) : AnsiString();
}

}  // namespace System
