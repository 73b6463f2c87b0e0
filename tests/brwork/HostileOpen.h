#pragma once
// A file opened as the program opens it, by its name: ".KWD" (any letter
// case) added to an open project through the application object and shown
// on a diagram screen, painted once at 100 % and at 25 %; ".KWP" opened as
// a project; ".KWL", ".KCD" and ".KAD" added to an open project and shown
// in their window; a name ending in "application.xml" read as the settings
// of a program folder of its own.
#include <string>

namespace hostile {

enum class TFileKind { kNone, kDiagram, kProject, kDocument, kSettings };

TFileKind KindOf(const std::string& fileName);

// "ok" when the program took the file, else "refused: " and the message the
// user was shown (several, should there be more than one, joined by a line
// "----").
std::string OpenAsTheProgramDoes(const std::string& osPath);

}  // namespace hostile
