#pragma once

namespace TUML {

// The tail of the plain commands: a failed operation shows the command's
// own message. Answers result.
bool ShowFailure(bool result, const char* message);

}  // namespace TUML
