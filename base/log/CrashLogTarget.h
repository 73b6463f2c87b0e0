#pragma once

// What the crash report needs of the log. Both are safe to call from a
// signal handler: they take no lock and allocate nothing.
namespace zel::crashlog {

// The descriptor to write the report to: the open log file; else the named
// log file, opened for appending; else standard error (console true).
int Descriptor(bool& console);

// Seconds local time is ahead of UTC, as of the last time stamp.
long UtcOffset();

}  // namespace zel::crashlog
