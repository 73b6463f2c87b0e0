// The Help menu of the main window: the help, the update history and the
// two web pages open with the user's programs; the about box.
#include <strings.h>

#include "ShellAPI.h"
#include "SysUtils.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/FrameHandlers.h"
#include "forms/main/ufmAbout.h"

namespace {

const char* const kCannotOpen = "%s が開けませんでした。";

// Opens a file of the program folder; false, after naming its full path,
// when it could not be opened.
bool OpenProgramFile(const char* relative) {
  const AnsiString path = g_UmlApp->AppPath() + relative;
  if (Vcl::ShellOpen(path)) return true;
  Dialogs::ShowMessage(Format(kCannotOpen, path));
  return false;
}

// The addresses come from settings a user edits: only web pages go to the
// shell, never a local file or a script.
void OpenWebPage(const char* key, const char* function) {
  const AnsiString address = g_UmlApp->HelpAddress(key);
  if (strncasecmp(address.c_str(), "http://", 7) != 0 && strncasecmp(address.c_str(), "https://", 8) != 0) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "ホームページのアドレスが不正です(%s=%s)", key, address.c_str());
    return;
  }
  Vcl::ShellOpen(address);
}

}  // namespace

void TfrmMain::BindHelpCommands() {
  BindAction(*this, "actShowHelp", &TfrmMain::actShowHelpExecute, nullptr);
  BindAction(*this, "actHelpAbout", &TfrmMain::actHelpAboutExecute, nullptr);
}

void TfrmMain::actShowHelpExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actShowHelpExecute")
  EndPropertyInput();
  // Only the shell's answer decides; a missing help file falls back quietly.
  if (Vcl::ShellOpen(g_UmlApp->AppPath() + "help/main.chm")) return;
  OpenProgramFile("help/index.html");
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::NBrantis31Click(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::NBrantis31Click")
  EndPropertyInput();
  OpenProgramFile("doc/history.txt");
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::NBrantis1Click(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::NBrantis1Click")
  EndPropertyInput();
  OpenWebPage("製品ホームページ", "TfrmMain::NBrantis1Click");
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::N12Click(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::N12Click")
  EndPropertyInput();
  OpenWebPage("開発元ホームページ", "TfrmMain::N12Click");
  ZEL_HANDLER_GUARD_END()
}

// A box an exception left behind is shown again rather than a second one.
void TfrmMain::actHelpAboutExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actHelpAboutExecute")
  EndPropertyInput();
  if (!frmAboutBox) frmAboutBox = new TfrmAboutBox(this);
  frmAboutBox->ShowModal();
  delete frmAboutBox;
  frmAboutBox = nullptr;
  ZEL_HANDLER_GUARD_END()
}
