#pragma once
#include <functional>
#include <memory>

#include "controls/TWinControl.h"
#include "stdctrls/ItemStrings.h"
#include "stdctrls/StdCtrlsTypes.h"

class QComboBox;

namespace Stdctrls {

class TComboBox;

// When a combo box's list drops down, the drop-down hook hears of it twice:
// before the list opens (and before OnDropDown), and once the list shows.
enum TDropDownStage { dsBeforeDropDown, dsListShown };
using TDropDownHook = std::function<void(TComboBox* box, TDropDownStage stage)>;

// A drop-down list, with an edit field unless its style is csDropDownList.
// OnChange and OnSelect fire for the user's changes only.
class TComboBox : public Controls::TWinControl {
 public:
  // One hook for the whole program (the main thread's); answers the one
  // it replaces. An empty hook removes it.
  static TDropDownHook SetDropDownHook(TDropDownHook hook);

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
  // The open list's window in screen coordinates; empty while it is closed.
  TRect GetDropDownListRect() const;
  // Moves the open list's window, keeping its size; nothing while closed.
  void MoveDropDownList(int left, int top);
  // The width a vertical scroll bar takes in the list.
  int GetListScrollBarWidth() const;
  void Clear();
  // Selects the text of the edit field.
  void SelectAll();
  // The selected part of the edit field's text; empty without an edit field.
  AnsiString GetSelText() const;
  // The edit field's own clipboard operations on plain text, what the
  // messages WM_CUT, WM_COPY and WM_PASTE do; nothing without an edit
  // field (a csDropDownList).
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();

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
