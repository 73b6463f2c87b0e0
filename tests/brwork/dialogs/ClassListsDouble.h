#pragma once
// The project's class and association dictionaries as the two dialogs see
// them: class names by package, one association dictionary or none, and
// the requests in the order they came.
#include <string>
#include <utility>
#include <vector>

#include "../StrictProjectData.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"

namespace choicetest {

class CClassListsDouble : public modeltest::CStrictProjectData {
 public:
  // (package, class) in the dictionaries' order.
  std::vector<std::pair<std::string, std::string>> classes;
  // Answered for every association dictionary asked for; null for none.
  TUML::CUmlAssociationDictionary* dictionary = nullptr;
  // Each class list request's filter ("*" for none), with the data name asked.
  std::vector<std::string> classRequests;
  std::vector<std::string> dataNames;

  void ClassModelPackageList(const TUML::CPrjDataNameID& id, std::deque<AnsiString>* list) override {
    dataNames.push_back(id.GetDataName().c_str());
    list->clear();
    for (const auto& [package, name] : classes)
      if (std::find(list->begin(), list->end(), AnsiString(package.c_str())) == list->end())
        list->push_back(package.c_str());
  }
  void GetClassModelList(const TUML::CPrjDataNameID& id, const AnsiString* filter, std::deque<AnsiString>* list,
                         bool qualified) override {
    EXPECT_FALSE(qualified);
    dataNames.push_back(id.GetDataName().c_str());
    classRequests.push_back(filter ? filter->c_str() : "*");
    list->clear();
    for (const auto& [package, name] : classes)
      if ((!filter || package == filter->c_str()) &&
          std::find(list->begin(), list->end(), AnsiString(name.c_str())) == list->end())
        list->push_back(name.c_str());
  }
  TUML::CUmlAssociationDictionary* GetAssociationDictionary(const TUML::CPrjDataNameID& id) override {
    dataNames.push_back(id.GetDataName().c_str());
    return dictionary;
  }
};

// An association from start to end (object names) of a kind.
inline TUML::CUmlAssociation Association(const char* start, int kind, const char* end) {
  TUML::CUmlAssociation a;
  a._objectName[0] = start;
  a._rerationshipKind = static_cast<std::int8_t>(kind);
  a._objectName[1] = end;
  a.UpdateObjectName();
  return a;
}

}  // namespace choicetest
