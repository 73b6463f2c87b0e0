/*
 * Shows a list view's items through Qt's model and view classes. The model reads rows, texts and
 * headings from the item and column lists on demand, so whoever changes those lists must bracket
 * the change with the matching Begin and End calls or report it afterwards. The delegate paints
 * each cell by its two flags, and the widget's constructor puts the header and delegate in place.
 */
#include "comctrls/ListWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>

#include <unordered_map>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "classes/TStrings.h"
#include "comctrls/TListColumns.h"
#include "comctrls/TListItem.h"
#include "comctrls/TListItems.h"
#include "graphics/TColor.h"

namespace Comctrls {

int TListItemModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : m_Items->ShownCount();
}

int TListItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_Columns->GetCount();
}

QVariant TListItemModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_Items->ShownCount()) return QVariant();
  const TListItem* item = m_Items->GetItem(index.row());
  if (index.column() == 0) return Vcl::ToQString(item->GetCaption());
  const Classes::TStrings* texts = item->GetSubItems();
  // Column 0 is the caption, so column 1 shows sub-item 0; a row with too few sub-items shows
  // empty text.
  const int sub = index.column() - 1;
  return sub < texts->GetCount() ? Vcl::ToQString(texts->Get(sub)) : QString();
}

QVariant TListItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_Columns->GetCount())
    return QVariant();
  return Vcl::ToQString(m_Columns->GetItem(section)->GetCaption());
}

void TListItemModel::RowsChanged(int first, int last) {
  if (first > last || m_Columns->GetCount() == 0) return;
  emit dataChanged(index(first, 0), index(last, m_Columns->GetCount() - 1), {Qt::DisplayRole});
}

// Persistent indexes are moved by item, not by row number. With A, B, C reordered to C, A, B, an
// index on row 1 finds B in rowsBefore and moves to row 2. The reorder must keep every item such
// an index refers to, since rowOf.at throws for a missing one.
void TListItemModel::Rearrange(const std::function<void()>& reorder, const std::vector<TListItem*>& rowsBefore) {
  // Must precede reorder, so that views can store their state as persistent indexes while the old
  // rows still stand.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  reorder();
  std::unordered_map<const TListItem*, int> rowOf;
  rowOf.reserve(rowsBefore.size());
  for (int row = 0; row < m_Items->GetCount(); ++row) rowOf[m_Items->GetItem(row)] = row;
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& old : before)
    after.append(index(rowOf.at(rowsBefore[static_cast<std::size_t>(old.row())]), old.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  // Changed in the copy, for this cell only; the row stays selected in the view.
  if (!m_RowSelect && index.column() > 0) cell.state &= ~QStyle::State_Selected;
  QStyledItemDelegate::paint(painter, cell, index);
  if (!m_GridLines) return;
  // The painter is shared with the cells painted next, so its pen is put back afterwards.
  painter->save();
  painter->setPen(Vcl::ToQColor(Graphics::clBtnFace));
  const QRect r = cell.rect;
  painter->drawLine(r.topRight(), r.bottomRight());
  painter->drawLine(r.bottomLeft(), r.bottomRight());
  painter->restore();
}

TListWidget::TListWidget() {
  // Header() and Delegate() cast to these types unchecked, so neither may be replaced by another
  // kind. The header settings below must follow this call, or they would go to the header it
  // replaces.
  setHeader(new TListHeader(this));
  setItemDelegate(new TListItemDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Lets the view take one row's height for all instead of measuring each.
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace Comctrls
