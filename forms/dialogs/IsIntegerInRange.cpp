#include "forms/dialogs/IsIntegerInRange.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

bool IsIntegerInRange(const AnsiString& text, int min, int max, int radix) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(begin, &end, radix);
  // A zero byte inside the text ends strtol early: that counts as a rest.
  if (end != begin + text.Length()) return false;
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return false;
  return min <= value && value <= max;
}
