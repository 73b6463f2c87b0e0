#pragma once
#include <functional>
#include <vector>

#include "classes/TPersistent.h"

namespace Comctrls {

class TListItem;
class TListView;

// The rows of a list view, in the order shown.
class TListItems : public Classes::TPersistent {
 public:
  explicit TListItems(TListView* owner);
  ~TListItems() override;

  TListView* GetOwner() const { return m_Owner; }
  int GetCount() const { return static_cast<int>(m_Items.size()); }
  // Out of range: EListError.
  TListItem* GetItem(int index) const;
  // -1 when the item is none of these rows.
  int IndexOf(const TListItem* item) const;
  // A new last row, without caption, texts or data.
  TListItem* Add();
  // The list's OnDeletion hears of the row first; an exception it throws
  // comes out after the row is gone. Out of range: EListError.
  void Delete(int index);
  // Every row goes, each heard of first; the first exception thrown comes
  // out after all are gone.
  void Clear();
  // Rows added and texts changed between the two calls are shown once.
  void BeginUpdate();
  void EndUpdate();
  // The rows the list's widget knows of: rows added inside an update join
  // it at the update's end, or at ShowAdded, which whatever needs them
  // there calls first.
  int ShownCount() const { return GetCount() - m_Unshown; }
  void ShowAdded();

 private:
  friend class TListItem;
  friend class TListView;
  // A row's texts changed.
  void Changed(const TListItem* item);
  // Stable order by compare(a, b) < 0; the selection and focus stay with
  // their rows.
  void Sort(const std::function<int(TListItem*, TListItem*)>& compare);
  // Ends the rows with the list: deletion handlers' exceptions are dropped.
  void ClearSilently();
  void Remove(int index, bool ending);

  TListView* m_Owner;
  std::vector<TListItem*> m_Items;
  int m_UpdateCount = 0;
  bool m_ChangedWhileUpdating = false;
  int m_Unshown = 0;
};

}  // namespace Comctrls

using Comctrls::TListItems;
