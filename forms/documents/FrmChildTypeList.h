#pragma once
// The attribute type list window: the types of one type list of a project
// as a table sorted by the column the user chose, three fields to add or
// update a type and an action to delete the selected ones, each edit one
// step of the application's undo list. The application object keeps the
// rows up to date through ITypeListWindow while its commands run.
#include "ActnList.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "app/core/ITypeListWindow.h"
#include "forms/diagram/DgmInfo.h"

namespace TUML {
class CPrjDataNameID;
class CUmlAttType;
}  // namespace TUML

class TfrmChildTypeList : public CDgmInfo, public TUML::ITypeListWindow {
 public:
  TfrmChildTypeList(Classes::TComponent* Owner, const TUML::CPrjDataNameID& id);
  ~TfrmChildTypeList() override;

  // IDocumentWindow: appends the rows of the list's types; the flag is not
  // read.
  bool LoadData(bool atCreation) override;

  // Appends the type's row, then sorts; nothing for null.
  void AddTypeItem(const TUML::CUmlAttType* type);
  // Refreshes the row of the type's name or appends one, then sorts;
  // nothing for null.
  void UpdateTypeItem(const TUML::CUmlAttType* type);
  // The first row from the top whose caption is typeName exactly; -1 for none.
  int FindTypeItem(const AnsiString& typeName) const;

  // ITypeListWindow
  void UpdateTypeItem(const TUML::CUmlAttType& type) override { UpdateTypeItem(&type); }
  int TypeRowCount() override;
  AnsiString TypeRowCaption(int row) override;
  bool TypeRowSelected(int row) override;
  void DeleteTypeRow(int row) override;
  void AlphaSortTypeRows() override;

  // Components.
  Comctrls::TToolBar* ToolBar1 = nullptr;
  Comctrls::TToolButton* ToolButton1 = nullptr;
  Comctrls::TToolButton* ToolButton2 = nullptr;
  Extctrls::TPanel* pnlTypeViewTop = nullptr;
  Stdctrls::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  Stdctrls::TEdit* edtTypeName = nullptr;
  Stdctrls::TEdit* edtImpTypeName = nullptr;
  Stdctrls::TEdit* edtComment = nullptr;
  Comctrls::TListView* lsvTypeList = nullptr;
  Actnlist::TActionList* aclChildTypeList = nullptr;
  Actnlist::TAction* actAddOrUpdate = nullptr;
  Actnlist::TAction* actDelete = nullptr;
  Imglist::TImageList* iglChildTypeList = nullptr;
  Menus::TMainMenu* mamTypeList = nullptr;
  Menus::TMenuItem *mitTypeList = nullptr, *N1 = nullptr, *D1 = nullptr, *N2 = nullptr, *O1 = nullptr;

  // Handlers.
  void FormCreate(System::TObject* Sender);
  void FormClose(System::TObject* Sender, Forms::TCloseAction& Action);
  void actAddOrUpdateUpdate(System::TObject* Sender);
  void actAddOrUpdateExecute(System::TObject* Sender);
  void actDeleteUpdate(System::TObject* Sender);
  // The clipboard's cut calls it too, with actDelete as sender.
  void actDeleteExecute(System::TObject* Sender);
  void lsvTypeListDblClick(System::TObject* Sender);
  void lsvTypeListCompare(System::TObject* Sender, Comctrls::TListItem* Item1, Comctrls::TListItem* Item2, int Data,
                          int& Compare);
  void lsvTypeListColumnClick(System::TObject* Sender, Comctrls::TListColumn* Column);

 private:
  // The form as designed.
  void BuildActions();
  void BuildControls();
  void BuildMenus();
  TUML::CPrjDataNameID TypeListID() const;
  void SetRowTexts(Comctrls::TListItem* item, const TUML::CUmlAttType& type);

  signed char m_iSortColumn = 0;
  bool m_bSortDescending = false;
};

// A new type list window for the list, shown.
TfrmChildTypeList* CreateChildTypeList(Classes::TComponent* Owner, const TUML::CPrjDataNameID& id);
