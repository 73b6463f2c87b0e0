#pragma once
// What the reading of one run's Doxygen XML shares between its two halves:
// the compound files, then the associations.
#include <map>
#include <memory>

#include "base/string/ZelStr.h"
#include "reverse/ClassStereotypes.h"
#include "reverse/RunLog.h"
#include "system/AnsiString.h"

namespace zx {
class CXmlDocument;
}
namespace TUML {
class CUmlAssociationDictionary;
class CUmlClassDictionary;
}  // namespace TUML

namespace TUML::re {

class UseDoxygen;

// Marks a Doxygen id, and so an association end not yet resolved.
extern const wchar_t* const kRefidPrefix;

// Wide texts in the order of their UTF-16 code units.
struct CUtf16Less {
  bool operator()(const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) const;
};

struct CRefidTables {
  std::map<zelstr::CZelStrW, zelstr::CZelStrW, CUtf16Less> refidmap;     // refid key -> compound name
  std::map<zelstr::CZelStrW, zelstr::CZelStrW, CUtf16Less> refidmapRev;  // compound name -> refid key
  std::map<zelstr::CZelStrW, zelstr::CZelStr, CUtf16Less> refidFileMap;  // refid key -> XML file
};

AnsiString Narrow(const zelstr::CZelStrW& text);

// The parsed file with its line ends made "\r\n", or null after the parse
// errors were logged.
std::unique_ptr<zx::CXmlDocument> ParseDoxygenFile(UseDoxygen& re, const AnsiString& path);

// Resolves, orders and completes the associations of a run once every
// compound file has been read. False when a start class has no refid or
// file: the rest of the run is skipped.
bool RunAssociationPhase(UseDoxygen& re, const CRefidTables& tables, const CClassStereotypes& stereotypes,
                         CUmlClassDictionary& classDictionary, CUmlAssociationDictionary& associationDictionary);

}  // namespace TUML::re
