#pragma once
// The class dictionary window: one class dictionary of a project as a tree
// of its packages and classes, kept in step with the dictionary by the
// change notifications, publishing its selected class to the other views;
// its actions add, edit and delete class models through the class edit
// dialog, each change one step of the application's undo list.
#include "ActnList.h"
#include "ComCtrls.h"
#include "ImgList.h"
#include "Menus.h"
#include "forms/diagram/DgmInfo.h"

class TZelTreeListView;

namespace TUML {
class CPrjDataNameID;
class CUmlClassModel;
}  // namespace TUML

class TfrmChildClassDictionary : public CDgmInfo {
 public:
  TfrmChildClassDictionary(Classes::TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID);
  ~TfrmChildClassDictionary() override;

  // IDocumentWindow
  bool GetSelectedPropertyList(TZelPropertyDataList& list) override;
  bool GetSelectedClassModel(TUML::CUmlClassModel& model) override;
  void OnChangeModel(const TUML::CPrjDataID& id, const AnsiString& objectName, bool deleted) override;
  bool LoadData(bool atCreation) override;

  // The model behind the selected class node as the dictionary holds it
  // (valid until the dictionary changes); null for no selection, a package
  // or the global node, and, logged, when the model cannot be found.
  TUML::CUmlClassModel* SelectedClassModel();

  // Edits one class model of a dictionary through the class edit dialog;
  // an OK becomes one undo step. classModel is the stored model (never
  // null), read only.
  static void ShowEditWindow(Classes::TComponent* owner, TUML::CUmlClassModel* classModel,
                             const TUML::CPrjDataNameID& dictionaryId, bool bringWindowUp, bool namesChangeable);

  // The tree's node helpers.
  bool UpdateClass(const TUML::CUmlClassModel* model);
  Comctrls::TTreeNode* FindClassNode(const AnsiString& objectName) const;
  bool RemoveClassNode(Comctrls::TTreeNode* node);
  int GetNodeIndex(const Comctrls::TTreeNode* node) const;
  void SelectNodeByIndex(int index);

  // The image indexes of the tree's class nodes and of its package nodes
  // and global node.
  static constexpr int kClassImage = 1;
  static constexpr int kPackageImage = 2;

  // Components.
  TZelTreeListView* tlvMain = nullptr;
  Comctrls::TToolBar* tlbMain = nullptr;
  Imglist::TImageList* iglClassDictionary = nullptr;
  Menus::TMainMenu* mamClassDic = nullptr;
  Actnlist::TActionList* aclClassDic = nullptr;
  Actnlist::TAction* actNewClassModel = nullptr;
  Actnlist::TAction* actEditClassModel = nullptr;
  Actnlist::TAction* actDeleteClassModel = nullptr;
  Menus::TPopupMenu* pumClassesTree = nullptr;
  Menus::TPopupMenu* pumDummy = nullptr;

  // Handlers.
  void FormCreate(System::TObject* Sender);
  void FormClose(System::TObject* Sender, Forms::TCloseAction& Action);
  void tlvMainTVChange(System::TObject* Sender, Comctrls::TTreeNode* Node);
  void tlvMainTVContextPopup(System::TObject* Sender, const TPoint& MousePos, bool& Handled);
  void tlvMainTVDeletion(System::TObject* Sender, Comctrls::TTreeNode* Node, void*& pData);
  void tlvMainTVDblClick(System::TObject* Sender);
  void tlvMainTVKeyDown(System::TObject* Sender, Word& Key, Classes::TShiftState Shift);
  void actNewClassModelExecute(System::TObject* Sender);
  void actEditClassModelExecute(System::TObject* Sender);
  void actDeleteClassModelExecute(System::TObject* Sender);
  void actEditClassModelUpdate(System::TObject* Sender);

 private:
  // The form as designed.
  void BuildActions();
  void BuildImages();
  void BuildMenus();
  void BuildControls();
  TUML::CPrjDataNameID DictionaryID() const;
  // The node's object name; null for a node without one.
  static const AnsiString* ObjectNameOf(const TZelTreeListView& tree, const Comctrls::TTreeNode* node);
};

// A new class dictionary window for the dictionary, shown; it does not look
// for one already open.
Forms::TForm* CreateChildClassDictionary(Classes::TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID);
