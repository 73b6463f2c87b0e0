/*
 * Runs a small rename dialog for one document, which it knows by its id and kind rather than by
 * pointer. The constructor builds the controls from the look a derived form hands in, FormCreate
 * fills the edit with the current name, and btnOKClick looks the document up again, checks the
 * input and renames. A step that fails leaves the modal result unset, so the dialog stays open.
 */
#include "forms/dialogs/SetupNamedDocumentForm.h"

#include "Dialogs.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/InputCheckForm.h"
#include "forms/dialogs/SetupDocumentName.h"
#include "forms/dialogs/SetupFormParts.h"
#include "model/UmlObject.h"
#include "ui/property/GeneralPropertyManager.h"

TfrmSetupNamedDocument::TfrmSetupNamedDocument(TComponent* Owner, const TUML::CPrjDataID& id,
                                               const TUML::CDocumentNameKind& kind, const TLook& look)
    : TForm(Owner),
      m_ID(id),
      m_Kind(kind),
      m_CreateTrace(std::string(look.ClassName) + "::FormCreate"),
      m_OKTrace(std::string(look.ClassName) + "::btnOKClick"),
      m_CheckTrace(std::string(look.ClassName) + "::InputCheck") {
  TUML::SetUpSetupForm(*this, look.FormName, look.Caption, look.ClientWidth, 87);
  Label1 = TUML::PlaceLabel(this, this, "Label1", look.Label, 8, 10);
  // The width decides the layout: with a client width of 300 the edit is 284 wide and the buttons
  // start at 128.
  m_NameEdit = TUML::PlaceControl<TEdit>(this, this, look.EditName, 8, 26, look.ClientWidth - 16, 21);
  const TUML::TSetupButtons buttons = TUML::CreateSetupButtons(*this, look.ClientWidth - 172, 56);
  btnOK = buttons.ok;
  btnCancel = buttons.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The handlers reach the controls through this form's members.
TfrmSetupNamedDocument::~TfrmSetupNamedDocument() { BeforeDestruction(); }

void TfrmSetupNamedDocument::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN(m_CreateTrace.c_str())
  if (const TUML::CUmlObject* document = TUML::FindNamedDocument(TUML::SetupApp(), m_Kind, m_ID))
    m_NameEdit->SetText(document->GetName());
  else
    Dialogs::ShowMessage(m_Kind.LookupFailure);
  ZEL_HANDLER_GUARD_END()
}

// The lookup is repeated because FormCreate keeps no pointer and lets the dialog open even when it
// found nothing.
void TfrmSetupNamedDocument::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN(m_OKTrace.c_str())
  if (!TUML::FindNamedDocument(TUML::SetupApp(), m_Kind, m_ID)) {
    Dialogs::ShowMessage(m_Kind.LookupFailure);
    return;
  }
  CGeneralPropertyManager manager;
  if (!InputCheck(manager)) return;
  if (TUML::RenameNamedDocument(TUML::SetupApp(), m_Kind, m_ID, m_NameEdit->GetText())) SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}

bool TfrmSetupNamedDocument::InputCheck(CGeneralPropertyManager& manager) {
  // The one field is paired with the one place; the null page says that the edit lies on no tab
  // page.
  return TUML::DialogInputCheck(m_CheckTrace.c_str(), manager, *m_Kind.Check,
                                {TUML::DocumentNameField(TUML::SetupApp(), m_Kind, m_ID, m_NameEdit->GetText())},
                                {{nullptr, m_NameEdit}});
}
