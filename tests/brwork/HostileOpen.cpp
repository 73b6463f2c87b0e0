/*
 * Opens a file by the route its name selects and reports the outcome as text. OpenAsTheProgramDoes
 * converts the path, asks KindOf for the kind and calls one of three routes, for documents,
 * projects or settings. A route first creates a CFileUser, which records the messages shown, and
 * then an application of its own, so no state passes from one file to the next. When a step fails,
 * the recorded messages become the refusal.
 */
#include "HostileOpen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "AppWindowsTestSupport.h"
#include "base/string/OsPath.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace hostile {

namespace {

const char kProject[] = "Hostile";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The messages as the user read them, in UTF-8.
std::string Shown(const cmdtest::CFileUser& user) {
  // Requests other than messages are skipped. Text that can't be converted to UTF-8 is kept as its
  // raw bytes, so a message is not lost from the result. Two messages A and B give "A\n----\nB".
  std::string text;
  for (const Vcl::TModalRequest& request : user.Requests) {
    if (request.Kind != Vcl::TModalRequest::mkMessage) continue;
    std::string message;
    if (!zel::ToOsPath(request.Text.c_str(), message)) message = modeltest::Bytes(request.Text);
    text += (text.empty() ? "" : "\n----\n") + message;
  }
  return text;
}

std::string Refused(const cmdtest::CFileUser& user) { return "refused: " + Shown(user); }

// Every part of the diagram drawn as its window draws it.
void Paint(TZelUmlScreen& screen) {
  screen.SetBounds(0, 0, 640, 480);
  for (int zoom : {100, 25}) {
    screen.SetZoom(zoom);
    screen.Refresh();
  }
}

std::string OpenDocument(const zelstr::CZelStr& path, bool diagram) {
  // Answers to the end, the windows' closing included.
  cmdtest::CFileUser user("");
  apptest::CAppWithWindows w;
  w.Open(apptest::MakeProject(kProject, {}));
  AnsiString type, name;
  if (!w.app.LoadProjectDataFromFile(kProject, path, type, name)) return Refused(user);
  const TUML::CPrjDataID id(kProject, name, type);
  if (!w.app.ShowChildWindow(id)) return Refused(user);
  // A true result from ShowChildWindow is not enough: the window must also exist and have counted
  // no load errors.
  apptest::CDocumentWindowDouble* window = w.Window(id);
  if (!window || window->LoadErrors > 0) return Refused(user);
  if (diagram) {
    TZelUmlScreen* screen = window->GetScreen();
    if (!screen) return Refused(user);
    Paint(*screen);
  }
  return "ok";
}

std::string OpenProject(const zelstr::CZelStr& path) {
  cmdtest::CFileUser user("");
  apptest::CAppWithWindows w;
  AnsiString name;
  return w.app.OpenProject(path, name) ? "ok" : Refused(user);
}

// The file is copied under the name application.xml before the application is constructed on that
// folder, whatever its own name was. The folder is declared before the application and so outlives
// it.
std::string ReadSettings(const std::string& osPath) {
  cmdtest::CFileUser user("");
  apptest::CAppFolder folder;
  std::filesystem::copy_file(osPath, folder.SettingFolder() + "application.xml");
  TUML::CUmlApp app(folder.Path().c_str());
  return app.Initialized() ? "ok" : Refused(user);
}

}  // namespace

TFileKind KindOf(const std::string& fileName) {
  const std::string name = Lower(std::filesystem::path(fileName).filename().string());
  const auto endsWith = [&name](const std::string& end) {
    // The size is compared first because the subtraction is unsigned and would wrap for a name
    // shorter than the ending.
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith("application.xml")) return TFileKind::kSettings;
  if (endsWith(".kwd")) return TFileKind::kDiagram;
  if (endsWith(".kwp")) return TFileKind::kProject;
  if (endsWith(".kwl") || endsWith(".kcd") || endsWith(".kad")) return TFileKind::kDocument;
  return TFileKind::kNone;
}

std::string OpenAsTheProgramDoes(const std::string& osPath) {
  zelstr::CZelStr path;
  if (!zel::FromOsPath(osPath.c_str(), path)) return "refused: the name is no UTF-8";
  switch (KindOf(osPath)) {
    case TFileKind::kDiagram: return OpenDocument(path, true);
    case TFileKind::kDocument: return OpenDocument(path, false);
    case TFileKind::kProject: return OpenProject(path);
    case TFileKind::kSettings: return ReadSettings(osPath);
    case TFileKind::kNone: break;
  }
  return "refused: not a document";
}

}  // namespace hostile
