/*
 * Keeps the wording of a run's failure lines in one place, so that the code that logs them and the
 * code that looks for them agree.
 */
#include "reverse/RunFailure.h"

#include <cstring>

namespace TUML::re {

const char kXmlFailedLine[] = "ＸＭＬの解析中にエラーが発生しました";
const char kFatalErrorLine[] = "致命的エラー発生：";
const char kUnexpectedErrorLine[] = "予期せぬ例外発生";
const char kStoppedLine[] = "リバースエンジニアリングを中止しました";

bool TellsRunFailed(const AnsiString& line) {
  // "hh:mm:ss " comes first.
  constexpr int kTimeLength = 9;
  if (line.Length() < kTimeLength) return false;
  const char* text = line.c_str() + kTimeLength;
  // Comparing only the start lets kFatalErrorLine match whatever exception text follows it.
  for (const char* failure : {kXmlFailedLine, kFatalErrorLine, kUnexpectedErrorLine, kStoppedLine})
    if (std::strncmp(text, failure, std::strlen(failure)) == 0) return true;
  return false;
}

}  // namespace TUML::re
