#pragma once
#include <memory>

#include "comctrls/ListTypes.h"
#include "comctrls/TreeTypes.h"
#include "controls/TWinControl.h"

class QTreeView;

namespace Comctrls {

class TListColumn;
class TListColumns;
class TListItem;
class TListItems;
class TListItemModel;
class TListWidget;

// A list of rows in report form: a header of columns over rows of texts.
// Captions are not edited in place. Positions given to the mouse events are
// client coordinates; a click is a left press and release on the list.
class TListView : public Controls::TWinControl {
 public:
  explicit TListView(Classes::TComponent* AOwner);
  ~TListView() override;

  TListItems* GetItems() const { return m_Items.get(); }
  TListColumns* GetColumns() const { return m_Columns.get(); }
  // The selected row of the lowest index; null when none.
  TListItem* GetSelected() const;
  int GetSelCount() const;
  // The row the keys act on; null when none.
  TListItem* GetItemFocused() const;
  void SetItemFocused(TListItem* item);

  bool GetGridLines() const { return m_GridLines; }
  void SetGridLines(bool gridLines);
  // Whether the selection covers the whole row or the caption alone.
  bool GetRowSelect() const { return m_RowSelect; }
  void SetRowSelect(bool rowSelect);
  bool GetMultiSelect() const { return m_MultiSelect; }
  // Turning it off keeps the first selected row alone.
  void SetMultiSelect(bool multiSelect);
  // Whether the selection hides while the list has no focus.
  bool GetHideSelection() const { return m_HideSelection; }
  void SetHideSelection(bool hide);
  // Any order but stNone sorts the rows at once; after that they are
  // sorted again by AlphaSort.
  TSortType GetSortType() const { return m_SortType; }
  void SetSortType(TSortType sortType);
  // Sorts the rows through OnCompare (Data 0), without one by
  // AnsiCompareStr of the captions; rows that compare equal keep their
  // order. Always true.
  bool AlphaSort();

  TLVDeletedEvent OnDeletion;
  TLVColumnClickEvent OnColumnClick;
  TLVCompareEvent OnCompare;

  QTreeView* View() const;
  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  // Fires OnDeletion.
  virtual void Delete(TListItem* Item);
  void ColorChanged() override;
  void Dismantle() override;

 private:
  friend class TListColumn;
  friend class TListColumns;
  friend class TListItem;
  friend class TListItems;
  TListWidget* ListWidget() const;
  TListItemModel* Model() const { return m_Model.get(); }
  bool ViewportEvent(QEvent* event);
  void ColumnClicked(int section);
  void ApplySelectionColors();
  void ApplyDelegate();

  // Declared first, ended last: the rows and columns speak to it.
  std::unique_ptr<TListItemModel> m_Model;
  std::unique_ptr<TListColumns> m_Columns;
  std::unique_ptr<TListItems> m_Items;
  TSortType m_SortType = stNone;
  bool m_GridLines = false;
  bool m_RowSelect = false;
  bool m_MultiSelect = false;
  bool m_HideSelection = true;
};

}  // namespace Comctrls

using Comctrls::TListView;
