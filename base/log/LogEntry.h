#pragma once

// Log entries of the system's convention: a time stamp, then
// "file(line): function: ", then the message on the same line. The file is
// the source unit's name without its folders (the build machine's paths
// stay out of the log); a null file or function counts as the empty text.
namespace zel {

// The source unit's name in a path (what follows the last '/'); safe in a
// signal handler.
inline const char* SourceUnit(const char* file) {
  if (!file) return "";
  const char* unit = file;
  for (const char* p = file; *p; ++p)
    if (*p == '/') unit = p + 1;
  return unit;
}

// The prefix alone; the caller writes the message with FileLogger_PutLine.
void PutLogPrefix(const char* file, int line, const char* function);

// A whole entry: the prefix and the formatted message, ended by a line end.
// The three writes hold the log's lock, so entries of two threads do not mix.
void PutLogEntry(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace zel
