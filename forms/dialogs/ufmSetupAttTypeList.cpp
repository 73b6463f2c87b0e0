/*
 * Supplies the shared named-document form with attribute type list naming and captions;
 * edtAttTypeListName points to the base's m_NameEdit.
 */
#include "forms/dialogs/ufmSetupAttTypeList.h"

#include "forms/dialogs/SetupDocumentName.h"

TfrmSetupAttTypeList::TfrmSetupAttTypeList(TComponent* Owner, const TUML::CPrjDataID& id)
    : TfrmSetupNamedDocument(Owner, id, TUML::kAttTypeListNaming,
                             {"TfrmSetupAttTypeList", "frmSetupAttTypeList", "属性タイプリストの設定", 338,
                              "属性タイプリスト名", "edtAttTypeListName"}),
      edtAttTypeListName(m_NameEdit) {}
