#pragma once
#include <functional>
#include <vector>

#include "system/TObject.h"

namespace Classes {

// A list of untyped pointers with 0-based, checked indexes.
class TList : public System::TObject {
 public:
  using TListSortCompare = std::function<int(void* Item1, void* Item2)>;

  int GetCount() const { return static_cast<int>(m_Items.size()); }
  // Growing adds null items; shrinking drops the last ones.
  void SetCount(int count);
  void* GetItems(int index) const;
  void SetItems(int index, void* item);

  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  // Removes the first occurrence; its former index, or -1.
  int Remove(void* item);
  int IndexOf(void* item) const;
  void Clear() { m_Items.clear(); }
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  void* First() const { return GetItems(0); }
  void* Last() const { return GetItems(GetCount() - 1); }
  // Drops the null items.
  void Pack();
  void Sort(const TListSortCompare& compare);

 private:
  void Check(int index) const;
  std::vector<void*> m_Items;
};

}  // namespace Classes

using Classes::TList;
