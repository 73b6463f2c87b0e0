// The program brwork.
#include <vector>

#include "Program.h"
#include "Forms.h"
#include "base/file/ZelPath.h"
#include "forms/main/AbsentToolWindows.h"

int main() {
  std::vector<AnsiString> arguments;
  for (int i = 1; i <= ParamCount(); ++i) arguments.push_back(ParamStr(i));
  TUML::CAbsentToolWindows windows;
  return brwork::RunProgram(zel::ExtractFilePath(zel::GetAppPath()).c_str(), arguments, windows);
}
