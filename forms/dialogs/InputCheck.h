#pragma once
#include <functional>
#include <vector>

#include "forms/dialogs/FieldRefusal.h"
#include "system/AnsiString.h"

class CGeneralPropertyManager;

namespace TUML {

// A definition of the setup dialogs' input check: a property data file in
// the program folder (with the schema it names), the group the dialog
// checks in it and the keys in checking order.
struct CInputCheckDefinition {
  const char* File;
  const char* Group;
  std::vector<const char*> Keys;
};

extern const CInputCheckDefinition kSetupAssociationDictionaryCheck;
extern const CInputCheckDefinition kSetupAttTypeListCheck;
extern const CInputCheckDefinition kSetupClassDictionaryCheck;
extern const CInputCheckDefinition kSetupDiagramCheck;

// One field as the dialog offers it: the caption the user knows it by, the
// key, the text as the dialog prepared it (trimmed, with a suffix, ...)
// and a check of the dialog's own that follows the store's (may be empty;
// it refuses by throwing std::runtime_error with its reason).
struct CInputCheckField {
  AnsiString Caption;
  AnsiString Key;
  AnsiString Value;
  std::function<void()> OwnCheck;
};

struct CInputCheckResult {
  enum TOutcome { Passed, LoadFailed, Refused };
  TOutcome Outcome = Passed;
  // The definition's full path.
  AnsiString Path;
  // For Refused: the field's index in the list, its caption and the reason;
  // field -1 and no caption when nothing was reached yet.
  CFieldRefusal Refusal;
};

// Loads the definition anew into store and offers each field's value to it
// in order, stopping at the first refusal. Standard exceptions are
// refusals; anything else is left to the caller's guard.
CInputCheckResult RunInputCheck(CGeneralPropertyManager& store, const AnsiString& programFolder,
                                const CInputCheckDefinition& definition, const std::vector<CInputCheckField>& fields);

// "「%s」で以下のエラー発生\n\n「%s」" with the caption and the reason.
AnsiString InputCheckMessage(const CFieldRefusal& refusal);

}  // namespace TUML
