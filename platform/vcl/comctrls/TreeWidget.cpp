/*
 * Draws and measures a tree's rows and passes label edits to the view. An index leads to its item
 * and from there to the node, and the delegate takes the same path through its parent, the widget.
 * From the node's image indexes the delegate makes one combined picture and uses it for both
 * measuring and drawing, so the two agree. Widget and delegate each hold the view's pointer and
 * test it before a call, so after Forget they work without the view.
 */
#include "comctrls/TreeWidget.h"

#include <QtGui/QHelpEvent>
#include <QtCore/QtMath>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

#include "bridge/EventGuard.h"
#include "bridge/ImageDevice.h"
#include "bridge/QtText.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeView.h"
#include "imglist/TCustomImageList.h"

namespace Comctrls {
namespace {

// The margin Qt's styles leave either side of an item's text.
int TextMargin(const QWidget* widget) {
  return widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The state image and the image side by side, as one picture.
QPixmap Images(const Imglist::TCustomImageList* stateImages, int stateIndex, const Imglist::TCustomImageList* images,
               int index) {
  const QImage* state = stateImages ? stateImages->QtImage(stateIndex) : nullptr;
  const QImage* image = images ? images->QtImage(index) : nullptr;
  // With a list the room is kept, so that texts line up over nodes without an image.
  const int stateWidth = stateImages && state ? stateImages->GetWidth() : 0;
  // A state image from a 16-wide list beside a 20-wide image list gives 36, with the image at x =
  // 16. Without a state image the width is 20 and the image moves to x = 0.
  const int width = stateWidth + (images ? images->GetWidth() : 0);
  const int height = std::max(state ? stateImages->GetHeight() : 0, images ? images->GetHeight() : 0);
  if (width <= 0 || height <= 0) return QPixmap();
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before pictures with transparent
  // parts go onto it.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  if (state) painter.drawImage(0, 0, *state);
  if (image) painter.drawImage(stateWidth, 0, *image);
  painter.end();
  return QPixmap::fromImage(picture);
}

}  // namespace

TTreeNode* TTreeWidget::NodeAt(const QModelIndex& index) const {
  return index.isValid() ? NodeOfItem(itemFromIndex(index)) : nullptr;
}

TTreeWidget::TTreeWidget(TTreeView* view) : m_View(view) {
  // The widget must be the delegate's parent: that deletes the delegate with it, and the delegate
  // casts parent() back to TTreeWidget to find nodes.
  setItemDelegate(new TTreeItemDelegate(view, this));
}

// QTreeWidget would delete the items it still holds, so they are taken out first; children leave
// along with their top-level item. Going from the last one, no other has to move up.
TTreeWidget::~TTreeWidget() {
  while (topLevelItemCount() > 0) takeTopLevelItem(topLevelItemCount() - 1);
}

void TTreeWidget::Forget() {
  m_View = nullptr;
  static_cast<TTreeItemDelegate*>(itemDelegate())->Forget();
}

// Asks the delegate for the style option, so the room of the images is counted before the text.
// This can raise the view's image events, as painting does.
QRect TTreeWidget::TextRect(QTreeWidgetItem* item) const {
  const QModelIndex index = indexFromItem(item);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(index);
  static_cast<TTreeItemDelegate*>(itemDelegate())->initStyleOption(&option, index);
  QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
  // The style's rectangle gives the position, and its width is replaced: a label 50 wide with a
  // margin of 3 gives 50 + 2 * 3 = 56.
  text.setWidth(option.fontMetrics.horizontalAdvance(option.text) + 2 * TextMargin(this));
  return text;
}

void TTreeWidget::FitColumnToContents(bool fit) {
  m_FitColumn = fit;
  // Labels are never cut short: a native tree scrolls across long ones.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, fit ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
  // In a 300-wide viewport a widest row of 120 still gives a column of 300, while one of 450 gives
  // 450 and scrolls. The minimum follows the viewport in resizeEvent.
  header()->setMinimumSectionSize(fit ? viewport()->width() : 0);
}

// Interactive leaves the width as it stands, and going back to ResizeToContents fits it anew.
// Holds are not counted: the first release ends them, however many were asked for.
void TTreeWidget::HoldColumnFit(bool hold) {
  if (m_FitColumn)
    header()->setSectionResizeMode(0, hold ? QHeaderView::Interactive : QHeaderView::ResizeToContents);
}

void TTreeWidget::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // The rows' band reaches across the view however short the labels.
  if (m_FitColumn) header()->setMinimumSectionSize(viewport()->width());
}

void TTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TTreeNode* node = m_View && m_View->OnAdvancedCustomDrawItem ? NodeAt(index) : nullptr;
  if (!node) {
    QTreeWidget::drawRow(painter, option, index);
    return;
  }
  // The band starts at the viewport's left edge whatever the horizontal scroll, unlike the
  // option's rectangle. The callback lets the view have Qt's own row drawn on a painter of its
  // choice; it captures by reference, so it must not be kept after this call.
  const QRect row(0, option.rect.y(), viewport()->width(), option.rect.height());
  m_View->DrawRow(*painter, row, node, selectionModel()->isSelected(index),
                  [&](QPainter& target) { QTreeWidget::drawRow(&target, option, index); });
}

