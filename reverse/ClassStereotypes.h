#pragma once
#include <map>

#include "system/AnsiString.h"

namespace TUML::re {

// Object name to stereotype of every class model in a project's class
// dictionaries, the first dictionary's model where names repeat. Taken on
// the main thread when a run starts, so the worker reads no project data.
using CClassStereotypes = std::map<AnsiString, AnsiString>;

// Through the project-data interface; empty without one or without the
// project. Main thread only.
CClassStereotypes TakeClassStereotypes(const AnsiString& projectName);

}  // namespace TUML::re
