#pragma once
#include <memory>

#include "controls/TWinControl.h"
#include "stdctrls/ItemStrings.h"
#include "stdctrls/StdCtrlsTypes.h"

class QComboBox;

namespace Stdctrls {

// A drop-down list, with an edit field unless its style is csDropDownList.
// OnChange and OnSelect fire for the user's changes only.
class TComboBox : public Controls::TWinControl {
 public:
  explicit TComboBox(Classes::TComponent* AOwner);
  ~TComboBox() override;

  Classes::TStrings* GetItems() const { return m_Items.get(); }
  void SetItems(Classes::TStrings* items) { m_Items->Assign(items); }
  // -1 when no item is chosen.
  int GetItemIndex() const;
  virtual void SetItemIndex(int index);
  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  TComboBoxStyle GetStyle() const { return m_Style; }
  void SetStyle(TComboBoxStyle style);
  int GetDropDownCount() const;
  void SetDropDownCount(int count);
  bool GetSorted() const { return m_Items->GetSorted(); }
  void SetSorted(bool sorted) { m_Items->SetSorted(sorted); }
  // The width of the drop-down list; never narrower than the control.
  int GetDroppedWidth() const;
  void SetDroppedWidth(int width);
  bool GetDroppedDown() const { return m_DroppedDown; }
  void SetDroppedDown(bool droppedDown);
  void Clear();
  // Selects the text of the edit field.
  void SelectAll();

  // The user typed in the field or chose an item.
  Classes::TNotifyEvent OnChange;
  // The user chose an item.
  Classes::TNotifyEvent OnSelect;
  Classes::TNotifyEvent OnDropDown;
  Classes::TNotifyEvent OnCloseUp;

 protected:
  // The user typed in the field or chose an item: fires OnChange.
  virtual void Change();
  QComboBox* Combo() const;

 private:
  friend class TComboBoxWidget;

  std::unique_ptr<Vcl::TItemStrings<QComboBox>> m_Items;
  TComboBoxStyle m_Style = csDropDown;
  bool m_DroppedDown = false;
};

}  // namespace Stdctrls

using Stdctrls::TComboBox;
