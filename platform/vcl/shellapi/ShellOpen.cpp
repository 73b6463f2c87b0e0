/*
 * Hands a target to the hook if one is set, else to Qt's desktop services as a URL.
 */
#include "shellapi/ShellOpen.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <utility>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"

namespace Vcl {

namespace {

TShellOpenHook& Hook() {
  static TShellOpenHook hook;
  return hook;
}

}  // namespace

bool ShellOpen(const AnsiString& target) {
  if (Hook()) return Hook()(target);
  const QString text = ToQString(target);
  const QUrl address(text, QUrl::StrictMode);
  QUrl url;
  // A one-letter scheme is taken for a drive: "C:/a.txt" parses with scheme "c", size 1, and so
  // goes to the file check.
  if (address.isValid() && address.scheme().size() > 1) {
    url = address;
  } else {
    if (!QFileInfo(text).isFile()) return false;
    url = QUrl::fromLocalFile(text);
  }
  EnsureQtApplication();
  return QDesktopServices::openUrl(url);
}

TShellOpenHook SetShellOpenHook(TShellOpenHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace Vcl
