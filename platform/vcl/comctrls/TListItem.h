#pragma once
#include <memory>

#include "system/AnsiString.h"

namespace Classes {
class TStrings;
class TStringList;
}  // namespace Classes

namespace Comctrls {

class TListItems;

// One row of a list view: its caption, the texts of the further columns
// (SubItems) and a pointer of the program's. Selected and Focused are the
// list's: the focus is the row the keys act on, apart from the selection.
class TListItem {
 public:
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  TListItems* GetOwner() const { return m_Owner; }
  AnsiString GetCaption() const { return m_Caption; }
  void SetCaption(const AnsiString& caption);
  // The row shows every change of these texts.
  Classes::TStrings* GetSubItems() const;
  void* GetData() const { return m_Data; }
  void SetData(void* data) { m_Data = data; }
  int GetIndex() const;
  bool GetSelected() const;
  // In a list of single selection, selecting a row deselects the other.
  void SetSelected(bool selected);
  bool GetFocused() const;
  void SetFocused(bool focused);
  // Deletes the row (Items->Delete).
  void Delete();

 private:
  friend class TListItems;
  explicit TListItem(TListItems* owner);
  ~TListItem();

  TListItems* m_Owner;
  AnsiString m_Caption;
  std::unique_ptr<Classes::TStringList> m_SubItems;
  void* m_Data = nullptr;
  // OnDeletion has heard of the row: a second way out says nothing more.
  bool m_Going = false;
};

}  // namespace Comctrls

using Comctrls::TListItem;
