#pragma once
#include <cstdint>

#include "ComCtrls.h"

class TZelTreeView;

// A node of TZelTreeView: besides the platform's caption, images and data
// pointer, a text, an integer and a 32-bit value for the tree's owner (the
// class trees keep a member's index and the kind of node in them).
class TZelTreeNode : public TTreeNode {
 public:
  AnsiString GetStrValue() const { return m_StrValue; }
  void SetStrValue(const AnsiString& value) { m_StrValue = value; }
  int GetIntValue() const { return m_IntValue; }
  void SetIntValue(int value) { m_IntValue = value; }
  std::uint32_t GetDwordValue() const { return m_DwordValue; }
  void SetDwordValue(std::uint32_t value) { m_DwordValue = value; }

  // From a TZelTreeNode the platform's part and the three values; from
  // another node the platform's part only; else EConvertError.
  void Assign(TPersistent* Source) override;
  // Into a TZelTreeNode as its Assign from this node.
  void AssignTo(TPersistent* Dest) override;

 protected:
  friend class TZelTreeView;
  explicit TZelTreeNode(TTreeNodes* AOwner) : TTreeNode(AOwner) {}

 private:
  AnsiString m_StrValue;
  int m_IntValue = 0;
  std::uint32_t m_DwordValue = 0;
};

// The platform tree whose every node is a TZelTreeNode. The tree's widget
// keeps its items when the window holding it docks or floats, so the values
// need no saving across that.
class TZelTreeView : public TTreeView {
 public:
  explicit TZelTreeView(TComponent* AOwner) : TTreeView(AOwner) {}

 protected:
  TTreeNode* CreateNode() override;
  // The platform's step inside the rethrowing guard: a deletion handler's
  // exception is logged and passed on.
  void Delete(TTreeNode* Node) override;
};
