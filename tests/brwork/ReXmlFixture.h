#pragma once
// A work folder holding Doxygen 1.9.4's XML of data/re/tree, read by the
// reverse-engineering XML reader. The XML was written once by Doxygen with
// resources/re/Doxyfile over tree/cpp and tree/java (Shift_JIS comments) and
// is kept under data/re/xml-cpp and data/re/xml-java.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "ReSinkDouble.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "reverse/UseDoxygen.h"
#include "tests/base/LogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace retest {

inline std::string DataFolder(const std::string& name) {
  return (std::filesystem::path(ZEL_BRWORK_TEST_DATA) / "re" / name).string();
}

using logtest::ReadFile;
using logtest::WriteFile;

// Replaces the first occurrence, failing the test when there is none.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

class CXmlRun {
 public:
  // The XML of data/re/<source> in a fresh work folder's "xml".
  explicit CXmlRun(const char* source) {
    std::filesystem::create_directories(Xml());
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(source)))
      std::filesystem::copy_file(entry.path(), Xml() + "/" + entry.path().filename().string());
  }

  std::string Work() const { return m_Temp / "work"; }
  std::string Xml() const { return Work() + "/xml"; }

  bool Read(const char* language, const TUML::re::CClassStereotypes& stereotypes = {}) {
    return m_Re.ExecuteReverseEngineeringXML("P", "Classes", "Relations", Work().c_str(), language, Classes,
                                             Associations, stereotypes);
  }

  const TUML::CUmlClassModel* Class(const char* name) const {
    return dynamic_cast<const TUML::CUmlClassModel*>(Classes._items.Find(name));
  }
  const TUML::CUmlAssociation* Association(const char* name) const {
    return dynamic_cast<const TUML::CUmlAssociation*>(Associations._items.Find(name));
  }
  std::vector<std::string> ClassNames() const { return Names(Classes); }
  std::vector<std::string> AssociationNames() const { return Names(Associations); }

  testsupport::TempFolder m_Temp;
  CSinkDouble Sink;
  TUML::re::UseDoxygen m_Re{&Sink};
  TUML::CUmlClassDictionary Classes;
  TUML::CUmlAssociationDictionary Associations;

 private:
  static std::vector<std::string> Names(const TUML::CUmlDictionaryBase& dictionary) {
    std::deque<AnsiString> names;
    dictionary._items.GetNameList(names);
    std::vector<std::string> out;
    for (const AnsiString& name : names) out.emplace_back(name.c_str(), name.Length());
    return out;
  }
};

}  // namespace retest
