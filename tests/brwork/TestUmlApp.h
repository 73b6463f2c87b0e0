#pragma once
// The application object for tests while some of its operations are still
// to come: every slot it does not define yet fails the test when called.
// Each step that defines slots removes them here.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "tests/support/TempFolder.h"

namespace apptest {

using namespace TUML;

// A program folder of a test's own: "Setting/" holds the shipped defaults
// and their schema, copied from beside the test program, and no user
// settings, so no test reads or writes the build's settings.
class CAppFolder {
 public:
  CAppFolder() {
    const std::filesystem::path shipped =
        std::filesystem::path(zel::ExtractFilePath(zel::GetAppPath()).c_str()) / "Setting";
    std::filesystem::create_directories(SettingFolder());
    for (const char* name : {"init_application.xml", "application_schema.xml"})
      std::filesystem::copy_file(shipped / name, SettingFolder() + name);
  }
  CAppFolder(const CAppFolder&) = delete;
  CAppFolder& operator=(const CAppFolder&) = delete;

  // Ends in "/".
  std::string Path() const { return m_Folder.Path() + "/"; }
  std::string SettingFolder() const { return Path() + "Setting/"; }

 private:
  testsupport::TempFolder m_Folder;
};

class CTestUmlApp : public CUmlApp {
 public:
  using CUmlApp::CUmlApp;

  // Editing drawing objects.
  bool AutoCreateCnct(const CPrjDataID& id, AnsiString objectID) override { return Unexpected("AutoCreateCnct"), false; }
  // Class and association models, attribute types.
  bool GetAssociationDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& dictionaryName) override { return Unexpected("GetAssociationDictionaryName"), false; }
  CUmlAssociationDictionary* GetAssociationDictionary(const CPrjDataNameID& id) override { return Unexpected("GetAssociationDictionary"), nullptr; }
  CUmlAssociation* GetAssociationModel(const CPrjDataNameID& id, AnsiString modelName) override { return Unexpected("GetAssociationModel"), nullptr; }
  bool UpdateAssociationModel(const CPrjDataNameID& id, AnsiString oldModelName, const CUmlAssociation& model) override { return Unexpected("UpdateAssociationModel"), false; }
  bool DeleteAssociationModel(const CPrjDataNameID& id, AnsiString modelName) override { return Unexpected("DeleteAssociationModel"), false; }
  bool GetAssociationListForClass(AnsiString projectName, AnsiString className, AnsiString otherClassName, std::vector<CUmlAssociation*>* associationList) override { return Unexpected("GetAssociationListForClass"), false; }
  bool GetDelivedClassList(AnsiString projectName, AnsiString className, std::deque<AnsiString>* delivedClassList) override { return Unexpected("GetDelivedClassList"), false; }
  bool GetBasedClassList(AnsiString projectName, AnsiString className, std::deque<AnsiString>* baseClassList) override { return Unexpected("GetBasedClassList"), false; }
  CUmlClassDictionary* GetClassDictionaryByID(const CPrjDataNameID& id) override { return Unexpected("GetClassDictionaryByID"), nullptr; }
  CUmlClassModel* GetClassModel(const CPrjDataNameID& id, AnsiString modelName) override { return Unexpected("GetClassModel"), nullptr; }
  bool GetClassDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& dictionaryName) override { return Unexpected("GetClassDictionaryName"), false; }
  void GetClassModelList(const CPrjDataNameID& id, const AnsiString* packageFilter, std::deque<AnsiString>* classList, bool qualified) override { Unexpected("GetClassModelList"); }
  void ClassModelPackageList(const CPrjDataNameID& id, std::deque<AnsiString>* packageList) override { Unexpected("ClassModelPackageList"); }
  bool UpdateClassModel(const CPrjDataNameID& id, AnsiString oldModelName, const CUmlClassModel& model) override { return Unexpected("UpdateClassModel"), false; }
  bool DeleteClassModel(const CPrjDataNameID& id, AnsiString modelName) override { return Unexpected("DeleteClassModel"), false; }
  bool AddAttType(const CPrjDataNameID& id, const CUmlAttType& type) override { return Unexpected("AddAttType"), false; }
  bool DeleteAttType(const CPrjDataNameID& id, AnsiString typeName) override { return Unexpected("DeleteAttType"), false; }

 private:
  static void Unexpected(const char* slot) { ADD_FAILURE() << "unexpected call of " << slot; }
};

}  // namespace apptest
