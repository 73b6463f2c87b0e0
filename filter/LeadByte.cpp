#include "filter/LeadByte.h"

bool EndsWithLeadByte(const unsigned char* bytes, std::ptrdiff_t length) {
  for (std::ptrdiff_t i = 0; i < length; ++i) {
    const unsigned char b = bytes[i];
    if (b >= 0x80 && (b < 0xA0 || b > 0xDF)) {
      if (i == length - 1) return true;
      ++i;
    }
  }
  return false;
}
