/*
 * Mirrors the active diagram in a two-level tree, with kind nodes at the top and object nodes
 * named by ID beneath them. OnRefresh clears and rebuilds everything, while the notifications
 * about one object look its node up by ID, create it through AddObject if absent and move it to
 * the index that GetIndexOfKind counts. Those notifications do nothing when there is no tree or
 * when they concern a document other than the active one. Selection goes through SelectNode, which
 * silences the tree's OnChange, so that selecting from code is not taken for a click by the user.
 */
#include "app/core/ObjectViewUpdater.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/IObjectView.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/regex/CommFuncBCB.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TTreeView.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawActivity.h"
#include "drawing/shapes/DrawActor.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawClassObject.h"
#include "drawing/shapes/DrawDecision.h"
#include "drawing/shapes/DrawEnd.h"
#include "drawing/shapes/DrawLine.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"
#include "drawing/shapes/DrawRecvSig.h"
#include "drawing/shapes/DrawSendSig.h"
#include "drawing/shapes/DrawService.h"
#include "drawing/shapes/DrawStart.h"
#include "drawing/shapes/DrawSwimlane.h"
#include "drawing/shapes/DrawSyncBarH.h"
#include "drawing/shapes/DrawSyncBarV.h"
#include "drawing/shapes/DrawTextArea.h"
#include "forms/TForm.h"
#include "forms/main/TreeNodeLookup.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

constexpr char kObjectViewUnit[] = "uUpdaters";

// The kind an object is listed under; objects that tell none are "その他".
struct TObjectKind {
  bool known = false;
  AnsiString name = "その他";
  // An image index of -1 leaves the node without an image.
  int code = -1;
};

TObjectKind KindOf(const CDrawObject* object) {
  TObjectKind kind;
  // The cast yields null for a shape without IObjectView, and for a null object too; the defaults
  // above then stand.
  if (const auto* view = dynamic_cast<const IObjectView*>(object)) {
    kind.known = true;
    kind.name = view->GetKindName();
    kind.code = view->GetKind();
  }
  return kind;
}

// The code takes no part in the comparison, since the tree finds a kind's node by its name.
bool SameKind(const TObjectKind& a, const TObjectKind& b) { return a.known == b.known && a.name == b.name; }

// Builds a throwaway shape just to ask for its kind, so a listed shape needs a default
// constructor.
template <class Shape>
TObjectKind KindOfDefault() {
  const Shape shape;
  return KindOf(&shape);
}

// The kinds every refresh lists, in their order, as default shapes tell them.
const std::vector<TObjectKind>& ListedKinds() {
  // Built on the first call and kept, so the nineteen shapes are constructed once and not at every
  // refresh.
  static const std::vector<TObjectKind> kinds = {
      KindOfDefault<CDrawMemo>(),     KindOfDefault<CDrawActor>(),       KindOfDefault<CDrawActorBox>(),
      KindOfDefault<CDrawService>(),  KindOfDefault<CDrawClass>(),       KindOfDefault<CDrawPackage>(),
      KindOfDefault<CDrawActivity>(), KindOfDefault<CDrawClassObject>(), KindOfDefault<CDrawDecision>(),
      KindOfDefault<CDrawStart>(),    KindOfDefault<CDrawEnd>(),         KindOfDefault<CDrawRecvSig>(),
      KindOfDefault<CDrawSendSig>(),  KindOfDefault<CDrawSyncBarH>(),    KindOfDefault<CDrawSyncBarV>(),
      KindOfDefault<CDrawCnctLine>(), KindOfDefault<CDrawTextArea>(),    KindOfDefault<CDrawSwimlane>(),
      KindOfDefault<CDrawLine>(),
  };
  return kinds;
}

// Null without main window services or without an object view; callers take that as nothing to do.
TTreeView* Tree() { return g_MainWindowServices ? g_MainWindowServices->ObjectView() : nullptr; }

// The active MDI child's document window; null when none is active.
IDocumentWindow* ActiveWindow() {
  return g_MainWindowServices ? dynamic_cast<IDocumentWindow*>(g_MainWindowServices->ActiveMDIChild()) : nullptr;
}

