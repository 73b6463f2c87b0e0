#pragma once
#include <deque>
#include <vector>

#include "system/AnsiString.h"

namespace TUML {

class CPrjDataNameID;
class CUmlAssociation;
class CUmlAssociationDictionary;
class CUmlClassDictionary;
class CUmlClassModel;

// What drawing objects, the project reader and reverse engineering ask of
// the open projects, by names only. The application object is the one
// implementation; g_ProjectData points at it while it lives.
// Every operation runs on the main thread: the models they hand out change
// while the user edits, and nothing here takes a lock. A worker thread
// (reverse engineering) hands its reads to the main thread.
class IProjectData {
 public:
  virtual ~IProjectData();

  // Whether a project of exactly this name is open.
  virtual bool ExistsProject(AnsiString projectName) = 0;

  virtual bool GetAssociationDictionaryName(AnsiString projectName, AnsiString modelName,
                                            AnsiString& dictionaryName) = 0;
  virtual CUmlAssociationDictionary* GetAssociationDictionary(const CPrjDataNameID& id) = 0;
  virtual CUmlAssociation* GetAssociationModel(const CPrjDataNameID& id, AnsiString modelName) = 0;
  virtual bool UpdateAssociationModel(const CPrjDataNameID& id, AnsiString oldModelName,
                                      const CUmlAssociation& model) = 0;
  virtual bool DeleteAssociationModel(const CPrjDataNameID& id, AnsiString modelName) = 0;
  // The operations that fill a list only append to it.
  virtual bool GetAssociationListForClass(AnsiString projectName, AnsiString className, AnsiString otherClassName,
                                          std::vector<CUmlAssociation*>* associationList) = 0;
  virtual bool GetDelivedClassList(AnsiString projectName, AnsiString className,
                                   std::deque<AnsiString>* delivedClassList) = 0;
  virtual bool GetBasedClassList(AnsiString projectName, AnsiString className,
                                 std::deque<AnsiString>* baseClassList) = 0;
  virtual CUmlClassDictionary* GetClassDictionaryByID(const CPrjDataNameID& id) = 0;
  virtual CUmlClassModel* GetClassModel(const CPrjDataNameID& id, AnsiString modelName) = 0;
  virtual bool GetClassDictionaryName(AnsiString projectName, AnsiString modelName, AnsiString& dictionaryName) = 0;
  // A null package filter lists every package.
  virtual void GetClassModelList(const CPrjDataNameID& id, const AnsiString* packageFilter,
                                 std::deque<AnsiString>* classList, bool qualified) = 0;
  virtual void ClassModelPackageList(const CPrjDataNameID& id, std::deque<AnsiString>* packageList) = 0;
  virtual bool UpdateClassModel(const CPrjDataNameID& id, AnsiString oldModelName, const CUmlClassModel& model) = 0;
  virtual bool DeleteClassModel(const CPrjDataNameID& id, AnsiString modelName) = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "アプリケーション内に管理クラスが複数あります".
  IProjectData();
  IProjectData(const IProjectData&) = delete;
  IProjectData& operator=(const IProjectData&) = delete;
};

}  // namespace TUML

// The one implementation, or null while there is none.
extern TUML::IProjectData* g_ProjectData;
