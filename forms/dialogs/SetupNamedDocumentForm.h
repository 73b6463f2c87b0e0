#pragma once
#include <string>

#include "Forms.h"
#include "StdCtrls.h"
#include "model/PrjDataID.h"

class CGeneralPropertyManager;

namespace TUML {
struct CDocumentNameKind;
}

// What the association dictionary and the attribute type list setup
// dialogs share: a name edit and OK, which renames the document through
// one step of history.
class TfrmSetupNamedDocument : public TForm {
 public:
  ~TfrmSetupNamedDocument() override;

  TLabel* Label1;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void btnOKClick(TObject* Sender);

 protected:
  // The form's class (for its traces), its name and caption, its client
  // width, the label's caption and the edit's name.
  struct TLook {
    const char* ClassName;
    const char* FormName;
    const char* Caption;
    int ClientWidth;
    const char* Label;
    const char* EditName;
  };
  TfrmSetupNamedDocument(TComponent* Owner, const TUML::CPrjDataID& id, const TUML::CDocumentNameKind& kind,
                         const TLook& look);

  TEdit* m_NameEdit;

 private:
  bool InputCheck(CGeneralPropertyManager& manager);

  const TUML::CPrjDataID m_ID;
  const TUML::CDocumentNameKind& m_Kind;
  // "<class>::FormCreate", "<class>::btnOKClick", "<class>::InputCheck".
  const std::string m_CreateTrace;
  const std::string m_OKTrace;
  const std::string m_CheckTrace;
};
