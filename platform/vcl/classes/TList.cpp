/*
 * Stores raw pointers in a vector and checks indexes before touching it, throwing EListError for a
 * bad one. The list does not own what the pointers refer to: removing an item or clearing the list
 * frees no object.
 */
#include "classes/TList.h"

#include <algorithm>

#include "classes/ClassesErrors.h"

namespace Classes {

void TList::Check(int index) const {
  if (index < 0 || index >= GetCount()) throw EListError(ListIndexErrorText(index));
}

void TList::SetCount(int count) {
  if (count < 0) throw EListError(AnsiString("List count out of bounds"));
  m_Items.resize(static_cast<std::size_t>(count), nullptr);
}

void* TList::GetItems(int index) const {
  Check(index);
  return m_Items[static_cast<std::size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  Check(index);
  m_Items[static_cast<std::size_t>(index)] = item;
}

int TList::Add(void* item) {
  m_Items.push_back(item);
  return GetCount() - 1;
}

void TList::Insert(int index, void* item) {
  // An index equal to the count is allowed here, unlike in Check, and appends the item.
  if (index < 0 || index > GetCount()) throw EListError(ListIndexErrorText(index));
  m_Items.insert(m_Items.begin() + index, item);
}

void TList::Delete(int index) {
  Check(index);
  m_Items.erase(m_Items.begin() + index);
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

int TList::IndexOf(void* item) const {
  const auto it = std::find(m_Items.begin(), m_Items.end(), item);
  return it == m_Items.end() ? -1 : static_cast<int>(it - m_Items.begin());
}

void TList::Exchange(int index1, int index2) {
  // Both indexes are checked before the swap, so a bad one leaves the list unchanged.
  Check(index1);
  Check(index2);
  std::swap(m_Items[static_cast<std::size_t>(index1)], m_Items[static_cast<std::size_t>(index2)]);
}

void TList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  Check(curIndex);
  Check(newIndex);
  void* item = m_Items[static_cast<std::size_t>(curIndex)];
  // The new index counts positions in the finished list. Moving 0 to 2 in A B C D first leaves B C
  // D, then gives B C A D. The last index stays valid because inserting at the shortened list's
  // end is allowed.
  m_Items.erase(m_Items.begin() + curIndex);
  m_Items.insert(m_Items.begin() + newIndex, item);
}

void TList::Pack() { m_Items.erase(std::remove(m_Items.begin(), m_Items.end(), nullptr), m_Items.end()); }

void TList::Sort(const TListSortCompare& compare) {
  // Items that compare equal keep their order. A negative result puts the first argument ahead,
  // and the comparison must be consistent, as the standard sort requires.
  std::stable_sort(m_Items.begin(), m_Items.end(),
                   [&](void* a, void* b) { return compare(a, b) < 0; });
}

}  // namespace Classes
