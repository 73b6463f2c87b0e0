/*
 * Checks dialog values by setting them in a property store loaded from a check file. The first
 * exception, from the store or from a field's own check, ends the run and becomes the refusal.
 */
#include "forms/dialogs/InputCheck.h"

#include <exception>

#include "base/string/ZelStr.h"
#include "ui/property/GeneralPropertyManager.h"

namespace TUML {

const CInputCheckDefinition kSetupAssociationDictionaryCheck{
    "InputCheck/SetupAssociationDictionary.xml", "関連・ディクショナリ", {"関連・ディクショナリ名"}};
const CInputCheckDefinition kSetupAttTypeListCheck{
    "InputCheck/SetupAttTypeList.xml", "属性タイプリスト", {"属性タイプリスト名"}};
const CInputCheckDefinition kSetupClassDictionaryCheck{
    "InputCheck/SetupClassDictionary.xml", "クラス・ディクショナリ", {"ディクショナリ名", "言語", "備考"}};
const CInputCheckDefinition kSetupDiagramCheck{
    "InputCheck/SetupDiagram.xml", "ダイアグラム共通", {"ダイアグラム名", "ダイアグラム縦", "ダイアグラム横", "DPI"}};

// Replaces what store held. A file that will not load returns LoadFailed with the path tried and
// an empty refusal.
CInputCheckResult RunInputCheck(CGeneralPropertyManager& store, const AnsiString& programFolder,
                                const CInputCheckDefinition& definition, const std::vector<CInputCheckField>& fields) {
  CInputCheckResult result;
  CFieldRefusal& current = result.Refusal;
  try {
    result.Path = programFolder + definition.File;
    if (!store.LoadFromFile(result.Path)) {
      result.Outcome = CInputCheckResult::LoadFailed;
      return result;
    }
    for (const CInputCheckField& field : fields) {
      // Number and caption are set before the value is tried, so the catch below knows the field:
      // a throw at the third one leaves Field at 2.
      ++current.Field;
      current.Item = field.Caption;
      store.SetValueStr(field.Value, definition.Group, field.Key, -1);
      if (field.OwnCheck) field.OwnCheck();
    }
    // Without this reset a passed check would still name its last field.
    current = CFieldRefusal();
    return result;
  } catch (const std::exception& e) {
    result.Outcome = CInputCheckResult::Refused;
    current.Reason = e.what();
    return result;
  }
}

AnsiString InputCheckMessage(const CFieldRefusal& refusal) {
  zelstr::CZelStr message;
  message.Format("「%s」で以下のエラー発生\n\n「%s」", refusal.Item.c_str(), refusal.Reason.c_str());
  return message;
}

}  // namespace TUML
