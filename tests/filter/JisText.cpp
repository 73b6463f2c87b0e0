/*
 * Builds the text by offering every candidate double-byte pair to iconv and keeping those it
 * accepts.
 */
#include "JisText.h"

#include <iconv.h>

std::string AllJisX0208ShiftJis(int* doubleByteCount) {
  std::string text;
  for (int b = 0x00; b <= 0x7F; ++b) text += static_cast<char>(b);
  for (int b = 0xA1; b <= 0xDF; ++b) text += static_cast<char>(b);
  text += '\n';

  iconv_t cd = iconv_open("UTF-16LE", "SHIFT_JIS");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string();
  int count = 0;
  for (int lead = 0x81; lead <= 0xEF; ++lead) {
    // These values are single bytes, the half-width katakana among them, and lead no pair.
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      char out[8];
      char* inPtr = in;
      char* outPtr = out;
      std::size_t inLeft = sizeof in;
      std::size_t outLeft = sizeof out;
      // Returns the converter to its initial state, so a rejected pair cannot affect the next.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
      text.append(in, sizeof in);
      // With 6879 characters this makes 171 full lines and a last one of 39.
      if (++count % 40 == 0) text += '\n';
    }
  }
  iconv_close(cd);
  if (doubleByteCount != nullptr) *doubleByteCount = count;
  return text;
}
