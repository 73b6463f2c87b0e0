#pragma once
// What a whole reverse-engineering run changes in a project, as one undo
// step.
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataNameID;
class CUmlAssociationDictionary;
class CUmlClassDictionary;

// The first association dictionary of the project, or empty.
AnsiString FirstAssociationDictionary(const AnsiString& projectName);
// The name a new association dictionary of the project gets.
AnsiString NewAssociationDictionaryName(const AnsiString& projectName);

// Puts the run's class dictionary in place of the project's, and its
// association dictionary in place of the one named; with no name, the
// association dictionary is added under a new name when it holds any
// association. Recorded as one step once it ran; a step that stops part-way
// is taken back and the failure shown. True when it ran.
bool RecordReverseEngineering(const CPrjDataNameID& classDictionary, const AnsiString& associationDictionary,
                              const CUmlClassDictionary& classes, const CUmlAssociationDictionary& associations);

}  // namespace TUML
