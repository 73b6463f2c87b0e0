// The program brwork.
#include <vector>

#include "Program.h"
#include "ProgramWindows.h"
#include "Forms.h"
#include "base/file/ZelPath.h"

int main() {
  std::vector<AnsiString> arguments;
  // Index 0 is the program itself, so only the real arguments, 1 to ParamCount() inclusive, reach
  // RunProgram.
  for (int i = 1; i <= ParamCount(); ++i) arguments.push_back(ParamStr(i));
  brwork::CProgramWindows windows;
  return brwork::RunProgram(zel::ExtractFilePath(zel::GetAppPath()).c_str(), arguments, windows);
}
