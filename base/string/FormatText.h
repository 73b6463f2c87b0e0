#pragma once
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zelstr {

// printf-style formatting into a string of type S (units T), growing the
// buffer 257, 517, 1037, ... units until the text fits. Every attempt
// formats the arguments again from the first one. Format is called as
// format(buffer, size, fmt, args) and answers like vsnprintf or vswprintf.
// The result ends at its first NUL.
template <typename S, typename T, typename Formatter>
S FormatText(const T* fmt, va_list args, Formatter format, const char* tooLarge, const char* failed) {
  constexpr long long kMaxSize = 0x7FFFFFFF;
  S text;
  for (;;) {
    long long size = text.Length() + 1LL;
    if (size < 128) size = 128;
    if (size >= kMaxSize) throw std::runtime_error(tooLarge);
    size = (size > 0x3FFFFFFF ? kMaxSize : size * 2) + 1;
    if (size > kMaxSize) size = kMaxSize;
    text.SetLength(static_cast<int>(size));
    va_list attempt;
    va_copy(attempt, args);
    errno = 0;
    const int result = format(text.GetBuffer(), static_cast<std::size_t>(size), fmt, attempt);
    va_end(attempt);
    if (result >= 0 && result < size) break;
    // A bad conversion is not a full buffer: growing would never end.
    if (result < 0 && errno != 0) throw std::runtime_error(failed);
  }
  text.SetLength(static_cast<int>(std::char_traits<T>::length(text.c_str())));
  return text;
}

}  // namespace zelstr
