// The class dictionary window's life and its tree: built from the
// dictionary, kept in step by the change notifications, and what the other
// views read of its selection.
#include "forms/documents/FrmChildClassDictionary.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "SysUtils.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/file/SplitString.h"
#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawSerializeIF.h"
#include "forms/main/MouseCursor.h"
#include "forms/main/TreeNodeLookup.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/property/ZelPropertyDataList.h"

namespace {

// Shows one class dictionary of a project as a tree and keeps it in step with the model. LoadData
// rebuilds the whole tree and OnChangeModel applies a single change; both place classes through
// UpdateClass, which needs the global node to be there already. A class node owns a heap string
// with its model's object name, while package nodes and the global node carry none, and the image
// index tells the two kinds apart. The tree holds no model pointers: SelectedClassModel looks the
// model up by that name on each call, and the other views get their answers through it.
const char* const kClassDicGlobal = "ｸﾞﾛｰﾊﾞﾙ";

// A VCL tree node has a separate picture for its selected state; setting both keeps a class
// looking like a class when it is selected. The rest of the code reads the image index as the
// node's kind.
void SetClassDicImage(Comctrls::TTreeNode* node, int image) {
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
}

const char* const kClassDicSelectedModel = "TfrmChildClassDictionary::SelectedClassModel";

}  // namespace

// The order of the Build calls matters: the menus and tool bar bind the actions, and the tree
// takes the image list and a pop-up menu, so BuildControls comes last.
TfrmChildClassDictionary::TfrmChildClassDictionary(Classes::TComponent* Owner,
                                                   const TUML::CPrjDataNameID& dictionaryID)
    : CDgmInfo(Owner, TUML::CPrjDataID(dictionaryID, TUML::g_UmlClassDictionaryClassName)) {
  // As the VCL names the second and later instances of a designed form.
  AnsiString name = "frmChildClassDictionary";
  // Component names must be unique within one owner. If the plain name is taken, _1 is tried, then
  // _2, until one is free; without an owner the plain name is used.
  for (int n = 1; Owner && Owner->FindComponent(name); ++n)
    name = AnsiString("frmChildClassDictionary_") + Sysutils::IntToStr(n);
  SetName(name);
  SetCaption("クラス・ディクショナリ用ウィンドウ");
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(437);
  SetClientHeight(358);
  BuildActions();
  BuildImages();
  BuildMenus();
  BuildControls();
  SetMenu(mamClassDic);
  // Attached only after the Build calls, since FormCreate uses tlvMain at once and does the first
  // load.
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };
  OnClose = [this](System::TObject* sender, Forms::TCloseAction& action) { FormClose(sender, action); };
  SetFormStyle(Forms::fsMDIChild);
  SetWindowState(Forms::wsMaximized);
  // Replaces the general caption set above with project and dictionary name, such as
  // "Shop:Classes".
  SetCaption(_prjDataID.GetProjectName() + ":" + _prjDataID.GetDataName());
}

// The nodes, and the names they own, go while the window is whole.
TfrmChildClassDictionary::~TfrmChildClassDictionary() { BeforeDestruction(); }

TUML::CPrjDataNameID TfrmChildClassDictionary::DictionaryID() const {
  return TUML::CPrjDataNameID(_prjDataID.GetProjectName(), _prjDataID.GetDataName());
}

