/*
 * Keeps a tree view in step with the classes of one project, by full rebuilds and by changes to
 * single nodes. A new tree, a new project or redraw switched on again leads to a rebuild, which
 * notes scroll position and selection, clears the tree, places the classes and restores both.
 * DoChangeModel places or removes one class and drops package branches left empty. The image index
 * tells the kinds apart, 0 for a class and 1 for a package; a class node can also hold the
 * children of a package with the same name.
 */
#include "forms/tools/uClassView.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/RedrawController.h"
#include "app/core/UmlApp.h"
#include "base/file/SplitString.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/TreeNodeLookup.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

namespace TUML {

const char* const kClassViewGlobalNode = "ｸﾞﾛｰﾊﾞﾙ";

namespace {

constexpr int kClassImage = 0;
constexpr int kPackageImage = 1;

// The image index is also the node's kind, so a change of image is a change of kind. The selected
// index follows it, so that selecting a node does not change its picture.
void SetImages(Comctrls::TTreeNode* node, int image) {
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
}

// The cast is unchecked and holds only for nodes that belong to a TZelTreeView.
TZelTreeNode* ZelNode(Comctrls::TTreeNode* node) { return static_cast<TZelTreeNode*>(node); }

// The sort by text once more over the whole tree.
void SortAgain(TZelTreeView* tree) {
  // Passing through stNone makes the return to stText a real change, so the nodes are sorted
  // again.
  tree->SetSortType(Comctrls::stNone);
  tree->SetSortType(Comctrls::stText);
}

// The first class node in tree order that stands for the object name.
Comctrls::TTreeNode* FindClassNodeOfImage(Comctrls::TTreeNodes* nodes, const AnsiString& objectName) {
  for (Comctrls::TTreeNode* node = nodes->GetFirstNode(); node; node = node->GetNext())
    if (node->GetImageIndex() == kClassImage && ZelNode(node)->GetStrValue() == objectName) return node;
  return nullptr;
}

}  // namespace

// Null gives false, and so does a class node that holds packages, because it shows the class
// image.
bool IsPackageNode(const Comctrls::TTreeNode* node) { return node && node->GetImageIndex() == kPackageImage; }

void CClassView::SetTreeView(TZelTreeView* tree) {
  if (tree == m_Tree) return;
  if (m_Tree) m_Tree->GetItems()->Clear();
  m_Tree = tree;
  UpdateAllClassesByPackageHierarchy(m_Tree);
}

// The tree has to be set first: the rebuild throws on a null tree, and by then the new name is
// already stored.
void CClassView::SetProjectName(const AnsiString& projectName) {
  if (projectName == m_ProjectName) return;
  m_ProjectName = projectName;
  UpdateAllClassesByPackageHierarchy(m_Tree);
}

void CClassView::SetRedraw(bool redraw) {
  if (redraw == m_Redraw) return;
  // Must be set before the rebuild, which returns at once while m_Redraw is false.
  m_Redraw = redraw;
  if (m_Redraw) UpdateAllClassesByPackageHierarchy(m_Tree);
}

void CClassView::Refresh() { UpdateAllClassesByPackageHierarchy(m_Tree); }

void CClassView::UpdateAllClassesByPackageHierarchy(TZelTreeView* tree) {
  ZEL_GUARD_BEGIN("CClassView::UpdateAllClassesByPackageHierarchy")
  if (!tree) {
    zel::PutLogEntry("uClassView.cpp", __LINE__, "CClassView::UpdateAllClassesByPackageHierarchy", "tv==NULL");
    throw std::invalid_argument("tv==NULL");
  }
  if (!m_Redraw) return;
  Comctrls::TTreeNodes* nodes = tree->GetItems();
  if (m_ProjectName.IsEmpty()) {
    nodes->Clear();
    return;
  }
  zel::bcb::CRedrawController<Comctrls::TTreeNodes*> redraw(nodes, false);
  const Comctrls::TTreeNode* top = tree->GetTopItem();
  // Clear deletes the nodes, so places are kept as absolute indexes, with -1 for none. A selected
  // class is kept by object name instead, which still finds it after the rows have shifted.
  const int topIndex = top ? top->GetAbsoluteIndex() : -1;
  Comctrls::TTreeNode* selected = tree->GetSelected();
  const AnsiString selectedClass =
      selected && selected->GetImageIndex() == kClassImage ? ZelNode(selected)->GetStrValue() : AnsiString();
  const int selectedIndex = selected ? selected->GetAbsoluteIndex() : -1;

  nodes->Clear();
  // The global node has to be there before the first class is placed, since PackageNode starts
  // from it and throws without it.
  SetImages(nodes->AddChild(nullptr, kClassViewGlobalNode), kPackageImage);
  // The models of the class list, each the one its object name finds, in
  // one pass over the dictionaries; a package's node, once found, is kept
  // for the next class.
  std::vector<CUmlClassModel*> models;
  g_UmlApp->GetClassModels(CPrjDataNameID(m_ProjectName, AnsiString()), &models);
  TContainers containers;
  for (const CUmlClassModel* model : models)
    PlaceClass(model->_packageName, model->_className, model->GetName(), tree, &containers);
  // Expand(false) opens one level only, so each node with children gets its own call.
  for (Comctrls::TTreeNode* node = nodes->GetFirstNode(); node; node = node->GetNext())
    if (node->GetHasChildren()) node->Expand(false);
  SortAgain(tree);

  const int count = nodes->GetCount();
  // An index past the new end is dropped: with 30 nodes left, an old top index of 35 sets nothing,
  // while 12 takes whichever node now stands at 12.
  if (topIndex == -1 && count > 0)
    tree->SetTopItem(nodes->GetFirstNode());
  else if (topIndex >= 0 && topIndex < count)
    tree->SetTopItem(nodes->GetItem(topIndex));
  if (!selectedClass.IsEmpty())
    tree->SetSelected(FindClassNodeOfImage(nodes, selectedClass));
  else if (selectedIndex >= 0 && selectedIndex < count)
    tree->SetSelected(nodes->GetItem(selectedIndex));
  ZEL_RETHROW_GUARD_END()
}

void CClassView::UpdateClassByPackageHierarchy(const CUmlClassModel& model, TZelTreeView* tree) {
  PlaceClass(model._packageName, model._className, model.GetName(), tree, nullptr);
}

// Walks down from the global node one segment at a time: for "A::B" it finds or makes A, then B
// under A, and returns B.
Comctrls::TTreeNode* CClassView::PackageNode(const AnsiString& packageName, Comctrls::TTreeNodes* nodes, bool expand) {
  std::vector<zelstr::CZelStr> segments;
  zel::SplitString(segments, zelstr::CZelStr(packageName.c_str(), packageName.Length()), "::");
  Comctrls::TTreeNode* global = FindNodeByText(nodes, kClassViewGlobalNode, false);
  if (!global) {
    zel::PutLogEntry("uClassView.cpp", __LINE__, "CClassView::UpdateClassByPackageHierarchy", "%s ノードが存在しない",
                     kClassViewGlobalNode);
    throw std::logic_error("グローバルノードが存在しない");
  }
  Comctrls::TTreeNode* container = global;
  for (const zelstr::CZelStr& segment : segments) {
    const AnsiString text(segment.c_str(), segment.Length());
    // The search goes by text alone, so a class node of that name is used as the container too and
    // no second node appears beside it.
    Comctrls::TTreeNode* next = FindChildNodeByText(container, text, false);
    if (!next) {
      next = nodes->AddChild(container, text);
      SetImages(next, kPackageImage);
      // Opened only after the child is in, since a node without children has nothing to open.
      if (expand) container->Expand(false);
    }
    container = next;
  }
  return container;
}

void CClassView::PlaceClass(const AnsiString& packageName, const AnsiString& className, const AnsiString& objectName,
                            TZelTreeView* tree, TContainers* containers) {
  Comctrls::TTreeNodes* nodes = tree->GetItems();
  Comctrls::TTreeNode* container = nullptr;
  if (containers) {
    // The reference finds or makes the map slot in one lookup. A new slot starts as null, which
    // marks a package not yet looked up; PackageNode does not touch the map, so the reference
    // stays valid.
    Comctrls::TTreeNode*& known = (*containers)[std::string(packageName.c_str(), packageName.Length())];
    if (!known) known = PackageNode(packageName, nodes, false);
    container = known;
  } else {
    container = PackageNode(packageName, nodes, true);
  }
  // A full build opens every branch at its end: the same tree, and Qt adds
  // rows to closed branches faster.
  const bool expand = !containers;
  Comctrls::TTreeNode* node = FindChildNodeByText(container, className, false);
  if (node) {
    node->SetText(className);
    // A package node with the class's name becomes the class node and keeps its children: with
    // package "A::B" in the tree, class B of package A takes over node B.
    if (node->GetImageIndex() == kPackageImage) {
      ZelNode(node)->SetStrValue(objectName);
      SetImages(node, kClassImage);
      if (expand) container->Expand(false);
    }
  } else {
    node = nodes->AddChild(container, className);
    ZelNode(node)->SetStrValue(objectName);
    SetImages(node, kClassImage);
    if (expand) container->Expand(false);
  }
  if (!containers) SortAgain(tree);
}

void CClassView::DoChangeModel(const CPrjDataID& dictionary, const AnsiString& objectName, bool deleted) {
  ZEL_GUARD_BEGIN("CClassView::DoChangeModel")
  if (dictionary.GetDataType() != "CUmlClassDictionary") return;
  if (dictionary.GetProjectName() != m_ProjectName) return;
  if (!m_Redraw || !m_Tree) return;
  if (!deleted) {
    const CUmlClassModel* model =
        g_UmlApp->GetClassModel(CPrjDataNameID(dictionary.GetProjectName(), dictionary.GetDataName()), objectName);
    // Only a notice about a dictionary the project lacks names no model.
    if (!model) {
      zel::PutLogEntry("uClassView.cpp", __LINE__, "CClassView::DoChangeModel",
                       "モデルが取得できない dataName=%s, modelName=%s", dictionary.GetDataName().c_str(),
                       objectName.c_str());
      return;
    }
    UpdateClassByPackageHierarchy(*model, m_Tree);
    return;
  }
  TZelTreeNode* node = FindClassNode(objectName, m_Tree);
  if (!node) return;
  // Read before the removal, which may delete the node.
  Comctrls::TTreeNode* parent = node->GetParent();
  RemoveClassNode(node, m_Tree);
  // Climbs while parents are empty packages: if "A::B" held only the deleted class, B goes, then A
  // if nothing else is in it, and the global node stays. A parent with the class image stays as
  // well. Where the node itself was kept as a package, its parent still has a child and the loop
  // ends at once.
  while (parent && !parent->GetHasChildren() && parent->GetText() != kClassViewGlobalNode &&
         parent->GetImageIndex() == kPackageImage) {
    Comctrls::TTreeNode* up = parent->GetParent();
    parent->Delete();
    parent = up;
  }
  ZEL_RETHROW_GUARD_END()
}

TZelTreeNode* CClassView::FindClassNode(const AnsiString& objectName, TZelTreeView* tree) {
  for (Comctrls::TTreeNode* node = tree->GetItems()->GetFirstNode(); node; node = node->GetNext())
    if (ZelNode(node)->GetStrValue() == objectName) return ZelNode(node);
  return nullptr;
}

bool CClassView::RemoveClassNode(TZelTreeNode* node, TZelTreeView* tree) {
  if (!node) return true;
  // Cleared before the node can be deleted, so the selection does not point to a deleted node.
  if (tree->GetSelected() == node) tree->SetSelected(nullptr);
  if (!node->GetHasChildren()) {
    node->Delete();
    return true;
  }
  // Shared with a package: the package stays, shown and sorted anew.
  SetImages(node, kPackageImage);
  // Without an object name, FindClassNode no longer finds this node for the removed class.
  node->SetStrValue(AnsiString());
  const AnsiString text = node->GetText();
  node->SetText(AnsiString());
  node->SetText(text);
  return true;
}

void CClassView::OnDeletion(System::TObject* Sender, Comctrls::TTreeNode*) {
  if (!dynamic_cast<TZelTreeView*>(Sender)) return;
  ZEL_GUARD_BEGIN("CClassView::OnDeletion")
  ZEL_HANDLER_GUARD_END()
}

}  // namespace TUML
