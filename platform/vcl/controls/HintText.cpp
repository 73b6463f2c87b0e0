#include "controls/HintText.h"

#include "sysutils/SysUtilsText.h"

namespace Controls {
namespace {

// The byte offset of the first "|", which is never the second byte of a
// double-byte character (as in "ポ"); -1 when there is none.
int BarOffset(const AnsiString& Hint) {
  const char* p = Hint.c_str();
  for (int i = 0; i < Hint.Length(); ++i) {
    if (Sysutils::IsLeadByte(static_cast<unsigned char>(p[i])))
      ++i;
    else if (p[i] == '|')
      return i;
  }
  return -1;
}

}  // namespace

AnsiString GetShortHint(const AnsiString& Hint) {
  const int bar = BarOffset(Hint);
  return bar < 0 ? Hint : AnsiString(Hint.c_str(), bar);
}

AnsiString GetLongHint(const AnsiString& Hint) {
  const int bar = BarOffset(Hint);
  return bar < 0 ? Hint : AnsiString(Hint.c_str() + bar + 1);
}

}  // namespace Controls
