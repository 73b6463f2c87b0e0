#include "filter/LeadByte.h"

namespace {

// Shift-JIS lead bytes. 0x80 and 0xFD to 0xFF begin no character: they are
// single invalid bytes, converted to the substitute like any other.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

bool EndsWithLeadByte(const unsigned char* bytes, std::ptrdiff_t length) {
  for (std::ptrdiff_t i = 0; i < length; ++i) {
    if (IsLeadByte(bytes[i])) {
      if (i == length - 1) return true;
      ++i;
    }
  }
  return false;
}
