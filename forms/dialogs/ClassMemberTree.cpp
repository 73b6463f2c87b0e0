/*
 * Shows a class model as a tree of visibility groups and leads from its nodes back to the model's
 * members. A refill notes the class in a record behind the tree's Tag, remembers the expansion and
 * the selected position, then clears and rebuilds all nodes. NodeDataInit stamps each member node
 * with its list index and kind, which FindMemberNode searches for. Those indexes hold only while
 * the model's lists stay unchanged, so an edit has to be followed by a refill.
 */
#include "forms/dialogs/ClassMemberTree.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "app/core/EditClassTreeViewData.h"
#include "app/core/RedrawController.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "comctrls/TTreeNodes.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

namespace TUML {

namespace {

constexpr char kMemberTreeUnit[] = "ufmEditClass";
constexpr int kMemberGroupCount = 4;
// Runs parallel to kMemberGroupSigns. "package" must stay last, because MemberGroupOf falls back
// on the last group.
const char* const kMemberGroupTexts[kMemberGroupCount] = {"public", "protected", "private", "package"};
const char* const kMemberGroupSigns[kMemberGroupCount] = {"+", "#", "-", "~"};
// Group k uses image 3 + k, so "private" at 2 gets image 5.
constexpr int kFirstMemberGroupImage = 3;
constexpr int kMemberImages[] = {0, 1, 2};

// One set for every tree of the run: collapsing a group in one tree carries
// over to the next refill of any tree.
std::array<bool, kMemberGroupCount> g_memberGroupExpanded{true, true, true, true};

// The group of a sign: the three exact signs, everything else "package".
int MemberGroupOf(const AnsiString& sign) {
  // Stops short of the last group: "~" is not compared, it ends there like any unknown sign.
  for (int i = 0; i < kMemberGroupCount - 1; ++i)
    if (sign == kMemberGroupSigns[i]) return i;
  return kMemberGroupCount - 1;
}

template <class TMember, class TText>
void AddMemberNodes(const std::deque<TMember>& members, int kind, TTreeNode* const (&groups)[kMemberGroupCount],
                    TTreeNodes& nodes, TText text) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    TTreeNode* node = nodes.AddChild(groups[MemberGroupOf(members[i]._visibility)], text(members[i]));
    node->SetImageIndex(kMemberImages[kind]);
    // The same image as above, so that a node keeps its icon while selected.
    node->SetSelectedIndex(kMemberImages[kind]);
    // i counts in the model's list, not within the group. If method 0 is public and method 1
    // private, the sole private node carries 1.
    NodeDataInit(node, static_cast<int>(i), kind);
  }
}

}  // namespace

CEditClassTreeViewData* GetEditClassTreeViewData(TZelTreeView* tree) {
  if (!tree) return nullptr;
  // The Tag holds the record's address as an integer and the tree does not free it, so
  // DeleteEditClassTreeViewData has to be called.
  auto* data = reinterpret_cast<CEditClassTreeViewData*>(tree->GetTag());
  if (!data) {
    data = new CEditClassTreeViewData;
    tree->SetTag(reinterpret_cast<std::intptr_t>(data));
  }
  return data;
}

void DeleteEditClassTreeViewData(TZelTreeView* tree) {
  if (!tree || !tree->GetTag()) return;
  delete reinterpret_cast<CEditClassTreeViewData*>(tree->GetTag());
  // With the Tag at 0 a second call does nothing, and the next request creates a fresh record.
  tree->SetTag(0);
}

void NodeDataInit(TTreeNode* node, int id, int nodeType) {
  if (!node) return;
  auto* zelNode = dynamic_cast<TZelTreeNode*>(node);
  if (!zelNode) {
    zel::PutLogEntry(kMemberTreeUnit, __LINE__, "NodeDataInit", "TZelTreeNodeに変換できなかった(id=%d, nodeType=%d)",
                     id, nodeType);
    throw std::runtime_error("TZelTreeNodeに変換できなかった");
  }
  zelNode->SetIntValue(id);
  // Only the low eight bits are kept. Kinds 0 to 2 pass unchanged, but -1 would be stored as 255
  // and FindMemberNode would not find it.
  zelNode->SetDwordValue(static_cast<std::uint8_t>(nodeType));
}

