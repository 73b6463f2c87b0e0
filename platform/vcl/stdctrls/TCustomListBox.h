#pragma once
#include <memory>

#include "controls/TWinControl.h"
#include "stdctrls/ItemStrings.h"

class QListWidget;

namespace Stdctrls {

// A list of texts to choose from. OnClick fires when the user changes the
// selection; the program's changes fire nothing.
class TCustomListBox : public Controls::TWinControl {
 public:
  ~TCustomListBox() override;

  Classes::TStrings* GetItems() const { return m_Items.get(); }
  void SetItems(Classes::TStrings* items) { m_Items->Assign(items); }
  // -1 when none.
  int GetItemIndex() const;
  void SetItemIndex(int index);
  bool GetMultiSelect() const;
  void SetMultiSelect(bool multiSelect);
  bool GetSelected(int index) const;
  void SetSelected(int index, bool selected);
  int GetSelCount() const;
  bool GetSorted() const { return m_Items->GetSorted(); }
  void SetSorted(bool sorted) { m_Items->SetSorted(sorted); }
  int GetTopIndex() const;
  void SetTopIndex(int index);
  // The item at a client point; -1 when none (Existing) or the index an item
  // there would have.
  int ItemAtPos(const TPoint& Pos, bool Existing) const;
  TRect ItemRect(int Index) const;
  void Clear() { m_Items->Clear(); }

 protected:
  TCustomListBox(Classes::TComponent* AOwner, QListWidget* list);
  bool ClicksFromMouse() const override { return false; }
  void ColorChanged() override;
  QListWidget* List() const;

 private:
  std::unique_ptr<Vcl::TItemStrings<QListWidget>> m_Items;
  // Set while the program changes the selection.
  bool m_Programmatic = false;
};

// A list box.
class TListBox : public TCustomListBox {
 public:
  explicit TListBox(Classes::TComponent* AOwner);
};

}  // namespace Stdctrls

using Stdctrls::TCustomListBox;
using Stdctrls::TListBox;
