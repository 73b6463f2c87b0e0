#pragma once
#include <cstddef>

// Formats into a small buffer and writes it to a descriptor with write(2)
// only: usable inside a signal handler, where stdio and the allocator are not.
class CSignalSafeWriter {
 public:
  explicit CSignalSafeWriter(int fd) : m_nFd(fd) {}
  ~CSignalSafeWriter() { Flush(); }
  CSignalSafeWriter(const CSignalSafeWriter&) = delete;
  CSignalSafeWriter& operator=(const CSignalSafeWriter&) = delete;

  // A null text writes nothing.
  CSignalSafeWriter& Text(const char* text);
  CSignalSafeWriter& Text(const char* text, std::size_t length);
  CSignalSafeWriter& Dec(long value);
  // At least `digits` hexadecimal digits, zero-filled.
  CSignalSafeWriter& Hex(unsigned long value, int digits, bool upper);
  // Local time as "yyyy-mm-dd hh:mm:ss.mmm ", from the real-time clock and
  // the given offset from UTC (localtime takes a lock).
  CSignalSafeWriter& Timestamp(long utcOffset);
  void Flush();

 private:
  void Byte(char c);

  int m_nFd;
  std::size_t m_nUsed = 0;
  char m_Buffer[512];
};
