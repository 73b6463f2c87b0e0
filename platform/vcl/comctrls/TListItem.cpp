/*
 * A row keeps its own caption, sub-item texts and data, but its selection and focus live in the Qt
 * view's selection model and are looked up there by row number. Text changes are reported to the
 * owning TListItems, which decides when they are shown.
 */
#include "comctrls/TListItem.h"

#include <QtCore/QItemSelectionModel>

#include "classes/TStringList.h"
#include "comctrls/ListWidget.h"
#include "comctrls/TListItems.h"
#include "comctrls/TListView.h"

namespace Comctrls {
namespace {

// The row's index in the view's model; invalid when the view is gone.
QModelIndex RowIndex(const TListItem* item) {
  // The widget does not know rows added inside an update until they are shown, and selecting or
  // focusing one needs it there.
  item->GetOwner()->ShowAdded();
  const QTreeView* view = item->GetOwner()->GetOwner()->View();
  const int row = item->GetIndex();
  return view && row >= 0 ? view->model()->index(row, 0) : QModelIndex();
}

}  // namespace

TListItem::TListItem(TListItems* owner) : m_Owner(owner), m_SubItems(std::make_unique<Classes::TStringList>()) {
  m_SubItems->OnChange = [this](System::TObject*) { m_Owner->Changed(this); };
}

TListItem::~TListItem() = default;

void TListItem::SetCaption(const AnsiString& caption) {
  m_Caption = caption;
  m_Owner->Changed(this);
}

Classes::TStrings* TListItem::GetSubItems() const { return m_SubItems.get(); }

int TListItem::GetIndex() const { return m_Owner->IndexOf(this); }

bool TListItem::GetSelected() const {
  const QModelIndex row = RowIndex(this);
  return row.isValid() && m_Owner->GetOwner()->View()->selectionModel()->isRowSelected(row.row(), QModelIndex());
}

void TListItem::SetSelected(bool selected) {
  const QModelIndex row = RowIndex(this);
  if (!row.isValid()) return;
  const TListView* list = m_Owner->GetOwner();
  // The selection model does not heed the view's selection mode, so single selection is kept here:
  // ClearAndSelect drops the other row.
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Rows;
  if (!selected)
    flags |= QItemSelectionModel::Deselect;
  else
    flags |= list->GetMultiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
  list->View()->selectionModel()->select(row, flags);
}

bool TListItem::GetFocused() const {
  const QModelIndex row = RowIndex(this);
  return row.isValid() && m_Owner->GetOwner()->View()->selectionModel()->currentIndex().row() == row.row();
}

void TListItem::SetFocused(bool focused) {
  const QModelIndex row = RowIndex(this);
  if (!row.isValid()) return;
  QItemSelectionModel* selection = m_Owner->GetOwner()->View()->selectionModel();
  // NoUpdate moves the focus and leaves the selection alone. Taking the focus from a row that does
  // not have it changes nothing.
  if (focused)
    selection->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
  else if (selection->currentIndex().row() == row.row())
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The owner frees this row, so the pointer must not be used afterwards.
void TListItem::Delete() { m_Owner->Delete(GetIndex()); }

}  // namespace Comctrls
