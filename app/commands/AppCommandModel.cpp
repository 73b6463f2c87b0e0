/*
 * Adds, replaces, renames and deletes the models of class and association dictionaries, singly or
 * as steps made of several children. A single command works on ProjectData, with m_sUMLObj naming
 * the model. The lists build their model children through ModelChild, which leaves the
 * dictionary's type to the child's constructor, and run them with ExecuteCollection.
 * CAppCommandListUpdateByPE can hold both a nested list for a drawing object and an association
 * command for its model.
 */
#include "app/commands/AppCommandModel.h"

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandListAddUMLObj.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IProjectData.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace TUML {

CAppCommandAddClassModel::CAppCommandAddClassModel() { m_sDgmType = g_UmlClassDictionaryClassName; }

// Copies the fields by hand because the type has to be set after the base's copy. A field added to
// the class must be added here too, or Clone would put it back to its default.
CAppCommandAddClassModel::CAppCommandAddClassModel(const CAppCommandAddClassModel& other)
    : CAppCommandUMLObjBase(other), m_ClassModel(other.m_ClassModel), m_iPos(other.m_iPos) {
  m_sDgmType = g_UmlClassDictionaryClassName;
}

CAppCommandAddClassModel* CAppCommandAddClassModel::Clone() const { return new CAppCommandAddClassModel(*this); }

bool CAppCommandAddClassModel::Execute() {
  // The update finds the model by m_sUMLObj, but the name that goes with m_iPos is the model's
  // own. With m_sUMLObj "A" and a model named "B" the update renames A to B, and from then on "B"
  // is the name to find it by.
  return ExecuteAddAt(
      *this, [this] { return ProjectData().UpdateClassModel(MakePrjDataNameID(), m_sUMLObj, m_ClassModel); },
      "クラス・モデルの追加／更新に失敗", m_ClassModel.GetName(), m_iPos);
}

CAppCommandDeleteClassModel::CAppCommandDeleteClassModel() { m_sDgmType = g_UmlClassDictionaryClassName; }

// There are no fields of its own to copy; it is written out because the implicit copy would take
// the type over from the source.
CAppCommandDeleteClassModel::CAppCommandDeleteClassModel(const CAppCommandDeleteClassModel& other)
    : CAppCommandUMLObjBase(other) {
  m_sDgmType = g_UmlClassDictionaryClassName;
}

CAppCommandDeleteClassModel* CAppCommandDeleteClassModel::Clone() const {
  return new CAppCommandDeleteClassModel(*this);
}

bool CAppCommandDeleteClassModel::Execute() {
  // The base's step comes first; if it fails, the model is not touched and the message about the
  // deletion is not shown.
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(ProjectData().DeleteClassModel(MakePrjDataNameID(), m_sUMLObj), "クラス・モデルの削除に失敗");
}

CAppCommandAddAssociationModel::CAppCommandAddAssociationModel() {
  m_sDgmType = g_UmlAssociationDictionaryClassName;
}

// m_Association and m_iPos are listed for the same reason as in the class model's copy: one left
// out would be reset in the clone.
CAppCommandAddAssociationModel::CAppCommandAddAssociationModel(const CAppCommandAddAssociationModel& other)
    : CAppCommandUMLObjBase(other), m_Association(other.m_Association), m_iPos(other.m_iPos) {
  m_sDgmType = g_UmlAssociationDictionaryClassName;
}

CAppCommandAddAssociationModel* CAppCommandAddAssociationModel::Clone() const {
  return new CAppCommandAddAssociationModel(*this);
}

bool CAppCommandAddAssociationModel::Execute() {
  // As for class models, the association's own name goes with m_iPos, since the update may have
  // renamed it from m_sUMLObj.
  return ExecuteAddAt(
      *this, [this] { return ProjectData().UpdateAssociationModel(MakePrjDataNameID(), m_sUMLObj, m_Association); },
      "関連・モデルの追加／更新に失敗", m_Association.GetName(), m_iPos);
}

CAppCommandDeleteAssociationModel::CAppCommandDeleteAssociationModel() {
  m_sDgmType = g_UmlAssociationDictionaryClassName;
}

CAppCommandDeleteAssociationModel::CAppCommandDeleteAssociationModel(const CAppCommandDeleteAssociationModel& other)
    : CAppCommandUMLObjBase(other) {
  m_sDgmType = g_UmlAssociationDictionaryClassName;
}

CAppCommandDeleteAssociationModel* CAppCommandDeleteAssociationModel::Clone() const {
  return new CAppCommandDeleteAssociationModel(*this);
}

bool CAppCommandDeleteAssociationModel::Execute() {
  return CAppCommandDgmPosBase::Execute() &&
         ShowFailure(ProjectData().DeleteAssociationModel(MakePrjDataNameID(), m_sUMLObj), "関連・モデルの削除に失敗");
}

namespace {

// A model command aimed at the dictionary; the command's type stays its own.
template <class Child>
Child ModelChild(const AnsiString& projectName, const AnsiString& dictionaryName, const AnsiString& modelName,
                 bool showWindow) {
  // The constructor sets the dictionary's type here; a Child whose constructor does not would need
  // it set by hand.
  Child child;
  child.m_sPrjName = projectName;
  child.m_sDgmName = dictionaryName;
  child.m_sUMLObj = modelName;
  child.m_bShowWindow = showWindow;
  return child;
}

// Shared by the two lists that take associations; without a pos the association is left where the
// update puts it.
CAppCommandAddAssociationModel AddAssociationChild(const AnsiString& projectName, const AnsiString& dictionaryName,
                                                   const AnsiString& modelName, const CUmlAssociation& association,
                                                   bool showWindow, int pos = -1) {
  auto child = ModelChild<CAppCommandAddAssociationModel>(projectName, dictionaryName, modelName, showWindow);
  child.m_Association = association;
  child.m_iPos = pos;
  return child;
}

}  // namespace

CAppCommandListEditClassModel* CAppCommandListEditClassModel::Clone() const {
  return new CAppCommandListEditClassModel(*this);
}

bool CAppCommandListEditClassModel::Execute() { return ExecuteCollection(); }

// modelName is the name the model has when the step runs, which may differ from the model's own.
// To take back a rename from A to B, pass "B" with a model named "A".
void CAppCommandListEditClassModel::AppendAddClassModel(const CPrjDataNameID& dictionary, const CUmlClassModel& model,
                                                        AnsiString modelName, int pos) {
  auto child = ModelChild<CAppCommandAddClassModel>(dictionary.GetProjectName(), dictionary.GetDataName(), modelName,
                                                    true);
  child.m_ClassModel = model;
  child.m_iPos = pos;
  AppendChild(*this, child);
}

void CAppCommandListEditClassModel::AppendDeleteClassModel(const CPrjDataNameID& dictionary, AnsiString modelName) {
  AppendChild(*this, ModelChild<CAppCommandDeleteClassModel>(dictionary.GetProjectName(), dictionary.GetDataName(),
                                                             modelName, true));
}

CAppCommandListEditAssociationModel* CAppCommandListEditAssociationModel::Clone() const {
  return new CAppCommandListEditAssociationModel(*this);
}

bool CAppCommandListEditAssociationModel::Execute() { return ExecuteCollection(); }

void CAppCommandListEditAssociationModel::AppendAddAssociationModel(AnsiString projectName, AnsiString dictionaryName,
                                                                    AnsiString modelName,
                                                                    const CUmlAssociation& association,
                                                                    bool showWindow, int pos) {
  AppendChild(*this, AddAssociationChild(projectName, dictionaryName, modelName, association, showWindow, pos));
}

// showWindow is the caller's choice here, while the class model list passes true for its children.
void CAppCommandListEditAssociationModel::AppendDeleteAssociationModel(AnsiString projectName,
                                                                       AnsiString dictionaryName, AnsiString modelName,
                                                                       bool showWindow) {
  AppendChild(*this,
              ModelChild<CAppCommandDeleteAssociationModel>(projectName, dictionaryName, modelName, showWindow));
}

CAppCommandListUpdateByPE* CAppCommandListUpdateByPE::Clone() const { return new CAppCommandListUpdateByPE(*this); }

bool CAppCommandListUpdateByPE::Execute() { return ExecuteCollection(); }

void CAppCommandListUpdateByPE::AppendListAddUMLObj(const CPrjDataID& diagram, AnsiString objectID,
                                                    const TZelPropertyDataList* data, int zOrder,
                                                    AnsiString newTypeListName, AnsiString newTypeName,
                                                    AnsiString oldTypeListName, AnsiString oldTypeName) {
  // The child is itself a list, so one call here adds a whole nested step to this one.
  AppendChild(*this, CAppCommandListAddUMLObj(diagram, objectID, data, zOrder, newTypeListName, newTypeName,
                                              oldTypeListName, oldTypeName));
}

void CAppCommandListUpdateByPE::AppendAddAssociationModel(const CPrjDataNameID& dictionary, AnsiString modelName,
                                                          const CUmlAssociation& association, bool showWindow) {
  // No position is passed, so the child's m_iPos is -1 and no place in the dictionary is asked
  // for.
  AppendChild(*this, AddAssociationChild(dictionary.GetProjectName(), dictionary.GetDataName(), modelName,
                                         association, showWindow));
}

}  // namespace TUML
