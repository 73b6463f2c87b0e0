#pragma once

// Debugger output: formatted as zelstr::CZelStr::Format does (and throwing as
// it does for a text beyond the largest size), cut at its first NUL. This
// platform has no debugger channel; the text goes to standard error as UTF-8.
// Nothing goes to the log.
void ZelDebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
