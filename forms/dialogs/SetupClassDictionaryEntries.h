#pragma once
// The class dictionary setup dialog's values: what it shows of a
// dictionary, the input check's fields, the entries its lists take and the
// command pair of OK.
#include <deque>
#include <vector>

#include "forms/dialogs/InputCheck.h"

namespace TUML {

class CPrjDataID;
class CUmlApp;
class CUmlClassDictionary;

// The language list's items, in their order; the first stands for none.
extern const char* const kDictionaryLanguages[7];

// The item the language selects: the one whose text equals it, letter
// case aside; the first ("未設定") when none does.
int DictionaryLanguageIndex(const AnsiString& language);

struct CClassDictionarySetupEntries {
  AnsiString Name;
  AnsiString Language;
  AnsiString Note;
  std::deque<AnsiString> InputList;
  std::deque<AnsiString> IncludeList;
};

// The dictionary, or null when it is not found or no class dictionary.
CUmlClassDictionary* FindSetupClassDictionary(CUmlApp& app, const CPrjDataID& dictionary);

// False when the dictionary is not found.
bool ReadClassDictionarySetup(CUmlApp& app, const CPrjDataID& dictionary, CClassDictionarySetupEntries& shown);

// Name (with the taken-name check), language and note, in checking order.
std::vector<CInputCheckField> ClassDictionaryCheckFields(CUmlApp& app, const CPrjDataID& dictionary,
                                                         const CClassDictionarySetupEntries& typed);

// The message refusing entries for a list: an entry holding a control
// character would make the dictionary's next load refuse the file whole.
// Empty when every entry may be added.
AnsiString ListEntriesRefusal(const std::vector<AnsiString>& entries);

// What OK does once the check passed: name and lists as typed, language
// and note as the check stored them, and the dictionary's current values,
// as one step of history. True when the step was recorded.
bool ApplyClassDictionarySetup(CUmlApp& app, const CPrjDataID& dictionary, const CClassDictionarySetupEntries& typed,
                               const CGeneralPropertyManager& checked);

}  // namespace TUML
