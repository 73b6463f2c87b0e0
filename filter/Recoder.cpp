/*
 * Pumps Shift-JIS from one descriptor to another as EUC-JP, one chunk at a time: read, complete a
 * cut character, convert, write. The converter starts afresh for each chunk, so a character split
 * between two chunks would be lost; the lead-byte check and the one-byte read prevent that.
 */
#include "filter/Recoder.h"

#include <unicode/utypes.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "filter/LeadByte.h"

namespace {

// Messages stay ASCII: they reach whatever terminal or log runs Doxygen.
int Fail(const char* what, const char* reason) {
  // An empty reason also drops the colon. The result 1 serves directly as Run's exit code.
  std::fprintf(stderr, "recoder: %s%s%s\n", what, reason[0] != '\0' ? ": " : "", reason);
  return 1;
}

// One read of whatever is there, as the chunking rule expects.
ssize_t ReadSome(int fd, unsigned char* buffer, std::size_t bytes) {
  ssize_t got;
  do {
    got = read(fd, buffer, bytes);
  } while (got < 0 && errno == EINTR);
  return got;
}

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  // write may take only part of the bytes, so the loop goes on from where it stopped.
  while (count > 0) {
    const ssize_t put = write(fd, bytes, count);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += put;
    count -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

int CRecoder::Run(int input, int output) {
  if (!m_converter.Open()) return Fail("cannot open the converters", u_errorName(m_converter.Status()));
  for (;;) {
    ssize_t got = ReadSome(input, m_input.data(), kReadBytes);
    if (got < 0) return Fail("cannot read the input", std::strerror(errno));
    if (got == 0) return 0;
    if (EndsWithLeadByte(m_input.data(), got)) {
      // The extra byte fits: a read takes at most 102398 bytes and the buffer holds 102400.
      const ssize_t extra = ReadSome(input, m_input.data() + got, 1);
      if (extra < 0) return Fail("cannot read the input", std::strerror(errno));
      if (extra > 0) {
        ++got;
      } else if (got == 1) {
        return Fail("the input ends inside a two-byte character", "");
      } else {
        --got;  // the input ended in a lone lead byte, which is dropped
      }
    }
    if (!m_converter.Convert(reinterpret_cast<const char*>(m_input.data()),
                             static_cast<std::size_t>(got)))
      return Fail("cannot convert the input", u_errorName(m_converter.Status()));
    if (!WriteAll(output, m_converter.Output(), m_converter.OutputBytes()))
      return Fail("cannot write the output", std::strerror(errno));
  }
}
