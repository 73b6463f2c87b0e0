#pragma once
#include <map>
#include <tuple>
#include <utility>
#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>

#include "graphics/TCanvas.h"

class QImage;

namespace Comctrls {

class TTreeNode;
class TTreeView;

// The widget of a tree view. Its items belong to the nodes: it never
// deletes them. Rows are drawn through the view's custom drawing, and label
// editing asks the view first.
class TTreeWidget : public QTreeWidget {
 public:
  explicit TTreeWidget(TTreeView* view);
  ~TTreeWidget() override;

  // The view ends: nothing more is asked of it.
  void Forget();
  // Qt's own handling of an event on the rows.
  bool DefaultViewportEvent(QEvent* event) { return QTreeWidget::viewportEvent(event); }
  // The scroll bars' ranges now, not at Qt's next layout.
  void UpdateGeometries() { updateGeometries(); }
  // fit: the column is as wide as the widest row, at least the view's
  // width, and the view scrolls across it; else its width is the caller's.
  void FitColumnToContents(bool fit);
  // While the nodes' updates are held the fitted column keeps its width:
  // fitting it measures every row at each change.
  void HoldColumnFit(bool hold);
  // Where the item's text lies, in viewport coordinates, as the delegate
  // lays it out: the text's own width with the margins around it.
  QRect TextRect(QTreeWidgetItem* item) const;
  // The node an index of the model stands for; null when none.
  TTreeNode* NodeAt(const QModelIndex& index) const;

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TTreeView* m_View;
  bool m_FitColumn = false;
};

// Gives each row the images of its node (asking the view's image events)
// and hands edited texts to the view.
class TTreeItemDelegate : public QStyledItemDelegate {
 public:
  TTreeItemDelegate(TTreeView* view, QObject* parent) : QStyledItemDelegate(parent), m_View(view) {}

  void Forget() { m_View = nullptr; }
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
  // The image lists changed: the pictures made from them go.
  void ForgetPictures() { m_Pictures.clear(); }

 private:
  // A node's picture of state and image index, made once: Qt asks for the
  // pictures of every row each time it measures or paints one.
  const QPixmap& Picture(int stateIndex, int index) const;
  // The picture of the row's node, its images asked of the view first;
  // null for none (no node, another column, no image).
  const QPixmap* RowPicture(const QModelIndex& index) const;
  // What a row needs besides its text's width: the same for every row of
  // one font, style, picture size and presence of a text, so measured once
  // for each (fitting the column measures every row).
  QSize RestOfRow(const QStyleOptionViewItem& option, const QModelIndex& index, QSize picture, bool hasText) const;

  // A label's width in the font measured last: fitting the column asks
  // for every row's width whenever the tree changes.
  int TextWidth(const QFont& font, const QString& text) const;

  TTreeView* m_View;
  mutable std::map<std::pair<int, int>, QPixmap> m_Pictures;
  mutable QFont m_WidthFont;
  mutable QHash<QString, int> m_TextWidths;
  mutable std::map<std::tuple<int, int, bool>, QSize> m_Rests;
  mutable QFont m_RestFont;
  mutable const QStyle* m_RestStyle = nullptr;
};

// The canvas on which a row is drawn: on the row's picture while it is
// drawn, on nothing otherwise.
class TRowCanvas : public Graphics::TCanvas {
 public:
  void Attach(QImage* image);
};

// The item of a node: it knows its node, without a role's data to look up.
class TNodeItem : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType;
  explicit TNodeItem(TTreeNode* node) : QTreeWidgetItem(kType), m_Node(node) {}
  TTreeNode* Node() const { return m_Node; }

 private:
  TTreeNode* m_Node;
};

// The node of an item; null for none or another item.
inline TTreeNode* NodeOfItem(const QTreeWidgetItem* item) {
  return item && item->type() == TNodeItem::kType ? static_cast<const TNodeItem*>(item)->Node() : nullptr;
}

}  // namespace Comctrls