// The active window when it is a diagram window; otherwise null, and with
// complain set a window that shows no diagram is logged.
TZelUmlScreen* ActiveScreen(const char* function, bool complain) {
  // Tells "no window at all" from "a window without a screen", as only the second is worth a log
  // entry.
  const bool active = g_MainWindowServices && g_MainWindowServices->ActiveMDIChild();
  IDocumentWindow* window = ActiveWindow();
  TZelUmlScreen* screen = window ? window->GetScreen() : nullptr;
  if (active && !screen && complain)
    zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "MDI子ウィンドウの基本クラスへのキャストに失敗");
  return screen;
}

// Throws when the ID is unknown, so callers use the result unchecked.
CDrawObject* FindOnScreen(TZelUmlScreen& screen, const AnsiString& objectID, const char* function) {
  CDrawObject* object = screen.FindDrawObject(objectID);
  if (object) return object;
  zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "描画オブジェクトの取得に失敗(%s)", objectID.c_str());
  throw std::runtime_error("描画オブジェクトの取得に失敗");
}

// The object's node moved to where its screen order puts it. A document
// put back whole (an undo) is announced object by object after its screen
// was loaded, so objects behind this one may have no node yet: the node goes
// no further than its siblings reach, and the refresh that follows the
// announcement orders them all.
void PlaceNode(TZelUmlScreen* screen, CDrawObject* object, TTreeNode* node) {
  // If four objects of the kind lie behind this one but GetSiblingNodeCount returns 3, min(4, 3 -
  // 1) puts the node at index 2, the last place there is.
  const int index = ObjectViewUpdater::GetIndexOfKind(screen, object);
  zel::bcb::ChangeNodeIndex(node, std::min(index, zel::bcb::GetSiblingNodeCount(node) - 1));
}

[[noreturn]] void ThrowNull(const char* function, const char* what) {
  zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "%s", what);
  throw std::invalid_argument(what);
}

}  // namespace

bool ObjectViewUpdater::IsTarget(const CPrjID& project) { return IsTargetByMDIChild(project); }

bool ObjectViewUpdater::IsTarget(const CPrjDataID& document) { return IsTargetByMDIChild(document); }

void ObjectViewUpdater::OnRefresh() {
  TTreeView* tree = Tree();
  if (!tree) return;
  TTreeNodes* nodes = tree->GetItems();
  const TTreeNode* top = tree->GetTopItem();
  // Every node is about to be destroyed, so the scroll position is remembered as a number; -1
  // means there was no top node.
  const int topIndex = top ? top->GetAbsoluteIndex() : -1;
  nodes->BeginUpdate();
  try {
    // Deselecting before Clear keeps OnChange from running for nodes that are being destroyed.
    SelectNode(tree, nullptr);
    nodes->Clear();
    TZelUmlScreen* screen = ActiveScreen("ObjectViewUpdater::OnRefresh", false);
    if (screen) {
      // Each kind gets its node even when the diagram has no such object. This fixes the order of
      // the top level, and AddObject later finds these nodes instead of appending its own.
      for (const TObjectKind& kind : ListedKinds()) {
        TTreeNode* node = nodes->Add(nullptr, kind.name);
        node->SetImageIndex(kind.code);
        node->SetSelectedIndex(kind.code);
      }
      CDrawObject* selected = screen->GetSelected();
      const AnsiString selectedID = selected ? selected->ID() : AnsiString();
      // Back to front: index 0 is the front-most object, listed last.
      for (int i = screen->GetDrawObjectCount() - 1; i >= 0; --i) {
        CDrawObject* object = screen->GetDrawObject(i);
        // AddObject appends, so this direction gives each node the index GetIndexOfKind would
        // return. With a class at 0, a memo at 1 and a class at 2, the class at 2 is added first
        // as child 0, and the one at 0 becomes child 1.
        TTreeNode* node = AddObject(tree, object);
        if (!selectedID.IsEmpty() && object->ID() == selectedID) SelectNode(tree, node);
      }
      // The whole tree: object nodes have no children, and expanding one
      // would only lay the tree out again, once per object.
      for (TTreeNode* node = nodes->GetFirstNode(); node; node = node->getNextSibling())
        if (node->GetHasChildren()) node->Expand(false);
    }
  } catch (...) {
    // Begin and end calls are counted, so a missed end would leave the tree frozen after an
    // exception.
    nodes->EndUpdate();
    throw;
  }
  nodes->EndUpdate();
  // The rebuilt tree may be shorter, in which case the old position is dropped. Showing the
  // selected node comes last, so it wins over the restored scroll position.
  if (topIndex != -1 && topIndex < nodes->GetCount()) tree->SetTopItem(nodes->GetItem(topIndex));
  if (TTreeNode* node = tree->GetSelected()) node->MakeVisible();
}

