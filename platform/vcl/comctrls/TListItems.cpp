/*
 * Owns the rows of a list view and tells the Qt model of insertions, removals, text changes and
 * reordering. Added rows are counted in m_Unshown until ShowAdded announces them as one block.
 * Removal lets the list's deletion handler run first, and as that handler may change the rows or
 * end the list, Remove checks both again afterwards.
 */
#include "comctrls/TListItems.h"

#include <algorithm>
#include <exception>

#include "classes/ClassesErrors.h"
#include "comctrls/ListWidget.h"
#include "comctrls/TListItem.h"
#include "comctrls/TListView.h"

namespace Comctrls {

TListItems::TListItems(TListView* owner) : m_Owner(owner) {}

TListItems::~TListItems() { ClearSilently(); }

TListItem* TListItems::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Items[static_cast<std::size_t>(index)];
}

int TListItems::IndexOf(const TListItem* item) const {
  const auto it = std::find(m_Items.begin(), m_Items.end(), item);
  return it == m_Items.end() ? -1 : static_cast<int>(it - m_Items.begin());
}

TListItem* TListItems::Add() {
  m_Items.push_back(new TListItem(this));
  // A row at a time would have the widget lay itself out for each.
  ++m_Unshown;
  if (m_UpdateCount == 0) ShowAdded();
  return m_Items.back();
}

void TListItems::ShowAdded() {
  if (m_Unshown == 0) return;
  TListItemModel* model = m_Owner->Model();
  // With 10 rows of which 3 are unshown, rows 7 to 9 are announced.
  model->BeginInsertRows(GetCount() - m_Unshown, GetCount() - 1);
  // ShownCount grows here, between the begin and end calls, where Qt expects a model's row count
  // to change.
  m_Unshown = 0;
  model->EndInsertRows();
}

void TListItems::Delete(int index) {
  // Called for its range check: a bad index throws before anything has changed.
  GetItem(index);
  Remove(index, false);
}

void TListItems::Remove(int index, bool ending) {
  // Unshown rows are known only as a count at the end of the list, so none may be left when a row
  // is taken out.
  ShowAdded();
  TListItem* item = m_Items[static_cast<std::size_t>(index)];
  std::exception_ptr failure;
  // While the list ends its token has expired already: then nothing
  // but the handler's own deleting of this row can take it out.
  const auto life = m_Owner->LifeToken();
  if (!item->m_Going) {
    // Set before the handler runs, so a handler that deletes this same row is not called a second
    // time.
    item->m_Going = true;
    try {
      m_Owner->Delete(item);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The handler may have ended the list, and with it this row.
  if (!ending && life.expired()) return;
  // The handler may have moved or deleted rows, so the old index no longer counts; -1 means this
  // row is already gone.
  index = IndexOf(item);
  if (index < 0) return;
  TListItemModel* model = m_Owner->Model();
  model->BeginRemoveRow(index);
  m_Items.erase(m_Items.begin() + index);
  model->EndRemoveRow();
  delete item;
  if (failure && !ending) std::rethrow_exception(failure);
}

void TListItems::Clear() {
  std::exception_ptr failure;
  const auto life = m_Owner->LifeToken();
  while (!m_Items.empty() && !life.expired()) {
    try {
      Remove(GetCount() - 1, false);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure && !life.expired()) std::rethrow_exception(failure);
}

void TListItems::ClearSilently() {
  while (!m_Items.empty()) Remove(GetCount() - 1, true);
}

void TListItems::BeginUpdate() { ++m_UpdateCount; }

void TListItems::EndUpdate() {
  // Updates nest: only the outermost end shows anything, and a call without a matching BeginUpdate
  // does nothing.
  if (m_UpdateCount == 0 || --m_UpdateCount > 0) return;
  ShowAdded();
  if (!m_ChangedWhileUpdating) return;
  m_ChangedWhileUpdating = false;
  m_Owner->Model()->RowsChanged(0, GetCount() - 1);
}

void TListItems::Changed(const TListItem* item) {
  if (m_UpdateCount > 0) {
    m_ChangedWhileUpdating = true;
    return;
  }
  const int row = IndexOf(item);
  if (row >= 0 && row < ShownCount()) m_Owner->Model()->RowsChanged(row, row);
}

void TListItems::Sort(const std::function<int(TListItem*, TListItem*)>& compare) {
  // Sorting would mix the unshown rows, known only by their count at the end, among the shown
  // ones.
  ShowAdded();
  if (m_Items.size() < 2) return;
  // Sorted aside: a comparison that throws leaves the rows as they were.
  std::vector<TListItem*> sorted = m_Items;
  std::stable_sort(sorted.begin(), sorted.end(), [&](TListItem* a, TListItem* b) { return compare(a, b) < 0; });
  const std::vector<TListItem*> before = m_Items;
  m_Owner->Model()->Rearrange([&] { m_Items.swap(sorted); }, before);
}

}  // namespace Comctrls