void TfrmChildClassDictionary::FormCreate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::FormCreate")
  tlvMain->SetHeaderString(0, "クラス階層");
  tlvMain->SetHeaderWidth(0, 300);
  tlvMain->SetHeaderString(1, "１行コメント");
  tlvMain->SetHeaderWidth(1, 400);
  // With stBoth the VCL sorts nodes as they are added and again when a text changes, so sibling
  // order does not follow the order in the dictionary.
  tlvMain->SetTV_SortType(Comctrls::stBoth);
  LoadData(true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::FormClose(System::TObject* Sender, Forms::TCloseAction& Action) {
  // An MDI child is only minimised by default when closed; caFree destroys the window instead.
  Action = Forms::caFree;
}

// The cast holds only while nothing but AnsiString pointers goes into a node's data, so new kinds
// of node data need a change here and in tlvMainTVDeletion.
const AnsiString* TfrmChildClassDictionary::ObjectNameOf(const TZelTreeListView& tree,
                                                         const Comctrls::TTreeNode* node) {
  return static_cast<const AnsiString*>(tree.GetListData(const_cast<Comctrls::TTreeNode*>(node)));
}

// Rebuilds the tree from nothing, then puts back the scroll position and, except at creation, the
// selection. Without a dictionary the tree is left with the global node alone, and that still
// counts as success.
bool TfrmChildClassDictionary::LoadData(bool atCreation) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::LoadData")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  Comctrls::TTreeNodes* nodes = tlvMain->GetItems();
  zel::bcb::CRedrawController<Comctrls::TTreeNodes*> redraw(nodes, false);
  const int topIndex = GetNodeIndex(tlvMain->TV->GetTopItem());
  Comctrls::TTreeNode* selected = tlvMain->GetSelected();
  // The name is copied because the string belongs to the node and is freed with it by the Clear
  // below.
  AnsiString selectedName;
  if (selected && selected->GetImageIndex() == kClassImage)
    if (const AnsiString* name = ObjectNameOf(*tlvMain, selected)) selectedName = *name;
  // Serves selections that have no object name, that is a package or the global node; -1 means
  // nothing was selected.
  const int selectedIndex = GetNodeIndex(selected);

  // Every old node goes here, each freeing its name through the deletion handler; the pointer in
  // selected must not be used after this.
  nodes->Clear();
  // Comes before the classes because UpdateClass searches for this caption and throws when it is
  // missing.
  SetClassDicImage(tlvMain->Add(nullptr, kClassDicGlobal, AnsiString()), kPackageImage);
  TUML::CUmlClassDictionary* dictionary = g_UmlApp->GetClassDictionaryByID(DictionaryID());
  if (!dictionary) return true;
  std::deque<AnsiString> names;
  dictionary->_items.GetNameList(names);
  for (const AnsiString& name : names) {
    const auto* model = dynamic_cast<const TUML::CUmlClassModel*>(dictionary->_items.Find(name));
    // A foreign item has no place in the tree: it is left out, not read.
    if (!model) {
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildClassDictionary::LoadData", "no class model: %s", name.c_str());
      continue;
    }
    UpdateClass(model);
  }

  const int count = nodes->GetCount();
  // A top index of -1 means the tree was empty before, so the view starts at the first node. An
  // index past the new end is dropped: 12 in a tree that now has 10 nodes sets no position.
  if (topIndex < 0) tlvMain->TV->SetTopItem(nodes->GetFirstNode());
  else if (topIndex < count) tlvMain->TV->SetTopItem(nodes->GetItem(topIndex));
  if (!atCreation) {
    // A class is found again by name because its index shifts when others come or go. If the name
    // is gone, nothing is selected; the old index is not tried.
    if (!selectedName.IsEmpty()) {
      if (Comctrls::TTreeNode* node = FindClassNode(selectedName)) tlvMain->SetSelected(node);
    } else if (selectedIndex >= 0 && selectedIndex < count) {
      SelectNodeByIndex(selectedIndex);
    }
  }
  ZEL_HANDLER_GUARD_END()
  return true;
}

// Finds or makes the path to the class and then the class node. A package name of "a::b" gives
// global, a, b, with the class under b. The class node may exist already, exist as a package of
// the same caption, or be new.
bool TfrmChildClassDictionary::UpdateClass(const TUML::CUmlClassModel* model) {
  std::vector<zelstr::CZelStr> segments;
  zel::SplitString(segments, zelstr::CZelStr(model->_packageName.c_str()), "::");
  Comctrls::TTreeNode* parent = FindNodeByText(tlvMain->GetItems(), kClassDicGlobal, false);
  if (!parent) {
    zel::PutLogEntry("ufmChildClassDictionary", __LINE__, "TfrmChildClassDictionary::UpdateClass",
                     "%s ノードが存在しない", kClassDicGlobal);
    throw std::logic_error("グローバルノードが存在しない");
  }
  for (const zelstr::CZelStr& segment : segments) {
    const AnsiString caption(segment.c_str());
    // Matches on caption alone, whatever the node's kind, so a class node can also be the parent
    // of a package segment with the same name.
    Comctrls::TTreeNode* next = FindChildNodeByText(parent, caption, false);
    if (!next) {
      next = tlvMain->AddChild(parent, caption, AnsiString());
      SetClassDicImage(next, kPackageImage);
      parent->Expand(false);
    }
    parent = next;
  }

  const AnsiString& comment = model->Comment()._comment;
  Comctrls::TTreeNode* node = FindChildNodeByText(parent, model->_className, false);
  if (node) {
    node->SetText(model->_className);
    tlvMain->SetListStr(node, comment);
    tlvMain->TV->Invalidate();
    // A node that is already a class keeps the string it owns; storing another would leak the
    // first. Only a package node goes on, to get its first name and become a class.
    if (node->GetImageIndex() != kPackageImage) return true;
    tlvMain->SetListData(node, new AnsiString(model->GetName()));
  } else {
    // Held by the unique_ptr until the node exists, so an exception in AddChildObject does not
    // leak it. After release the node owns the string.
    auto name = std::make_unique<AnsiString>(model->GetName());
    node = tlvMain->AddChildObject(parent, model->_className, name.get(), comment);
    name.release();
  }
  SetClassDicImage(node, kClassImage);
  parent->Expand(false);
  return true;
}