// Needs a matching EndUpdate. The calls nest, so OnRefresh with its own pair may run in between.
void ObjectViewUpdater::BeginUpdate() {
  if (TTreeView* tree = Tree()) tree->GetItems()->BeginUpdate();
}

void ObjectViewUpdater::EndUpdate() {
  if (TTreeView* tree = Tree()) tree->GetItems()->EndUpdate();
}

void ObjectViewUpdater::OnAddProjectData(const CPrjDataID& document) {
  if (IsTarget(document)) OnRefresh();
}

void ObjectViewUpdater::OnUpdateProjectData(const CPrjDataID& document) {
  if (IsTarget(document)) OnRefresh();
}

void ObjectViewUpdater::OnDeleteProjectData(const CPrjDataID& document) {
  if (IsTarget(document)) OnRefresh();
}

void ObjectViewUpdater::OnActiveDgmWnd(const CPrjDataID& document) {
  if (IsTarget(document)) OnRefresh();
}

// IsTarget asks which window is active now. The tree is therefore emptied only while the
// deactivated document still counts as active; once another has taken over, its nodes stay.
void ObjectViewUpdater::OnDeactiveDgmWnd(const CPrjDataID& document) {
  TTreeView* tree = Tree();
  if (!tree || !IsTarget(document)) return;
  SelectNode(tree, nullptr);
  tree->GetItems()->Clear();
}

void ObjectViewUpdater::OnAddDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  // An addition needs no code of its own, because the update creates a node that is missing.
  if (IsTarget(diagram)) OnUpdateDgmData(diagram, objectID);
}

void ObjectViewUpdater::OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  const char* function = "ObjectViewUpdater::OnUpdateDgmData";
  TTreeView* tree = Tree();
  if (!tree || !IsTarget(diagram)) return;
  TZelUmlScreen* screen = ActiveScreen(function, true);
  if (!screen) return;
  // The object has to be on the screen before it is announced. An unknown ID throws here, before
  // the tree is touched.
  CDrawObject* object = FindOnScreen(*screen, objectID, function);
  TTreeNode* node = m_Nodes.Find(tree->GetItems(), objectID);
  if (!node) node = AddObject(tree, object);
  // An existing node keeps its text, the ID it was found by; only its place among its siblings is
  // brought up to date.
  PlaceNode(screen, object, node);
}

void ObjectViewUpdater::OnDeleteDgmData(const CPrjDataID& diagram, AnsiString objectID) {
  TTreeView* tree = Tree();
  if (!tree || !IsTarget(diagram)) return;
  TTreeNode* node = m_Nodes.Find(tree->GetItems(), objectID);
  // A missing node is logged and not thrown, since there is nothing left to remove.
  if (!node) {
    zel::PutLogEntry(kObjectViewUnit, __LINE__, "ObjectViewUpdater::OnDeleteDgmData", "ノードの取得に失敗(%s)",
                     objectID.c_str());
    return;
  }
  // Deleting the selected node would move the selection through OnChange.
  if (node->GetSelected()) SelectNode(tree, nullptr);
  node->Delete();
}

// The announced ID is ignored: the handler reads the whole selection back from the application,
// because one ID cannot tell whether other objects are selected too.
void ObjectViewUpdater::OnSelectedDgmData(const CPrjDataID& diagram, AnsiString) {
  const char* function = "ObjectViewUpdater::OnSelectedDgmData";
  TTreeView* tree = Tree();
  if (!tree || !IsTarget(diagram)) return;
  TZelUmlScreen* screen = ActiveScreen(function, false);
  if (!screen) return;
  std::deque<AnsiString> selected;
  if (!g_UmlApp || !g_UmlApp->SelectedUMLObjectList(diagram, &selected)) {
    zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "選択中オブジェクトの一覧取得に失敗");
    throw std::runtime_error("選択中オブジェクトの一覧取得に失敗");
  }
  // The tree shows a single selection, so with no object or several selected this stays null and
  // the tree's selection is cleared.
  TTreeNode* node = nullptr;
  if (selected.size() == 1) {
    node = m_Nodes.Find(tree->GetItems(), selected.front());
    if (!node) {
      // A selected object may have no node yet; it gets one here, put in its proper place before
      // it is selected.
      CDrawObject* object = FindOnScreen(*screen, selected.front(), function);
      node = AddObject(tree, object);
      PlaceNode(screen, object, node);
    }
  }
  SelectNode(tree, node);
}