bool TTreeWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Qt calls this for every press too; only a trigger that opens the
  // editor is a request to edit.
  if (m_View && (trigger & editTriggers()) && trigger != QAbstractItemView::AllEditTriggers) {
    TTreeNode* node = NodeAt(index);
    // Starts as a refusal, so the editor stays shut if the guarded call ends before CanEdit has
    // answered. An edit begun by code through Qt's edit(index) comes with AllEditTriggers and
    // skips the question.
    bool allowed = false;
    Vcl::CallGuarded([&] { allowed = node && m_View->CanEdit(node); });
    if (!allowed) return false;
  }
  return QTreeWidget::edit(index, trigger, event);
}

const QPixmap* TTreeItemDelegate::RowPicture(const QModelIndex& index) const {
  TTreeNode* node = static_cast<const TTreeWidget*>(parent())->NodeAt(index);
  if (!m_View || !node || index.column() != 0) return nullptr;
  // The view's handler may change the node's indexes, so they are read after this call.
  Vcl::CallGuarded([&] { m_View->AskImageIndexes(node); });
  // Points into m_Pictures and holds until ForgetPictures. Adding another picture does not move
  // this one, since a std::map keeps its entries in place; initStyleOption relies on that.
  const QPixmap& normal = Picture(node->GetStateIndex(), node->GetImageIndex());
  return normal.isNull() ? nullptr : &normal;
}

void TTreeItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const QPixmap* normal = RowPicture(index);
  if (!normal) return;
  // Left out, the images still keep their room.
  option->decorationSize = normal->size();
  // The node's images are not in the model, so the flag is set here for the style to count the
  // decoration. With m_PaintImages off, size and flag stay but the icon is empty.
  option->features |= QStyleOptionViewItem::HasDecoration;
  if (!m_View->m_PaintImages) return;
  const TTreeNode* node = static_cast<const TTreeWidget*>(parent())->NodeAt(index);
  QIcon icon(*normal);
  // The style takes this picture for a selected row. It shares the state index and the lists with
  // the normal one, so the row's layout stays the same when it is selected.
  icon.addPixmap(Picture(node->GetStateIndex(), node->GetSelectedIndex()), QIcon::Selected);
  option->icon = icon;
}

QSize TTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QPixmap* picture = RowPicture(index);
  // The display text as the style option takes it (a null text is none).
  const QVariant display = index.data(Qt::DisplayRole);
  const bool hasText = display.isValid() && !display.isNull();
  const QSize rest = RestOfRow(option, index, picture ? picture->size() : QSize(), hasText);
  // Qt would lay each text out to measure it; a label is one line, as
  // wide as its advance.
  const int width = hasText ? TextWidth(option.font, displayText(display, option.locale)) : 0;
  // With a rest of 28 and a text advance of 61.2, rounded up to 62, the row asks for 90.
  return QSize(rest.width() + width, rest.height());
}