void ShowClassModelTree(const CUmlClassModel& model, TZelTreeView* tree, const AnsiString& sPrjName,
                        const AnsiString& sObjID, const AnsiString& sDgmName, const AnsiString& sDgmType) {
  // The tree must not be null, since the record is used without a test.
  CEditClassTreeViewData* data = GetEditClassTreeViewData(tree);
  data->PrjName = sPrjName;
  data->DataType = sDgmType;
  data->DataName = sDgmName;
  data->ObjID = sObjID;

  TTreeNodes& nodes = *tree->GetItems();
  zel::bcb::CRedrawController<TTreeNodes*> redraw(&nodes, false);
  // Read before Clear destroys the nodes. A position is kept because a pointer would be left
  // dangling.
  const TTreeNode* selected = tree->GetSelected();
  const int selectedIndex = selected ? selected->GetAbsoluteIndex() : -1;
  // By position, not by text: a group without children keeps its flag.
  TTreeNode* old = nodes.GetFirstNode();
  for (int k = 0; old && k < kMemberGroupCount; ++k, old = old->getNextSibling())
    if (old->GetHasChildren()) g_memberGroupExpanded[static_cast<std::size_t>(k)] = old->GetExpanded();
  nodes.Clear();

  TTreeNode* groups[kMemberGroupCount];
  // All four groups are made even when empty, so that the next refill can match them to their
  // flags by position.
  for (int k = 0; k < kMemberGroupCount; ++k) {
    groups[k] = nodes.Add(nullptr, kMemberGroupTexts[k]);
    groups[k]->SetImageIndex(kFirstMemberGroupImage + k);
    groups[k]->SetSelectedIndex(kFirstMemberGroupImage + k);
  }
  // The order of these calls is the order within each group: typedefs, then methods, then
  // attributes.
  AddMemberNodes(model._typedefs, mkTypedef, groups, nodes, GetTypedefNodeText);
  AddMemberNodes(model._methods, mkMethod, groups, nodes, GetMethodNodeText);
  AddMemberNodes(model._attributes, mkAttribute, groups, nodes, GetAttributeNodeText);
  // Done after the members are in, since a node without children cannot be expanded.
  for (int k = 0; k < kMemberGroupCount; ++k)
    groups[k]->SetExpanded(g_memberGroupExpanded[static_cast<std::size_t>(k)]);

  TTreeNode* select = groups[0];
  // After the last of 10 nodes (index 9) was deleted, 9 remain and the selection moves to index 8.
  // The four groups keep the count above zero.
  if (selectedIndex >= 0) select = nodes.GetItem(std::min(selectedIndex, nodes.GetCount() - 1));
  tree->SetSelected(select);
  select->MakeVisible();
}

void ClearClassModelTree(TZelTreeView* tree) {
  // The expansion is not noted here, so the next fill uses the flags saved by the last refill.
  tree->GetItems()->Clear();
  CEditClassTreeViewData* data = GetEditClassTreeViewData(tree);
  data->PrjName = AnsiString();
  data->ObjID = AnsiString();
  data->DataName = AnsiString();
  data->DataType = AnsiString();
}

TZelTreeNode* FindMemberNode(TZelTreeView* tree, int id, int nodeType) {
  const TTreeNodes& nodes = *tree->GetItems();
  for (int i = 0; i < nodes.GetCount(); ++i) {
    auto* node = dynamic_cast<TZelTreeNode*>(nodes.GetItem(i));
    // The level test keeps groups out: they are never stamped, and their values could pass for a
    // member's.
    if (node && node->GetLevel() > 0 && node->GetIntValue() == id &&
        node->GetDwordValue() == static_cast<std::uint32_t>(nodeType))
      return node;
  }
  return nullptr;
}

AnsiString GetAccessType(TZelTreeView* tree, const AnsiString& defaultSign) {
  AnsiString sign = defaultSign;
  ZEL_GUARD_BEGIN("TfrmEditClass::GetAccessType")
  const TTreeNode* node = tree->GetSelected();
  if (!node) return defaultSign;
  while (node->GetParent()) node = node->GetParent();
  // The group decides, not the member's own sign: a member with an unknown sign sits under
  // "package" and gives "~".
  for (int k = 0; k < kMemberGroupCount; ++k)
    if (node->GetText() == kMemberGroupTexts[k]) sign = kMemberGroupSigns[k];
  ZEL_RETHROW_GUARD_END()
  return sign;
}

AnsiString GetMethodNodeText(const CUmlClassModelMethod& method) {
  AnsiString args;
  for (std::size_t i = 0; i < method._args.size(); ++i) {
    const CUmlClassModelMethodArg& arg = method._args[i];
    if (i > 0) args += " , ";
    args += arg._type + " " + arg._name;
    if (!arg._initValue.IsEmpty()) args += " = " + arg._initValue;
  }
  // Without arguments two blanks stand between the parentheses, as in "Run (  ) : void".
  return method._name + " ( " + args + " ) : " + method._retType;
}

AnsiString GetAttributeNodeText(const CUmlClassModelAttribute& attribute) {
  return attribute._name + " : " + attribute._type;
}

AnsiString GetTypedefNodeText(const CUmlClassModelTypedef& typedefModel) {
  return typedefModel._oldType + " : " + typedefModel._newType;
}

}  // namespace TUML
