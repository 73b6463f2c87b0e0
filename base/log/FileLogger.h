#pragma once
#include <cstdint>

// The process-wide log. Every function is serialised by one re-entrant lock,
// never throws and never reports a failed write; all of them leave errno as
// they found it. The file is Shift-JIS text as written; a log without a file
// (or whose file cannot be opened) goes to standard error, converted to UTF-8
// for the terminal.
extern "C" {

// Switches the entry and exit lines of AutoFuncNameLogger; the log functions
// themselves do not read it.
extern bool FileLogger_IsAutoFuncNameLogger;

// Closes the log stream and takes a private copy of the name (Shift-JIS);
// null means no file.
void FileLogger_SetLogFileName(const char* fileName);
// Closes the log stream; the file rotates once it holds at least this many
// KB (1024 bytes); 0 rotates after every line.
void FileLogger_SetLogFileSize(std::uint32_t sizeKB);
// Closes the log stream; the number of older files kept as name.1 .. name.N
// (the highest the oldest); 0 or below starts the file anew instead.
void FileLogger_SetGenerationNumber(std::int32_t count);

// The formatted text; no line end, no flush.
void FileLogger_Put(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The formatted text and a line end, flushed; then the rotation check.
void FileLogger_PutLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Local time as "yyyy-mm-dd hh:mm:ss.mmm " (24 characters).
void FileLogger_PutTimestamp();
// An entry with errno and the last system error (one and the same on this
// platform), each with its text.
void FileLogger_Dump(const char* file, int line, const char* function);

// Closes the log stream and attaches the standard streams to the controlling
// terminal, unless standard error is a terminal already or there is none.
void FileLogger_AllocConsole();
// Closes the log stream and gives the standard streams back what they had
// before FileLogger_AllocConsole attached them.
void FileLogger_FreeConsole();
}