// Walks the whole tree in display order; packages are passed over because they have no name
// string. Null means the class is not shown.
Comctrls::TTreeNode* TfrmChildClassDictionary::FindClassNode(const AnsiString& objectName) const {
  for (Comctrls::TTreeNode* node = tlvMain->GetItems()->GetFirstNode(); node; node = node->GetNext()) {
    const AnsiString* name = ObjectNameOf(*tlvMain, node);
    if (name && *name == objectName) return node;
  }
  return nullptr;
}

// A node with children cannot go without taking them along, so it is turned back into a package;
// only a leaf is deleted. A null node counts as done.
bool TfrmChildClassDictionary::RemoveClassNode(Comctrls::TTreeNode* node) {
  if (!node) return true;
  if (tlvMain->GetSelected() == node) tlvMain->SetSelected(nullptr);
  if (!node->GetHasChildren()) {
    // The name is not freed here: deleting the node raises tlvMainTVDeletion, which does it.
    node->Delete();
    return true;
  }
  SetClassDicImage(node, kPackageImage);
  // This node survives, so no deletion event frees its name. The slot is then cleared so that the
  // string is not freed a second time later and FindClassNode no longer matches the node.
  delete ObjectNameOf(*tlvMain, node);
  tlvMain->SetListData(node, nullptr);
  // Set anew, the caption places the node among its siblings again.
  const AnsiString caption = node->GetText();
  node->SetText(AnsiString());
  node->SetText(caption);
  return true;
}

int TfrmChildClassDictionary::GetNodeIndex(const Comctrls::TTreeNode* node) const {
  return node ? node->GetAbsoluteIndex() : -1;
}

// Clamps to the last node: index 7 in a tree of 7 nodes selects 6. A negative index, or an empty
// tree, leaves the selection alone.
void TfrmChildClassDictionary::SelectNodeByIndex(int index) {
  Comctrls::TTreeNodes* nodes = tlvMain->GetItems();
  if (index >= nodes->GetCount()) index = nodes->GetCount() - 1;
  if (index < 0) return;
  tlvMain->SetSelected(nodes->GetItem(index));
}

void TfrmChildClassDictionary::OnChangeModel(const TUML::CPrjDataID& id, const AnsiString& objectName,
                                             bool deleted) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::OnChangeModel")
  if (id != _prjDataID) return;
  if (deleted) {
    Comctrls::TTreeNode* node = FindClassNode(objectName);
    if (!node) return;
    // Taken before the removal. When only this leaf goes, the node after it moves up into the same
    // index and becomes the selection; when the node stays as a package, it is selected itself.
    const int index = GetNodeIndex(node);
    Comctrls::TTreeNode* parent = node->GetParent();
    RemoveClassNode(node);
    // Empty packages go, up to the first node that still has children, is
    // a class or is the global node.
    while (parent && !parent->GetHasChildren()) {
      // Read before the Delete, after which parent is no longer valid. Removing the only class of
      // a::b thus deletes b, then a, and stops at the global node.
      Comctrls::TTreeNode* above = parent->GetParent();
      if (parent->GetText() == kClassDicGlobal || parent->GetImageIndex() != kPackageImage) break;
      parent->Delete();
      parent = above;
    }
    SelectNodeByIndex(index);
    return;
  }
  const TUML::CUmlClassModel* model = g_UmlApp->GetClassModel(DictionaryID(), objectName);
  // Sent after the model is stored, so this is never expected; the tree
  // stays as it is.
  if (!model) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildClassDictionary::OnChangeModel", "no class model: %s",
                     objectName.c_str());
    return;
  }
  Comctrls::TTreeNode* before = FindClassNode(objectName);
  // Noted before the update, because a renamed or moved class may end up in another node; the node
  // is looked up afresh afterwards. A change made from another window moves the selection here
  // only if this class was selected.
  const bool wasSelected = before && before == tlvMain->GetSelected();
  UpdateClass(model);
  const bool active = g_MainWindowServices && g_MainWindowServices->ActiveMDIChild() == this;
  if (active || wasSelected)
    if (Comctrls::TTreeNode* node = FindClassNode(objectName)) tlvMain->SetSelected(node);
  ZEL_HANDLER_GUARD_END()
}

