#pragma once
// The association dictionary window: one association dictionary of a
// project as a list, one row per association model, kept in step with the
// dictionary by the change notifications alone; its actions add a model,
// change one by double click and delete one, each change one step of the
// application's undo list.
#include "ActnList.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "forms/diagram/DgmInfo.h"

namespace TUML {
class CPrjDataNameID;
class CUmlAssociation;
}  // namespace TUML

class TfrmChildAssociationDictionary : public CDgmInfo {
 public:
  TfrmChildAssociationDictionary(Classes::TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID);
  // The rows, and the keys they own, go while the window is whole.
  ~TfrmChildAssociationDictionary() override;

  // IDocumentWindow
  void OnChangeModel(const TUML::CPrjDataID& id, const AnsiString& objectName, bool deleted) override;
  // Refills the list from the dictionary; the flag is not read.
  bool LoadData(bool atCreation) override;

  // Adds the model's row at the end, or refreshes the row of its key. When
  // the kind has no text the row keeps its key, caption and end, and the
  // error goes on.
  void UpdateAssociationItem(const TUML::CUmlAssociation* model);

  // Components.
  Comctrls::TToolBar* tlbMain = nullptr;
  Comctrls::TListView* lsvMain = nullptr;
  Menus::TMainMenu* mamAssociationDic = nullptr;
  Actnlist::TActionList* aclAssociationDic = nullptr;
  Actnlist::TAction* actNewAssociationModel = nullptr;
  Actnlist::TAction* actDeleteAssociationModel = nullptr;

  // Handlers.
  void FormCreate(System::TObject* Sender);
  void FormClose(System::TObject* Sender, Forms::TCloseAction& Action);
  void actNewAssociationModelExecute(System::TObject* Sender);
  void actDeleteAssociationModelExecute(System::TObject* Sender);
  void actDeleteAssociationModelUpdate(System::TObject* Sender);
  void lsvMainDblClick(System::TObject* Sender);
  void lsvMainDeletion(System::TObject* Sender, Comctrls::TListItem* Item);

 private:
  // The form as designed.
  void BuildActions();
  void BuildMenus();
  void BuildControls();
  TUML::CPrjDataNameID DictionaryID() const;
  // The model of the selected row as the dictionary holds it; the error
  // "内部エラー：関連・モデルが取得できませんでした" when there is none.
  TUML::CUmlAssociation& SelectedModel(const Comctrls::TListItem* row);
  // Where the dictionary holds the model: an undo puts it back there.
  int PlaceOf(const AnsiString& objectName);
};

// The row whose key is key; null when none.
Comctrls::TListItem* FindAssociationItem(Comctrls::TListItems* items, const AnsiString& key);

// A new association dictionary window for the dictionary, shown.
TfrmChildAssociationDictionary* CreateChildAssociationDictionary(Classes::TComponent* Owner,
                                                                 const TUML::CPrjDataNameID& dictionaryID);
