#pragma once
// What the class selection dialog decides, apart from its controls: the
// names its boxes offer, which package it chooses for the user and where it
// opens. The association edit dialog asks for its names the same way.
#include <deque>

#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataNameID;
class IProjectData;

// The package names of the class dictionaries id names (every one of the
// project for an empty data name), each once, in the dictionaries' order.
std::deque<AnsiString> PackageNames(IProjectData& data, const CPrjDataNameID& id);
// The plain class names of those dictionaries whose package is *package
// (of every package for null), each once.
std::deque<AnsiString> ClassNames(IProjectData& data, const CPrjDataNameID& id, const AnsiString* package);

// The package entry chosen for the user: the only one, else none (-1).
int PreselectedPackage(const std::deque<AnsiString>& packages);

// The dialog's left and top, centred on the screen point when there is one,
// else on the owner's bounds; halves truncate toward zero. Neither point
// nor owner throws std::invalid_argument.
TPoint SelectClassOrigin(const TPoint* position, const TRect* owner, int width, int height);

}  // namespace TUML