// Asked by the idle enable rules and by every selection change, so its
// failures are logged, never shown: a box would come back with each of
// them.
TUML::CUmlClassModel* TfrmChildClassDictionary::SelectedClassModel() {
  Comctrls::TTreeNode* node = tlvMain->GetSelected();
  // These are ordinary selections without a class and return silently; the failures after this
  // point are logged.
  if (!node || node->GetLevel() == 0 || node->GetImageIndex() == kPackageImage) return nullptr;
  const AnsiString* name = ObjectNameOf(*tlvMain, node);
  if (!name) {
    zel::PutLogEntry(__FILE__, __LINE__, kClassDicSelectedModel, "%s", "ノードのデータが不正です。");
    return nullptr;
  }
  TUML::CUmlClassDictionary* dictionary = g_UmlApp->GetClassDictionaryByID(DictionaryID());
  if (!dictionary) {
    zel::PutLogEntry(__FILE__, __LINE__, kClassDicSelectedModel, "%s", "クラス・ディクショナリオブジェクトの取得に失敗。");
    return nullptr;
  }
  // The cast gives null both for a name the dictionary lacks and for an item of another type, so
  // one check covers the two.
  auto* model = dynamic_cast<TUML::CUmlClassModel*>(dictionary->_items.Find(*name));
  if (!model) FileLogger_PutLine("model name = %s", name->c_str());
  return model;
}

bool TfrmChildClassDictionary::GetSelectedPropertyList(TZelPropertyDataList& list) {
  TUML::CUmlClassModel* model = SelectedClassModel();
  if (!model) return false;
  const TUML::CDrawSerializeIF::TPropertyListHandle saved = static_cast<TUML::CDrawSerializeIF*>(model)->SaveInstance();
  if (!saved.Get()) return false;
  // Copies the contents out while the handle still holds them. On every false return the caller's
  // list is untouched.
  list = *saved.Get();
  return true;
}

bool TfrmChildClassDictionary::GetSelectedClassModel(TUML::CUmlClassModel& model) {
  const TUML::CUmlClassModel* selected = SelectedClassModel();
  if (!selected) return false;
  // Hands out a copy, so the caller's model stays usable when the dictionary later changes; it is
  // left as it was on false.
  model = *selected;
  return true;
}

void TfrmChildClassDictionary::tlvMainTVChange(System::TObject* Sender, Comctrls::TTreeNode* Node) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::tlvMainTVChange")
  const TUML::CUmlClassModel* model = SelectedClassModel();
  // Goes by the current selection and not by Node. An empty name is sent when no class is
  // selected, so the listeners hear of that too.
  g_UmlApp->GetUpdaters()->OnSelectedDicData(_prjDataID, model ? model->_className : AnsiString());
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::tlvMainTVContextPopup(System::TObject* Sender, const TPoint& MousePos,
                                                     bool& Handled) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::tlvMainTVContextPopup")
  Handled = true;
  Comctrls::TTreeNode* node = nullptr;
  // The VCL passes (-1, -1) when the menu was asked for from the keyboard; the selected node is
  // then used, as there is no mouse position to test.
  if (MousePos.x == -1 && MousePos.y == -1) {
    node = tlvMain->GetSelected();
  } else {
    node = tlvMain->TV->GetNodeAt(MousePos.x, MousePos.y);
    // A click on empty space gives a null node, which clears the selection and opens no menu.
    tlvMain->SetSelected(node);
  }
  if (node) {
    const TPoint at = tlvMain->TV->ClientToScreen(MousePos);
    pumClassesTree->Popup(at.x, at.y);
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::tlvMainTVDeletion(System::TObject* Sender, Comctrls::TTreeNode* Node, void*& pData) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::tlvMainTVDeletion")
  delete static_cast<AnsiString*>(pData);
  pData = nullptr;
  ZEL_HANDLER_GUARD_END()
}

Forms::TForm* CreateChildClassDictionary(Classes::TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID) {
  auto* form = new TfrmChildClassDictionary(Owner, dictionaryID);
  // Designed visible: the window shows itself, and loads, once it is built.
  form->Show();
  return form;
}
