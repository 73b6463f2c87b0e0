/*
 * Holds the decisions of the class dialog apart from its window. Accept builds a fresh model from
 * two sources, the class fields in the grid's list and the members in m_workModel, and replaces
 * m_resultModel only after the name check. The other functions just test the values passed to them
 * or a flag fixed at construction.
 */
#include "forms/dialogs/EditClassController.h"

#include "model/classes/UmlClassDictionary.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

const char* const CEditClassController::kNamesFixed = "クラス名とパッケージ名は変更できません";

CEditClassController::CEditClassController(const CUmlClassModel& model, const CPrjDataNameID& dictionaryID,
                                           bool alwaysCheckName, bool namesChangeable)
    : CClassMemberEdits(model),
      m_dictionaryID(dictionaryID),
      m_alwaysCheckName(alwaysCheckName),
      m_namesChangeable(namesChangeable),
      m_resultModel(model) {}

CEditClassController::COkResult CEditClassController::Accept(const TZelPropertyDataList& gridList,
                                                             const CUmlClassDictionary* dictionary) {
  CUmlClassModel model;
  if (!model.RestoreInstance(&gridList)) return {okGuard, "プロパティエディタの内容を復元できませんでした"};
  // The full name is derived from its two parts: package app and class Order give app::Order, the
  // form looked up below.
  model.SetName(model._packageName + "::" + model._className);
  // Members restored from the list are dropped so that only those of the working copy remain. The
  // current size serves as the index, so the first goes to 0, the next to 1, and the order is
  // kept.
  model.ClearMethods();
  for (const CUmlClassModelMethod& method : m_workModel._methods)
    model.SetMethod(static_cast<int>(model._methods.size()), method);
  model.ClearAttributes();
  for (const CUmlClassModelAttribute& attribute : m_workModel._attributes)
    model.SetAttribute(static_cast<int>(model._attributes.size()), attribute);
  model.ClearTypedefs();
  for (const CUmlClassModelTypedef& typedefModel : m_workModel._typedefs)
    model.SetTypedef(static_cast<int>(model._typedefs.size()), typedefModel);

  if (!dictionary) return {okMessage, "ディクショナリの取得に失敗"};
  const AnsiString name = model.GetName();
  const bool checked = m_alwaysCheckName || name != m_resultModel.GetName();
  if (checked && dictionary->_items.IsExists(name))
    return {okMessage, "既に同名の名前空間::クラス名(" + name + ")が存在します。\n名前を変更してください。"};
  m_resultModel = model;
  return {okAccepted, AnsiString()};
}

bool CEditClassController::RefusesCellChange(const AnsiString& propertyName) const {
  return !m_namesChangeable && (propertyName == "ClassName" || propertyName == "PackageName");
}

bool CEditClassController::NewMemberEnabled(bool classInfoPage, int selectedLevel) {
  return classInfoPage && selectedLevel >= 0;
}

// Level 0, the root, allows adding but not this: -1 enables neither group, 0 only the adding
// actions, 1 and deeper both.
bool CEditClassController::MemberActionEnabled(bool classInfoPage, int selectedLevel) {
  return classInfoPage && selectedLevel > 0;
}

}  // namespace TUML
