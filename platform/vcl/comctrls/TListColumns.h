#pragma once
#include <memory>
#include <vector>

#include "system/AnsiString.h"

namespace Comctrls {

class TListColumns;
class TListView;

// One column of a report list: its header caption and width in pixels.
class TListColumn {
 public:
  AnsiString GetCaption() const { return m_Caption; }
  void SetCaption(const AnsiString& caption);
  // The header's width, the user's resizing included.
  int GetWidth() const;
  void SetWidth(int width);
  int GetIndex() const { return m_Index; }

 private:
  friend class TListColumns;
  TListColumn(TListColumns* owner, int index) : m_Owner(owner), m_Index(index) {}

  TListColumns* m_Owner;
  int m_Index;
  AnsiString m_Caption;
  int m_Width = 50;
};

// The columns of a list view, left to right; column 0 shows the items'
// captions, column n their sub-item n - 1.
class TListColumns {
 public:
  explicit TListColumns(TListView* owner) : m_Owner(owner) {}
  TListColumns(const TListColumns&) = delete;
  TListColumns& operator=(const TListColumns&) = delete;

  TListView* GetOwner() const { return m_Owner; }
  // A new last column.
  TListColumn* Add();
  int GetCount() const { return static_cast<int>(m_Columns.size()); }
  // Out of range: EListError.
  TListColumn* GetItem(int index) const;

 private:
  friend class TListColumn;
  TListView* m_Owner;
  std::vector<std::unique_ptr<TListColumn>> m_Columns;
};

}  // namespace Comctrls

using Comctrls::TListColumn;
using Comctrls::TListColumns;
