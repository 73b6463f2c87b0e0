/*
 * Sorts the command line arguments by extension into projects to open and files to refuse.
 * Failures are reported per argument inside the loop, which then goes on.
 */
#include "CommandLineProjects.h"

#include "Dialogs.h"
#include "app/commands/AppCommandProject.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"

namespace TUML {

void OpenCommandLineProjects(const std::vector<AnsiString>& arguments) {
  for (const AnsiString& argument : arguments) {
    zelstr::CZelStr extension = zel::ExtractFileExt(argument.c_str());
    // The comparison is made in capitals and without a dot, so "a.kwp" and "a.KWP" both count as
    // projects.
    extension.Upper();
    if ("KWP" == extension) {
      CAppCommandOpenProject open;
      // The current folder may change later (file dialogs); the project
      // keeps the path it was opened under.
      open.m_sFileName = zel::GetAbsolutePath(argument.c_str()).c_str();
      if (!open.Execute())
        zel::PutLogEntry(__FILE__, __LINE__, "TfrmMain::FormActivate", "プロジェクトのオープン失敗(File=%s)",
                         argument.c_str());
    } else {
      zelstr::CZelStr text;
      text.Format("未対応のファイルが指定されました。(%s)", argument.c_str());
      // The text is passed through %s because a percent sign in the file name would otherwise be
      // read as a format.
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmMain::FormActivate", "%s", text.c_str());
      Dialogs::ShowMessage(text.c_str());
    }
  }
}

}  // namespace TUML
