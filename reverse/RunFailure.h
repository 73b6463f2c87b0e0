#pragma once
// The lines with which a run's worker says that the run did not end whole.
// A caller that sees one of them among a run's lines keeps its documents.
#include "system/AnsiString.h"

namespace TUML::re {

extern const char kXmlFailedLine[];
// Followed by the exception's text.
extern const char kFatalErrorLine[];
extern const char kUnexpectedErrorLine[];
extern const char kStoppedLine[];

// A line of our log (the time of day first) that is one of them.
bool TellsRunFailed(const AnsiString& line);

}  // namespace TUML::re
