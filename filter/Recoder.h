#pragma once
// The filter's whole run: Shift-JIS chunks from one descriptor, EUC-JP to another.
#include <cstddef>
#include <vector>

#include "filter/SjisToEucJp.h"

class CRecoder {
 public:
  // One read takes at most this much, leaving room for the byte that
  // completes a character cut at the chunk's end.
  static constexpr std::size_t kReadBytes = 102398;

  // Runs until the input ends; answers the exit code. 0 at the end of input;
  // 1, after a one-line message on standard error, when a read, a conversion
  // or a write fails, or when the input is one lone lead byte at its end.
  int Run(int input, int output);

 private:
  std::vector<unsigned char> m_input = std::vector<unsigned char>(CSjisToEucJp::kMaxChunkBytes);
  CSjisToEucJp m_converter;
};
