/*
 * Holds a list view's columns and keeps model and header in step: captions are reported to the
 * model, widths go straight to the header. Columns are only appended, so the index given at
 * creation stays right.
 */
#include "comctrls/TListColumns.h"

#include <QtWidgets/QHeaderView>

#include "classes/ClassesErrors.h"
#include "comctrls/ListWidget.h"
#include "comctrls/TListView.h"

namespace Comctrls {

void TListColumn::SetCaption(const AnsiString& caption) {
  m_Caption = caption;
  m_Owner->m_Owner->Model()->HeaderChanged(m_Index);
}

int TListColumn::GetWidth() const {
  const QTreeView* view = m_Owner->m_Owner->View();
  return view ? view->header()->sectionSize(m_Index) : m_Width;
}

void TListColumn::SetWidth(int width) {
  m_Width = width;
  if (QTreeView* view = m_Owner->m_Owner->View()) view->header()->resizeSection(m_Index, width);
}

TListColumn* TListColumns::Add() {
  const int index = GetCount();
  TListItemModel* model = m_Owner->Model();
  model->BeginInsertColumn(index);
  m_Columns.emplace_back(new TListColumn(this, index));
  model->EndInsertColumn();
  TListColumn* column = m_Columns.back().get();
  // The header's section exists only after EndInsertColumn, and it starts at Qt's default size,
  // not at the column's 50 pixels.
  column->SetWidth(column->m_Width);
  return column;
}

TListColumn* TListColumns::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Columns[static_cast<std::size_t>(index)].get();
}

}  // namespace Comctrls
