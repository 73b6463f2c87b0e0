/*
 * Shows messages and asks for folders by whichever of three routes is available. A modal hook
 * comes first, then Qt dialogs if a QApplication exists, and last the console. Program strings are
 * treated as Shift-JIS and converted to and from UTF-8 at the console.
 */
#include "Dialogs.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include "bridge/QtText.h"
#include "controls/ControlTypes.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ModalHook.h"
#include "forms/TApplication.h"
#include "platform/cclib/ZelmoCCLIB.h"

namespace Dialogs {
namespace {

// The terminal speaks UTF-8; a text that does not convert goes out as it is.
std::string Convert(const std::string& text, int32_t from, int32_t to) {
  if (text.empty()) return text;
  std::size_t size = 0;
  // Two passes: this one finds the size of the output, the next one fills a buffer of that size.
  if (!GetBufSizeByByte(&size, text.size(), from, to)) return text;
  std::vector<char> buffer(size);
  // Goes in as the buffer's capacity and comes back as the length used for the result.
  std::size_t written = size;
  if (!ConvertTo(text.data(), text.size(), from, buffer.data(), &written, to)) return text;
  return std::string(buffer.data(), written);
}

void ConsoleMessage(const AnsiString& message) {
  const std::string text = Convert(message.c_str(), zcc::ctShiftJIS, zcc::ctUtf8);
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

// Asks for the folder on the console; an empty line or the end of input
// cancels.
bool ConsoleFolder(const AnsiString& title, const AnsiString& initialFolder, AnsiString& folder) {
  std::fprintf(stderr, "%s [%s]: ", Convert(title.c_str(), zcc::ctShiftJIS, zcc::ctUtf8).c_str(),
               Convert(initialFolder.c_str(), zcc::ctShiftJIS, zcc::ctUtf8).c_str());
  std::fflush(stderr);
  std::string line;
  if (!std::getline(std::cin, line) || line.empty()) return false;
  // The reverse of the prompt's conversion, so the caller gets the folder in the program's
  // encoding.
  const std::string chosen = Convert(line, zcc::ctUtf8, zcc::ctShiftJIS);
  folder = AnsiString(chosen.data(), static_cast<int>(chosen.size()));
  return true;
}

// A program with windows shows real dialogs; others use the console.
bool HasWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void ShowMessage(const AnsiString& message) {
  // The hook is tested first so that it also answers in a program without windows. The single OK
  // button is both default and cancel, hence the two zeros.
  if (Vcl::HasModalHook() || HasWindows())
    Vcl::AskMessage(message, Forms::Application->GetTitle(), 0, {{Controls::mrOk, u"OK"}}, 0, 0);
  else
    ConsoleMessage(message);
}

bool SelectFolder(void* owner, const AnsiString& title, const AnsiString& initialFolder,
                  AnsiString& folder) {
  // Cleared first, so a cancelled choice leaves it empty on all three routes.
  folder = AnsiString();
  if (Vcl::HasModalHook()) {
    Vcl::TModalRequest request;
    request.Kind = Vcl::TModalRequest::mkFolder;
    request.Owner = owner;
    request.Caption = title;
    request.Text = initialFolder;
    // An mrOk without a name counts as cancelled, which also keeps front() off an empty list.
    if (Vcl::AskModalHook(request) != Controls::mrOk || request.Files.empty()) return false;
    folder = request.Files.front();
    return true;
  }
  if (HasWindows()) {
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, Vcl::ToQString(title),
                                                             Vcl::ToQString(initialFolder));
    if (chosen.isEmpty()) return false;
    folder = Vcl::ToAnsiString(chosen);
    return true;
  }
  return ConsoleFolder(title, initialFolder, folder);
}

}  // namespace Dialogs
