#pragma once
// What the association edit dialog decides, apart from its controls: which
// classes a class box offers and what OK accepts.
#include <deque>

#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace TUML {

class CPrjDataNameID;
class CUmlAssociation;
class IProjectData;

// The classes a class box offers, over every class dictionary of the
// project: those of the package box's text while one of its entries is
// selected, else those of every package.
std::deque<AnsiString> AssociationClassNames(IProjectData& data, const AnsiString& projectName,
                                             const AnsiString& packageText, bool entrySelected);

// The texts of the four boxes.
struct CAssociationEndTexts {
  AnsiString startPackage;
  AnsiString startClass;
  AnsiString endPackage;
  AnsiString endClass;
};

// OK's checks in order. The grid's list and the end texts make the edited
// association; input errors throw std::runtime_error with the text the
// handler guard shows ("プロパティエディタの内容を復元できませんでした", then the
// start class, then the end class). A missing dictionary or a name clash
// answers the text of a plain message box. An empty answer accepts:
// accepted holds the association. originalName is the name the association
// came with; alwaysCheckName refuses even that one when the dictionary
// holds it.
AnsiString CheckEditedAssociation(IProjectData& data, const CPrjDataNameID& dictionaryID, bool alwaysCheckName,
                                  const AnsiString& originalName, const TZelPropertyDataList& edited,
                                  const CAssociationEndTexts& ends, CUmlAssociation& accepted);

}  // namespace TUML
