#include "CommandLineProjects.h"

#include <filesystem>
#include <system_error>

#include "Dialogs.h"
#include "app/commands/AppCommandProject.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"

namespace TUML {

namespace {

// The current folder may change later (file dialogs); the project keeps
// the path it was opened under.
AnsiString Absolute(const AnsiString& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path.c_str(), error);
  return error ? path : AnsiString(absolute.lexically_normal().string().c_str());
}

}  // namespace

void OpenCommandLineProjects(const std::vector<AnsiString>& arguments) {
  for (const AnsiString& argument : arguments) {
    zelstr::CZelStr extension = zel::ExtractFileExt(argument.c_str());
    extension.Upper();
    if ("KWP" == extension) {
      CAppCommandOpenProject open;
      open.m_sFileName = Absolute(argument);
      if (!open.Execute())
        zel::PutLogEntry(__FILE__, __LINE__, "TfrmMain::FormActivate", "プロジェクトのオープン失敗(File=%s)",
                         argument.c_str());
    } else {
      zelstr::CZelStr text;
      text.Format("未対応のファイルが指定されました。(%s)", argument.c_str());
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmMain::FormActivate", "%s", text.c_str());
      Dialogs::ShowMessage(text.c_str());
    }
  }
}

}  // namespace TUML
