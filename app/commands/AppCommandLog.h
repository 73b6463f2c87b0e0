#pragma once
#include "base/log/LogEntry.h"

namespace TUML {

// The unit every log entry of the commands names, whichever file holds the code.
inline constexpr const char kAppCommandUnit[] = "uAppCommand.cpp";

}  // namespace TUML