QSize TTreeItemDelegate::RestOfRow(const QStyleOptionViewItem& option, const QModelIndex& index, QSize picture,
                                   bool hasText) const {
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // The key does not name font or style, so a change of either makes all the stored sizes stale.
  if (option.font != m_RestFont || style != m_RestStyle) {
    m_Rests.clear();
    m_RestFont = option.font;
    m_RestStyle = style;
  }
  // A row without a picture passes an invalid QSize, whose sides are -1, and so gets an entry of
  // its own.
  const auto key = std::make_tuple(picture.width(), picture.height(), hasText);
  auto found = m_Rests.find(key);
  if (found != m_Rests.end()) return found->second;
  QStyleOptionViewItem item(option);
  // The base class's version is called on purpose: the picture's size is known already, and this
  // class's own would ask the view for the images again.
  QStyledItemDelegate::initStyleOption(&item, index);
  if (picture.isValid()) {
    item.decorationSize = picture;
    item.features |= QStyleOptionViewItem::HasDecoration;
  }
  // Takes out the text's width but leaves the flag that there is a text, which is why hasText
  // belongs to the key.
  item.text.clear();
  return m_Rests.emplace(key, style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), widget)).first->second;
}

int TTreeItemDelegate::TextWidth(const QFont& font, const QString& text) const {
  // Bounded: a long-lived tree sees many texts come and go.
  constexpr int kMostWidths = 8192;
  // Tested before the lookup, as a width found under another font would be wrong. One font is held
  // at a time, so measuring in two fonts by turns empties the table at each switch.
  if (font != m_WidthFont || m_TextWidths.size() >= kMostWidths) {
    m_TextWidths.clear();
    m_WidthFont = font;
  }
  auto found = m_TextWidths.constFind(text);
  if (found == m_TextWidths.constEnd())
    found = m_TextWidths.insert(text, qCeil(QFontMetricsF(font).horizontalAdvance(text)));
  return *found;
}

// Needs a view: RowPicture tests for one before calling. The key holds indexes alone, so a change
// in the lists goes unseen until ForgetPictures.
const QPixmap& TTreeItemDelegate::Picture(int stateIndex, int index) const {
  const auto key = std::make_pair(stateIndex, index);
  auto found = m_Pictures.find(key);
  if (found == m_Pictures.end())
    found = m_Pictures.emplace(key, Images(m_View->GetStateImages(), stateIndex, m_View->GetImages(), index)).first;
  return found->second;
}

// Nothing is written to the model here. The typed text goes to the view, and an editor other than
// a line edit is ignored.
void TTreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  const auto* line = qobject_cast<QLineEdit*>(editor);
  TTreeNode* node = static_cast<const TTreeWidget*>(parent())->NodeAt(index);
  if (!m_View || !line || !node) return;
  const AnsiString text = Vcl::ToAnsiString(line->text());
  Vcl::CallGuarded([&] { m_View->Edited(node, text); });
}

bool TTreeItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
  if (!m_View || !m_View->GetToolTips() || event->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // Compares the room the style leaves with what the label needs: a text 200 wide with margins of
  // 3 needs 206, so in a room of 180 the full text is shown as a tip.
  const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
  const int width = item.fontMetrics.horizontalAdvance(item.text) + 2 * TextMargin(view);
  if (width > room.width())
    QToolTip::showText(event->globalPos(), item.text, view);
  else
    QToolTip::hideText();
  return true;
}

// Each call replaces the canvas's device, and a null image leaves it without one.
void TRowCanvas::Attach(QImage* image) {
  SetDevice(image ? std::make_unique<Vcl::TImageDevice>(image) : nullptr);
}

}  // namespace Comctrls
