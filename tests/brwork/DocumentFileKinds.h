#pragma once
// What the save dialog proposes per kind of document: its default extension
// and its entry of the file filter (counted from 1).
namespace apptest {

struct TDocumentFileKind {
  const char* type;
  const char* extension;
  int filterIndex;
};

inline constexpr TDocumentFileKind kDocumentFileKinds[] = {
    {"CUmlClassDgm", "KWD", 2},        {"CUmlActivityDgm", "KWD", 2},           {"CUmlAttTypeList", "KWL", 3},
    {"CUmlClassDictionary", "KCD", 4}, {"CUmlAssociationDictionary", "KAD", 5},
};

}  // namespace apptest
