/*
 * Stores texts and their object pointers in one vector and, when sorted, keeps it in
 * CompareStrings order so that Find can search by halves. Changes to the items run between
 * Changing and Changed, which fire their events only while no BeginUpdate is open. Indexes are
 * checked before Changing, so a refused call announces nothing.
 */
#include "classes/TStringList.h"

#include <algorithm>

#include "classes/ClassesErrors.h"
#include "sysutils/SysUtilsText.h"

namespace Classes {
namespace {

const char* const kSortedListError = "Operation not allowed on sorted string list";
const char* const kDuplicateError = "String list does not allow duplicates";

}  // namespace

void TStringList::Check(int index) const {
  if (index < 0 || index >= GetCount()) IndexError(index);
}

AnsiString TStringList::Get(int Index) const {
  Check(Index);
  return m_Items[static_cast<std::size_t>(Index)].text;
}

System::TObject* TStringList::GetObject(int Index) const {
  Check(Index);
  return m_Items[static_cast<std::size_t>(Index)].object;
}

void TStringList::Put(int Index, const AnsiString& S) {
  if (m_Sorted) throw EStringListError(AnsiString(kSortedListError));
  Check(Index);
  Changing();
  m_Items[static_cast<std::size_t>(Index)].text = S;
  Changed();
}

void TStringList::PutObject(int Index, System::TObject* AObject) {
  Check(Index);
  Changing();
  m_Items[static_cast<std::size_t>(Index)].object = AObject;
  Changed();
}

void TStringList::Insert(int Index, const AnsiString& S) {
  if (m_Sorted) throw EStringListError(AnsiString(kSortedListError));
  if (Index < 0 || Index > GetCount()) IndexError(Index);
  InsertItem(Index, S);
}

// Skips the sorted check, because Add uses it to place a text where Find says. Index must already
// lie in 0 to GetCount().
void TStringList::InsertItem(int Index, const AnsiString& S) {
  Changing();
  m_Items.insert(m_Items.begin() + Index, TItem{S, nullptr});
  Changed();
}

void TStringList::Delete(int Index) {
  Check(Index);
  Changing();
  m_Items.erase(m_Items.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  if (m_Items.empty()) return;
  Changing();
  m_Items.clear();
  Changed();
}

int TStringList::Add(const AnsiString& S) {
  if (!m_Sorted) {
    InsertItem(GetCount(), S);
    return GetCount() - 1;
  }
  int index = 0;
  if (Find(S, index)) {
    if (m_Duplicates == dupIgnore) return index;
    if (m_Duplicates == dupError) throw EStringListError(AnsiString(kDuplicateError));
  }
  // An accepted duplicate goes in ahead of its equals, since Find gives the index of the first.
  InsertItem(index, S);
  return index;
}

void TStringList::Exchange(int Index1, int Index2) {
  Check(Index1);
  Check(Index2);
  Changing();
  std::swap(m_Items[static_cast<std::size_t>(Index1)], m_Items[static_cast<std::size_t>(Index2)]);
  Changed();
}

int TStringList::IndexOf(const AnsiString& S) const {
  // The base scan calls this class's CompareStrings, so case sensitivity counts here too.
  if (!m_Sorted) return TStrings::IndexOf(S);
  int index = 0;
  return Find(S, index) ? index : -1;
}

bool TStringList::Find(const AnsiString& S, int& Index) const {
  // Lower bound, so that among duplicates the first one is found.
  int low = 0;
  int high = GetCount() - 1;
  bool found = false;
  // In a, b, b, d a search for b probes 1, then 0, and ends with Index 1. A search for c probes 1,
  // 2 and 3 and ends with Index 3, not found, which is where c belongs.
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = CompareStrings(m_Items[static_cast<std::size_t>(middle)].text, S);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (c == 0) found = true;
    }
  }
  Index = low;
  return found;
}

void TStringList::Sort() {
  CustomSort([](TStringList* list, int a, int b) {
    return list->CompareStrings(list->m_Items[static_cast<std::size_t>(a)].text,
                                list->m_Items[static_cast<std::size_t>(b)].text);
  });
}

void TStringList::CustomSort(
    const std::function<int(TStringList* List, int Index1, int Index2)>& compare) {
  if (GetCount() < 2) return;
  Changing();
  // Sort a permutation, so that the comparison sees the items by index.
  std::vector<int> order(m_Items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Equal items keep their former order. The comparison reads m_Items by index, so the items must
  // stay in place until the permutation is complete.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<TItem> sorted;
  sorted.reserve(m_Items.size());
  for (int i : order) sorted.push_back(m_Items[static_cast<std::size_t>(i)]);
  m_Items.swap(sorted);
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == m_Sorted) return;
  // Sorts before the flag is set, so the order already holds when Find starts to rely on it.
  if (sorted) Sort();
  m_Sorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == m_CaseSensitive) return;
  m_CaseSensitive = caseSensitive;
  // The old order may be wrong under the new comparison, and Find would then miss texts.
  if (m_Sorted) Sort();
}

void TStringList::SetUpdateState(bool Updating) {
  // The update count is 0 at both calls from TStrings, so the events get through.
  if (Updating)
    Changing();
  else
    Changed();
}

int TStringList::CompareStrings(const AnsiString& S1, const AnsiString& S2) const {
  return m_CaseSensitive ? Sysutils::AnsiCompareStr(S1, S2) : Sysutils::AnsiCompareText(S1, S2);
}

void TStringList::Changed() {
  if (GetUpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (GetUpdateCount() == 0 && OnChanging) OnChanging(this);
}

}  // namespace Classes
