/*
 * Builds the choice of class names for one end of an association and turns the dialog's input into
 * an accepted association. The end names are joined as package::class and written over what the
 * grid restored. The caller's object is assigned only after the dictionary check has passed.
 * Refusals come partly as exceptions and partly as a returned text, so a caller has to handle
 * both.
 */
#include "forms/dialogs/EditAssociationRules.h"

#include <stdexcept>

#include "app/core/IProjectData.h"
#include "forms/dialogs/SelectClassRules.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"

namespace TUML {

std::deque<AnsiString> AssociationClassNames(IProjectData& data, const AnsiString& projectName,
                                             const AnsiString& packageText, bool entrySelected) {
  return ClassNames(data, CPrjDataNameID(projectName, AnsiString()), entrySelected ? &packageText : nullptr);
}

AnsiString CheckEditedAssociation(IProjectData& data, const CPrjDataNameID& dictionaryID, bool alwaysCheckName,
                                  const AnsiString& originalName, const TZelPropertyDataList& edited,
                                  const CAssociationEndTexts& ends, CUmlAssociation& accepted) {
  CUmlAssociation association;
  if (!association.RestoreInstance(&edited))
    throw std::runtime_error("プロパティエディタの内容を復元できませんでした");
  association._objectName[0] = ends.startPackage + "::" + ends.startClass;
  association.UpdateObjectName();
  if (ends.startClass.IsEmpty()) throw std::runtime_error("開始クラス・モデルのクラス名が未入力です");
  association._objectName[1] = ends.endPackage + "::" + ends.endClass;
  association.UpdateObjectName();
  if (ends.endClass.IsEmpty()) throw std::runtime_error("終了クラス・モデルのクラス名が未入力です");

  const CUmlAssociationDictionary* dictionary = data.GetAssociationDictionary(dictionaryID);
  if (!dictionary) return "ディクショナリの取得に失敗";
  const AnsiString name = association.GetName();
  // An unchanged name skips the lookup, because the edited association's own entry in the
  // dictionary would otherwise count as a clash.
  if ((alwaysCheckName || name != originalName) && dictionary->_items.IsExists(name))
    return "既に同名の関連・モデルが存在します。";
  accepted = association;
  return AnsiString();
}

}  // namespace TUML
