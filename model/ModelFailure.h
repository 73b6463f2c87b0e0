#pragma once
#include "system/AnsiString.h"

namespace TUML {

// What the guard of a document's save or load makes of the exception being
// handled (call only inside a catch block): it writes the dump entry and
// logs "処理中に次のエラーが発生しました。\n\n%s" with the text of a standard or
// VCL exception, or "処理中に未知のエラーが発生しました。" for anything else.
struct CModelFailure {
  CModelFailure(const char* file, int line, const char* function);

  // The failure as the caller reports it: the exception's text, or
  // "予期せぬ例外が発生".
  AnsiString message;
  // The logged text, as a message box shows it.
  AnsiString shown;
};

}  // namespace TUML
