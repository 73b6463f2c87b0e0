/*
 * Carries a class dictionary's settings from the model to the setup dialog and back.
 * ReadClassDictionarySetup fills the entries, ClassDictionaryCheckFields turns the typed ones into
 * fields for the input check, and ApplyClassDictionarySetup builds a forward and a reverse command
 * list from them. The check has to run before the apply step, which takes language and note from
 * the checked values.
 */
#include "forms/dialogs/SetupClassDictionaryEntries.h"

#include <stdexcept>

#include "SysUtils.h"
#include "app/commands/AppCommandDicInfo.h"
#include "app/core/UmlApp.h"
#include "base/string/ZelStr.h"
#include "forms/dialogs/SetupCommandPair.h"
#include "forms/dialogs/SetupNameCheck.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassDictionary.h"
#include "ui/property/GeneralPropertyManager.h"

namespace TUML {

// The size is repeated as the loop bound in DictionaryLanguageIndex, so a new language changes
// both, along with the declaration.
const char* const kDictionaryLanguages[7] = {"未設定", "C++", "C", "Java", "IDL", "C#", "PHP"};

// "java" gives 3, while a text not in the list gives 0, the same index as the unset entry.
int DictionaryLanguageIndex(const AnsiString& language) {
  for (int i = 0; i < 7; ++i)
    if (AnsiCompareText(language, kDictionaryLanguages[i]) == 0) return i;
  return 0;
}

CUmlClassDictionary* FindSetupClassDictionary(CUmlApp& app, const CPrjDataID& dictionary) {
  return dynamic_cast<CUmlClassDictionary*>(app.ProjectData(dictionary));
}

bool ReadClassDictionarySetup(CUmlApp& app, const CPrjDataID& dictionary, CClassDictionarySetupEntries& shown) {
  const CUmlClassDictionary* found = FindSetupClassDictionary(app, dictionary);
  // On failure shown keeps what it held, as nothing has been assigned yet.
  if (!found) return false;
  shown.Name = found->GetName();
  shown.Language = found->_language;
  shown.Note = found->_note;
  shown.InputList = found->_inputList;
  shown.IncludeList = found->_includeList;
  return true;
}

std::vector<CInputCheckField> ClassDictionaryCheckFields(CUmlApp& app, const CPrjDataID& dictionary,
                                                         const CClassDictionarySetupEntries& typed) {
  // Trimmed here and again in ApplyClassDictionarySetup, so that the name checked is the name
  // stored.
  const AnsiString name = Trim(typed.Name);
  return {{"ディクショナリ名", "ディクショナリ名", name,
           TakenNameCheck(app, dictionary, name, "既に同名のディクショナリが存在します")},
          {"言語", "言語", typed.Language, nullptr},
          {"備考", "備考", typed.Note, nullptr}};
}

AnsiString ListEntriesRefusal(const std::vector<AnsiString>& entries) {
  for (const AnsiString& entry : entries) {
    // The first offending entry ends the search, so the message names one path even when several
    // are bad.
    if (!CUmlClassDictionary::HasControlCharacter(entry)) continue;
    zelstr::CZelStr message;
    message.Format("パスに制御文字が含まれています(%s)", entry.c_str());
    return message.c_str();
  }
  return AnsiString();
}

bool ApplyClassDictionarySetup(CUmlApp& app, const CPrjDataID& dictionary, const CClassDictionarySetupEntries& typed,
                               const CGeneralPropertyManager& checked) {
  const CUmlClassDictionary* current = FindSetupClassDictionary(app, dictionary);
  if (!current) throw std::logic_error("ApplyClassDictionarySetup: no dictionary");
  const char* const group = kSetupClassDictionaryCheck.Group;
  const AnsiString name = Trim(typed.Name);
  const CPrjDataNameID oldID(dictionary.GetProjectName(), dictionary.GetDataName());
  const CPrjDataNameID newID(dictionary.GetProjectName(), name);
  CAppCommandListClassDicInfo forward;
  // The rename comes first and the later steps address the dictionary by its new name. Going from
  // A to B, the list renames A to B and then sets language, note and lists on B.
  forward.AppendSetDiagramName(oldID, name);
  forward.AppendSetDicLanguage(newID, checked.ValueStr(group, "言語", -1));
  forward.AppendSetDicNote(newID, checked.ValueStr(group, "備考", -1));
  forward.AppendSetDicInputList(newID, typed.InputList);
  forward.AppendSetDicIncludeList(newID, typed.IncludeList);
  // Back to the old name first: the other steps find the dictionary by it.
  CAppCommandListClassDicInfo reverse;
  reverse.AppendSetDiagramName(newID, dictionary.GetDataName());
  // The current values are copied into the reverse list before forward runs, because afterwards
  // the dictionary would already hold the new ones.
  reverse.AppendSetDicLanguage(oldID, current->_language);
  reverse.AppendSetDicNote(oldID, current->_note);
  reverse.AppendSetDicInputList(oldID, current->_inputList);
  reverse.AppendSetDicIncludeList(oldID, current->_includeList);
  return ExecuteCommandPair(forward, reverse, app.UndoRedoList());
}

}  // namespace TUML
