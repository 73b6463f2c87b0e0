#pragma once
#include <cstdint>

#include "ui/docking/ZelTreeView.h"

class TZelTreeListView_TV;

// A node of the tree list: the list text drawn in the second column, a
// further text kept with the node and never drawn, and the row's data (a
// pointer of the owner, kept pointer-sized).
class TZelTreeListView_TVNode : public TTreeNode {
 public:
  AnsiString GetListValue() const { return m_ListValue; }
  void SetListValue(const AnsiString& value) { m_ListValue = value; }
  AnsiString GetStrValue() const { return m_StrValue; }
  void SetStrValue(const AnsiString& value) { m_StrValue = value; }
  std::uintptr_t GetDwordValue() const { return m_DwordValue; }
  void SetDwordValue(std::uintptr_t value) { m_DwordValue = value; }

  // From a node of this class the platform's part and the three values;
  // from any other source what the platform's node takes.
  void Assign(TPersistent* Source) override;

 protected:
  friend class TZelTreeListView_TV;
  explicit TZelTreeListView_TVNode(TTreeNodes* AOwner) : TTreeNode(AOwner) {}

 private:
  AnsiString m_ListValue;
  AnsiString m_StrValue;
  std::uintptr_t m_DwordValue = 0;
};

// The tree inside the tree list. Its rows are as wide as the list's
// columns and it scrolls sideways by ScrollOffset, driven by the list's
// scroll bar: its positions, mouse events and row canvas included, are in
// that content's coordinates.
class TZelTreeListView_TV : public TZelTreeView {
 public:
  explicit TZelTreeListView_TV(TComponent* AOwner) : TZelTreeView(AOwner) {}

  // How far the rows are shifted to the left; at least 0.
  int GetScrollOffset() const { return m_ScrollOffset; }
  void SetScrollOffset(int offset);

 protected:
  TTreeNode* CreateNode() override;

 private:
  int m_ScrollOffset = 0;
};
