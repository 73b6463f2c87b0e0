#pragma once
// Project files (KWP), type list files (KWL) and the smallest dictionary
// files, in Shift-JIS as the Windows version writes them: declaration, CR LF,
// the empty DTD's CR LF, then the elements without white space; blanks in
// values as "&#32;", line ends as "&#13;&#10;".
#include <string>

namespace prjtext {

// The "Ver" attribute as written, or none for a null version.
inline std::string Ver(const char* version) {
  return version ? std::string(" Ver=\"") + version + "\"" : std::string();
}

inline std::string Element(const std::string& root, const std::string& attributes, const std::string& content) {
  return "<" + root + attributes + (content.empty() ? "/>" : ">" + content + "</" + root + ">");
}

inline std::string ProjectFile(const std::string& name, const std::string& entries, const char* version = "1.00",
                               const std::string& root = "ProjectFile") {
  return "<?xml version=\"1.0\" encoding=\"Shift_Jis\"?>\r\n\r\n" +
         Element(root, " Name=\"" + name + "\"" + Ver(version), entries);
}

// One document of the project: "ClassDgm", "AttTypeList", ...
inline std::string Entry(const std::string& kind, const std::string& file) {
  return "<" + kind + " File=\"" + file + "\"/>";
}

inline std::string TypeListFile(const std::string& name, const std::string& types, const char* version = "1.00",
                                const std::string& root = "UmlTypeList") {
  return "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n" +
         Element(root, " Name=\"" + name + "\"" + Ver(version), types);
}

inline std::string Type(const std::string& name, const std::string& impName, const std::string& comment) {
  return "<Type Name=\"" + name + "\" ImpName=\"" + impName + "\" Comment=\"" + comment + "\"/>";
}

inline std::string ClassDictionaryFile(const std::string& name) {
  return "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<UmlDictionary Name=\"" + name +
         "\" Ver=\"1.1\" Type=\"CUmlClassDictionary\"><DicInfo/><Language></Language><Note></Note></UmlDictionary>";
}

inline std::string AssociationDictionaryFile(const std::string& name) {
  return "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<UmlDictionary Name=\"" + name +
         "\" Ver=\"1.0\" Type=\"CUmlAssociationDictionary\"><DicInfo/><Language></Language><Note></Note></UmlDictionary>";
}

}  // namespace prjtext
