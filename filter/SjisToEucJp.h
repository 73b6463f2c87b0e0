#pragma once
// Converts whole chunks of Shift-JIS to EUC-JP through UTF-16 with ICU's
// "shift_jis" and "euc-jp" converters and their default substitutions.
#include <unicode/ucnv.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CSjisToEucJp {
 public:
  // The buffers hold the text of any chunk up to kMaxChunkBytes: one byte of
  // Shift-JIS gives at most one UTF-16 unit, and one unit at most three bytes
  // of EUC-JP. A longer chunk whose text does not fit fails.
  static constexpr std::size_t kMaxChunkBytes = 102400;
  static constexpr std::size_t kOutputBytes = 1024000;

  // Opens both converters; false when ICU cannot (see Status).
  bool Open();
  // Converts the chunk as a whole into Output; false when ICU reports a failure.
  bool Convert(const char* chunk, std::size_t bytes);

  const char* Output() const { return m_output.data(); }
  std::size_t OutputBytes() const { return m_outputBytes; }
  // The status of the last ICU call: success, a warning or the failure.
  UErrorCode Status() const { return m_status; }

 private:
  void RestoreControlCodes(const char* chunk, int32_t units);

  UErrorCode m_status = U_ZERO_ERROR;
  icu::LocalUConverterPointer m_shiftJis;
  icu::LocalUConverterPointer m_eucJp;
  std::vector<UChar> m_text = std::vector<UChar>(kMaxChunkBytes);
  std::vector<int32_t> m_offsets = std::vector<int32_t>(kMaxChunkBytes);
  std::vector<char> m_output = std::vector<char>(kOutputBytes);
  std::size_t m_outputBytes = 0;
};
