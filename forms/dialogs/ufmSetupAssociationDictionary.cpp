/*
 * Supplies the shared named-document form with the naming rules and captions for association
 * dictionaries; edtDicName is another pointer to the base's m_NameEdit, not a second control.
 */
#include "forms/dialogs/ufmSetupAssociationDictionary.h"

#include "forms/dialogs/SetupDocumentName.h"

TfrmSetupAssociationDictionary::TfrmSetupAssociationDictionary(TComponent* Owner, const TUML::CPrjDataID& id)
    : TfrmSetupNamedDocument(Owner, id, TUML::kAssociationDictionaryNaming,
                             {"TfrmSetupAssociationDictionary", "frmSetupAssociationDictionary",
                              "関連・ディクショナリの設定", 362, "関連・ディクショナリ名", "edtDicName"}),
      edtDicName(m_NameEdit) {}
