#pragma once
// The modal dialog that edits one class model of a class dictionary: its
// fields in a property grid on the page "一般", its operations, attributes
// and typedefs in the member tree on the page "ｸﾗｽ情報". It works on copies
// and runs no command: after mrOk the caller reads m_resultModel.
#include "ActnList.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "forms/dialogs/EditClassController.h"
#include "forms/dialogs/GridFocus.h"

class TfrmEditClassMethod;
class TZelPropertyEdit;
class TZelTreeView;

namespace Classes {
class TStringList;
}

class TfrmEditClass : public TForm, public TUML::CEditClassController {
 public:
  TfrmEditClass(TComponent* Owner, const TUML::CUmlClassModel& model, const TUML::CPrjDataNameID& dictionaryID,
                bool alwaysCheckName, bool namesChangeable);
  ~TfrmEditClass() override;

  TToolBar* ToolBar1;
  TPageControl* pgcEditClass;
  TTabSheet* tbsGeneral;
  TTabSheet* tbsClassInfo;
  TZelPropertyEdit* preEditClass;
  TZelTreeView* trvEditClass;
  TPanel* pnlBottom;
  TButton* btnOK;
  TButton* btnCancel;
  TActionList* aclMain;
  TAction* actNewMethod;
  TAction* actNewAttribute;
  TAction* actNewTypedef;
  TAction* actModify;
  TAction* actDelete;
  TAction* actClone;
  TAction* actUp;
  TAction* actDown;
  TPopupMenu* pumEditClass;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void btnOKClick(TObject* Sender);
  void actNewMethodExecute(TObject* Sender);
  void actNewAttributeExecute(TObject* Sender);
  void actNewTypedefExecute(TObject* Sender);
  void actModifyExecute(TObject* Sender);
  void actUpExecute(TObject* Sender);
  void actDownExecute(TObject* Sender);
  void actDeleteExecute(TObject* Sender);
  void actCloneExecute(TObject* Sender);
  void OnUpdateEditClassSelectedNode(TObject* Sender);
  void OnUpdateEditClassSelectedChildNode(TObject* Sender);
  void trvEditClassDblClick(TObject* Sender);
  void preEditClassQueryComboBoxItemList(const TObject* Sender, int iCol, int iRow, Classes::TStringList* ItemList,
                                         int type);
  void preEditClassCellDataChangQuery(TObject* Sender, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter);
  void pumEditClassPopup(TObject* Sender);

 private:
  TGridRowFocus m_firstRow{1};
  void BuildActions();
  void BuildControls();
  // A new member of the kind through the member dialog.
  void AddMember(int kind);
  // The member the selected node stands for; false when no member node is selected.
  bool SelectedMember(TUML::CMemberRef& member) const;
  // The tree rebuilt from the working copy, naming the class by its starting name.
  void Refill();
  void Select(const TUML::CMemberRef& member);
  bool ClassInfoPage() const;
  int SelectedLevel() const;
};
