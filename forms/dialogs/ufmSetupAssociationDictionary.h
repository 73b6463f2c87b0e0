#pragma once
#include "forms/dialogs/SetupNamedDocumentForm.h"

// The modal dialog "関連・ディクショナリの設定": the name of an association
// dictionary.
class TfrmSetupAssociationDictionary : public TfrmSetupNamedDocument {
 public:
  TfrmSetupAssociationDictionary(TComponent* Owner, const TUML::CPrjDataID& id);

  TEdit* edtDicName;
};
