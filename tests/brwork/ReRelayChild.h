#pragma once
// The test program doubles as a child that writes chosen bytes on its
// standard output and standard error, for the relay of a run's worker.
#include <string>
#include <vector>

#include "base/string/ZelStr.h"

namespace retest {

// Modes: "split" writes lines whose CR LF falls between two writes, a zero
// byte and a last line without line end on both streams; "mega" writes 1 MB of lines
// at once on each stream; "early" closes both streams and ends 300 ms
// later; "forever" writes one line and never ends.
std::vector<zelstr::CZelStr> RelayChildArguments(const char* mode);

}  // namespace retest
