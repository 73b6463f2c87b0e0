/*
 * Tells lead from trail bytes by walking from the start of the text, because the value of a byte
 * alone does not decide it.
 */
#include "base/regex/CommFuncBCB.h"

#include "base/string/ShiftJis.h"

namespace zel {

bool IsDBCSLeadByteForStr(const char* start, const char* position) {
  const char* p = start;
  while (p < position) p += zelstr::sjis::IsLeadByte(static_cast<unsigned char>(*p)) ? 2 : 1;
  // The walk lands one past position when that byte is a trail byte, so equality means a character
  // begins there.
  return p == position && zelstr::sjis::IsLeadByte(static_cast<unsigned char>(*p));
}

bool IsDBCSTrailByteForStr(const char* start, const char* position) {
  return position > start && IsDBCSLeadByteForStr(start, position - 1);
}

}  // namespace zel