void ObjectViewUpdater::OnCloseQuery(bool*) {}

TTreeNode* ObjectViewUpdater::AddObject(TTreeView* tree, CDrawObject* object) {
  const char* function = "ObjectViewUpdater::AddObject";
  if (!tree) ThrowNull(function, "trv==NULL");
  if (!object) ThrowNull(function, "obj==NULL");
  const TObjectKind kind = KindOf(object);
  TTreeNodes* nodes = tree->GetItems();
  TTreeNode* kindNode = FindNodeByText(nodes, kind.name, false);
  if (!kindNode) {
    kindNode = nodes->Add(nullptr, kind.name);
    kindNode->SetImageIndex(kind.code);
    kindNode->SetSelectedIndex(kind.code);
  }
  // The node goes last. A caller that does not add in screen order has to call PlaceNode
  // afterwards.
  TTreeNode* node = nodes->AddChild(kindNode, object->ID());
  node->SetImageIndex(-1);
  node->SetSelectedIndex(-1);
  return node;
}

void ObjectViewUpdater::SelectNode(TTreeView* tree, TTreeNode* node) {
  if (!tree) ThrowNull("ObjectViewUpdater::SelectNode", "trv==NULL");
  TTVChangedEvent handler = std::move(tree->OnChange);
  // A moved-from handler need not be empty, so it is cleared outright. It is put back on both
  // paths below, or a throwing SetSelected would leave the tree deaf to the user's own selections.
  tree->OnChange = nullptr;
  try {
    tree->SetSelected(node);
  } catch (...) {
    tree->OnChange = std::move(handler);
    throw;
  }
  tree->OnChange = std::move(handler);
}

int ObjectViewUpdater::GetIndexOfKind(TZelUmlScreen* screen, CDrawObject* object) {
  const char* function = "ObjectViewUpdater::GetIndexOfKind";
  if (!screen) ThrowNull(function, "ums==NULL");
  if (!object) ThrowNull(function, "obj==NULL");
  // A negative position means the object is not on this screen, which is treated as the caller's
  // mistake.
  const int z = screen->GetDrawObjectZOrder(object);
  if (z < 0) {
    zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "%s が成立 : %s", "i<0",
                     "指定した描画オブジェクトはUMLスクリーンに存在しない");
    throw std::invalid_argument("指定した描画オブジェクトはUMLスクリーンに存在しない");
  }
  const TObjectKind kind = KindOf(object);
  // A kind belongs to the drawing class: each class's kind is compared
  // once, so that counting stays cheap on a large screen; neighbours are
  // often of one class, so the class met last is tried first.
  std::vector<std::pair<const std::type_info*, bool>> classes;
  const std::type_info* lastType = nullptr;
  bool lastSame = false;
  int count = 0;
  // Behind the object: the higher indexes, as index 0 is the front-most.
  const int objectCount = screen->GetDrawObjectCount();
  // For a class at 0 followed by a memo, a class and a class, the loop visits 1 to 3 and counts
  // two. The object itself is left out, so the backmost of its kind gets 0.
  for (int i = z + 1; i < objectCount; ++i) {
    const CDrawObject* below = screen->GetDrawObject(i);
    if (!below) {
      zel::PutLogEntry(kObjectViewUnit, __LINE__, function, "%s が成立 : %s", "wkObj==NULL", "描画オブジェクトの取得に失敗");
      throw std::runtime_error("描画オブジェクトの取得に失敗");
    }
    // Dereferencing makes typeid report the actual drawing class; a null pointer would throw
    // std::bad_typeid here, hence the check above.
    const std::type_info* type = &typeid(*below);
    if (type != lastType) {
      auto known = std::find_if(classes.begin(), classes.end(), [&type](const auto& entry) { return entry.first == type; });
      // Inserting may move the vector's storage, so the iterator it returns replaces the old one.
      if (known == classes.end()) known = classes.insert(classes.end(), {type, SameKind(KindOf(below), kind)});
      lastType = type;
      lastSame = known->second;
    }
    if (lastSame) ++count;
  }
  return count;
}

}  // namespace TUML
