#pragma once
#include <functional>
#include <vector>

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

namespace Comctrls {

class TListColumns;
class TListItem;
class TListItems;

// The rows and columns of a list view as Qt's table: it holds nothing of its
// own and is told of every change.
class TListItemModel : public QAbstractTableModel {
 public:
  TListItemModel(const TListItems* items, const TListColumns* columns) : m_Items(items), m_Columns(columns) {}

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void BeginInsertRows(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
  void EndInsertRows() { endInsertRows(); }
  void BeginRemoveRow(int row) { beginRemoveRows(QModelIndex(), row, row); }
  void EndRemoveRow() { endRemoveRows(); }
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void BeginInsertColumn(int column) { beginInsertColumns(QModelIndex(), column, column); }
  void EndInsertColumn() { endInsertColumns(); }
  void RowsChanged(int first, int last);
  void HeaderChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }
  // reorder puts the rows in their new order; the selection and the
  // current row follow their rows. rowsBefore: the rows as they stood.
  void Rearrange(const std::function<void()>& reorder, const std::vector<TListItem*>& rowsBefore);

 private:
  const TListItems* m_Items;
  const TListColumns* m_Columns;
};

// Paints the grid lines, and the selection over the caption alone unless
// whole rows are selected.
class TListItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  bool m_GridLines = false;
  bool m_RowSelect = false;
};

// The header of a list view, whose mouse input the view hands it.
class TListHeader : public QHeaderView {
 public:
  explicit TListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  bool DefaultViewportEvent(QEvent* event) { return QHeaderView::viewportEvent(event); }
};

// The widget of a list view: a flat tree view with a header.
class TListWidget : public QTreeView {
 public:
  TListWidget();
  // Qt's own handling of an event on the rows.
  bool DefaultViewportEvent(QEvent* event) { return QTreeView::viewportEvent(event); }
  TListItemDelegate* Delegate() const { return static_cast<TListItemDelegate*>(itemDelegate()); }
  TListHeader* Header() const { return static_cast<TListHeader*>(header()); }
};

}  // namespace Comctrls
