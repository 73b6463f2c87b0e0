#pragma once
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TStrings.h"

namespace Classes {

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Texts with their objects in memory; optionally kept sorted.
class TStringList : public TStrings {
 public:
  AnsiString Get(int Index) const override;
  int GetCount() const override { return static_cast<int>(m_Items.size()); }
  System::TObject* GetObject(int Index) const override;
  // Refused on a sorted list (EStringListError).
  void Put(int Index, const AnsiString& S) override;
  void PutObject(int Index, System::TObject* AObject) override;
  // Refused on a sorted list (EStringListError).
  void Insert(int Index, const AnsiString& S) override;
  void Delete(int Index) override;
  void Clear() override;
  // On a sorted list the text goes to its place; a duplicate is then
  // ignored (its index is returned), accepted or refused as Duplicates says.
  int Add(const AnsiString& S) override;
  void Exchange(int Index1, int Index2) override;
  int IndexOf(const AnsiString& S) const override;

  // Binary search of a sorted list: true when found; Index is the match or
  // where S would go.
  virtual bool Find(const AnsiString& S, int& Index) const;
  virtual void Sort();
  void CustomSort(const std::function<int(TStringList* List, int Index1, int Index2)>& compare);

  bool GetSorted() const { return m_Sorted; }
  void SetSorted(bool sorted);
  TDuplicates GetDuplicates() const { return m_Duplicates; }
  void SetDuplicates(TDuplicates duplicates) { m_Duplicates = duplicates; }
  bool GetCaseSensitive() const { return m_CaseSensitive; }
  void SetCaseSensitive(bool caseSensitive);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool Updating) override;
  int CompareStrings(const AnsiString& S1, const AnsiString& S2) const override;
  virtual void Changed();
  virtual void Changing();

 private:
  struct TItem {
    AnsiString text;
    System::TObject* object = nullptr;
  };
  void Check(int index) const;
  void InsertItem(int Index, const AnsiString& S);

  std::vector<TItem> m_Items;
  bool m_Sorted = false;
  bool m_CaseSensitive = false;
  TDuplicates m_Duplicates = dupIgnore;
};

}  // namespace Classes

using Classes::dupAccept;
using Classes::dupError;
using Classes::dupIgnore;
using Classes::TDuplicates;
using Classes::TStringList;
