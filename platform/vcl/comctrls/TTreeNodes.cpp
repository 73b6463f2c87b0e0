#include "comctrls/TTreeNodes.h"

#include <QtWidgets/QTreeWidget>

#include "classes/ClassesErrors.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeView.h"

namespace Comctrls {

TTreeNodes::TTreeNodes(TTreeView* owner) : m_Owner(owner) {}

TTreeNodes::~TTreeNodes() { Clear(); }

int TTreeNodes::GetCount() const {
  int count = 0;
  for (const TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++count;
  return count;
}

TTreeNode* TTreeNodes::GetItem(int index) const {
  TTreeNode* node = index >= 0 ? GetFirstNode() : nullptr;
  for (int i = 0; node && i < index; ++i) node = node->GetNext();
  if (!node) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return node;
}

TTreeNode* TTreeNodes::AddNode(TTreeNode* parent, int index, const AnsiString& S, void* Ptr) {
  auto* node = new TTreeNode(this);
  node->SetText(S);
  node->SetData(Ptr);
  node->Attach(parent, index);
  return node;
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const AnsiString& S) { return AddObject(Sibling, S, nullptr); }

TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  TTreeNode* parent = Sibling ? Sibling->GetParent() : nullptr;
  return AddNode(parent, parent ? parent->GetCount() : static_cast<int>(m_Roots.size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const AnsiString& S) {
  return AddObjectFirst(Sibling, S, nullptr);
}

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  return AddNode(Sibling ? Sibling->GetParent() : nullptr, 0, S, Ptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const AnsiString& S) { return AddChildObject(Parent, S, nullptr); }

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const AnsiString& S, void* Ptr) {
  return AddNode(Parent, Parent ? Parent->GetCount() : static_cast<int>(m_Roots.size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const AnsiString& S) {
  return AddChildObjectFirst(Parent, S, nullptr);
}

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* Parent, const AnsiString& S, void* Ptr) {
  return AddNode(Parent, 0, S, Ptr);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const AnsiString& S) { return InsertObject(Sibling, S, nullptr); }

TTreeNode* TTreeNodes::InsertObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  if (!Sibling) return AddObject(nullptr, S, Ptr);
  return AddNode(Sibling->GetParent(), Sibling->GetIndex(), S, Ptr);
}

void TTreeNodes::Delete(TTreeNode* Node) { delete Node; }

void TTreeNodes::Clear() {
  while (!m_Roots.empty()) delete m_Roots.back();
}

void TTreeNodes::BeginUpdate() {
  if (m_UpdateCount++ == 0 && m_Owner->Tree()) m_Owner->Tree()->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
  if (m_UpdateCount > 0 && --m_UpdateCount == 0 && m_Owner->Tree()) m_Owner->Tree()->setUpdatesEnabled(true);
}

}  // namespace Comctrls
