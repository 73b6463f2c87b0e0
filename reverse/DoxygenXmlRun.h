#pragma once
// What the reading of one run's Doxygen XML shares between its two halves:
// the compound files, then the associations.
#include <map>
#include <memory>
#include <vector>

#include "base/string/ZelStr.h"
#include "reverse/ClassStereotypes.h"
#include "reverse/RunLog.h"
#include "system/AnsiString.h"

namespace zx {
class CXmlDocument;
class CXmlElement;
}  // namespace zx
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

// What phase D reads of a class file's first "inheritancegraph", kept from
// the one parse of the file.
struct CGraphNode {
  zelstr::CZelStrW id;
  bool hasLink = false;
  zelstr::CZelStrW linkRefid;
  std::vector<zelstr::CZelStrW> childRefids;
  // Of the first "childnode": its first "edgelabel".
  bool hasEdgeLabel = false;
  zelstr::CZelStrW edgeLabel;
};
struct CInheritanceGraph {
  bool present = false;
  std::vector<CGraphNode> nodes;
};
// Null element: a graph that is not present.
CInheritanceGraph ReadInheritanceGraph(const zx::CXmlElement* graph);

struct CRefidTables {
  std::map<zelstr::CZelStrW, zelstr::CZelStrW, CUtf16Less> refidmap;     // refid key -> compound name
  std::map<zelstr::CZelStrW, zelstr::CZelStrW, CUtf16Less> refidmapRev;  // compound name -> refid key
  std::map<zelstr::CZelStrW, zelstr::CZelStr, CUtf16Less> refidFileMap;  // refid key -> XML file
  std::map<zelstr::CZelStrW, CInheritanceGraph, CUtf16Less> graphs;      // refid key -> its file's graph
};

AnsiString Narrow(const zelstr::CZelStrW& text);

// Adds a new association of that start, end and kind unless one of its name
// is there (a debug line then).
void AddAssociation(UseDoxygen& re, CUmlAssociationDictionary& associations, const AnsiString& start,
                    const AnsiString& end, int kind);

// The parsed file with its line ends made "\r\n", or null after the parse
// errors were logged.
std::unique_ptr<zx::CXmlDocument> ParseDoxygenFile(UseDoxygen& re, const AnsiString& path);

// Resolves, orders and completes the associations of a run once every
// compound file has been read. False when a start class has no refid or
// file: the rest of the run is skipped.
bool RunAssociationPhase(UseDoxygen& re, const CRefidTables& tables, const CClassStereotypes& stereotypes,
                         CUmlClassDictionary& classDictionary, CUmlAssociationDictionary& associationDictionary);

}  // namespace TUML::re
