#pragma once
// The parts of a run's preparation that touch no run state: the paths as
// Doxygen gets them, the texts a run refuses, the configuration text and
// the work folder's place.
#include <deque>
#include <string>
#include <vector>

#include "system/AnsiString.h"

namespace TUML::re {

// A list entry as a full path in the system's form (UTF-8): "\\" read as
// "/", a relative entry counted from the dictionary file's folder. A
// Windows path (drive letter) is kept as it stands. False when the entry
// cannot be written in the system's form.
bool EntryPath(const AnsiString& entry, const AnsiString& dictionaryFolder, std::string& path);

// Texts that would break the configuration's quoted values: a double
// quote, "$(" (an environment variable for Doxygen) or a control character.
bool BreaksConfiguration(const std::string& text);
// Names the shell would interpret inside the double quotes Doxygen puts
// around a file name given to the input filter: "$", "`", "\"", "\\" or a
// control character.
bool BreaksFilterShell(const std::string& name);
// The first file or folder at or below path whose name breaks the filter's
// shell, or empty. Links are passed over, as Doxygen does.
std::string FindFilterShellBreaker(const std::string& path);

// "\"a\" \"b\" ": each path in double quotes, followed by a blank.
std::string QuotedList(const std::vector<std::string>& paths);

struct CDoxyfileValues {
  std::string outputDirectory;
  std::string input;
  std::string includePath;
  std::string inputFilter;
};
// The template with its four placeholders replaced in order, each over the
// whole text.
std::string FillTemplate(std::string text, const CDoxyfileValues& values);

// The filter line: recoder's path in single quotes for the shell, then " <
// ", the whole in double quotes.
std::string FilterLine(const std::string& programFolder);

// $XDG_CACHE_HOME (absolute only), else ~/.cache, then "/brwork/re/"; empty
// when there is no home folder.
std::string WorkFolderParent();

}  // namespace TUML::re
