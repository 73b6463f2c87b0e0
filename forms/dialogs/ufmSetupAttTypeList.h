#pragma once
#include "forms/dialogs/SetupNamedDocumentForm.h"

// The modal dialog "属性タイプリストの設定": the name of an attribute type
// list.
class TfrmSetupAttTypeList : public TfrmSetupNamedDocument {
 public:
  TfrmSetupAttTypeList(TComponent* Owner, const TUML::CPrjDataID& id);

  TEdit* edtAttTypeListName;
};
