#include "comctrls/TTreeView.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <exception>

#include "bridge/CanvasDevice.h"
#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtInput.h"
#include "bridge/WidgetEventSink.h"
#include "comctrls/ClientInput.h"
#include "comctrls/SelectionPalette.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TreeWidget.h"
#include "graphics/TBrush.h"
#include "graphics/TFont.h"
#include "imglist/TCustomImageList.h"

namespace Comctrls {
namespace {

// The branch under node, children (the last first) before their parent.
void CollectBranch(TTreeNode* node, std::vector<TTreeNode*>& out) {
  for (int i = node->GetCount() - 1; i >= 0; --i) CollectBranch(node->GetItem(i), out);
  out.push_back(node);
}

}  // namespace

TTreeView::TTreeView(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<TTreeWidget>(this)),
      m_Items(std::make_unique<TTreeNodes>(this)),
      m_Canvas(std::make_unique<TRowCanvas>()),
      m_ImageLink(std::make_unique<Imglist::TChangeLink>()),
      m_StateImageLink(std::make_unique<Imglist::TChangeLink>()) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  SetBounds(0, 0, 121, 97);
  QTreeWidget* tree = Tree();
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  // Rows of one height, as the native tree has them; it also keeps long
  // trees fast.
  tree->setUniformRowHeights(true);
  tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  TreeWidget()->FitColumnToContents(true);
  // The rows' events come to the view first (ViewportEvent).
  Vcl::AttachEventSink(tree->viewport(), this);
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                     Vcl::CallGuarded([&] { CurrentChanged(current, previous); });
                   });
  QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                   [this](QTreeWidgetItem* item) { Vcl::CallGuarded([&] { ExpansionChanged(item, true); }); });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                   [this](QTreeWidgetItem* item) { Vcl::CallGuarded([&] { ExpansionChanged(item, false); }); });
  m_ImageLink->OnChange = [this](System::TObject*) { ImagesChanged(); };
  m_StateImageLink->OnChange = [this](System::TObject*) { ImagesChanged(); };
  ApplySelectionColors();
}

TTreeView::~TTreeView() {
  // The nodes go while the view is whole (Dismantle).
  BeforeDestruction();
  if (TTreeWidget* tree = TreeWidget()) {
    tree->Forget();
    Vcl::DetachEventSink(tree->viewport());
  }
}

void TTreeView::Dismantle() {
  // The nodes go while the view stands; their removal is no change of
  // selection, and a deletion handler's exception has nowhere to go.
  m_Ending = true;
  if (Tree()) Tree()->blockSignals(true);
  m_Items->Clear();
  TWinControl::Dismantle();
}

QTreeWidget* TTreeView::Tree() const {
  // Whoever asks the widget finds every node in it.
  if (m_Items) m_Items->ShowWaiting();
  return static_cast<QTreeWidget*>(Controls::TControl::Widget());
}

TTreeWidget* TTreeView::TreeWidget() const { return static_cast<TTreeWidget*>(Controls::TControl::Widget()); }

TTreeNode* TTreeView::NodeOf(const QTreeWidgetItem* item) {
  return NodeOfItem(item);
}

TTreeNode* TTreeView::CreateNode() { return new TTreeNode(m_Items.get()); }

void TTreeView::Invalidate() {
  Controls::TWinControl::Invalidate();
  QWidget* rows = Tree() ? Tree()->viewport() : nullptr;
  // Asked once until the rows paint: a tree list invalidates on every add.
  if (!rows || m_RowsInvalid || !rows->isVisible() || !rows->updatesEnabled()) return;
  m_RowsInvalid = true;
  rows->update();
}

void TTreeView::SetItems(TTreeNodes* items) { m_Items->Assign(items); }

TTreeNode* TTreeView::GetSelected() const { return Tree() ? NodeOf(Tree()->currentItem()) : nullptr; }

void TTreeView::SetSelected(TTreeNode* node) {
  if (Tree()) Tree()->setCurrentItem(node ? node->QtItem() : nullptr);
}

TPoint TTreeView::ViewportOrigin() const {
  const QTreeWidget* tree = Tree();
  if (!tree) return TPoint();
  const QPoint at = tree->viewport()->geometry().topLeft();
  return TPoint(at.x() + tree->horizontalScrollBar()->value(), at.y());
}

TTreeNode* TTreeView::GetNodeAt(int X, int Y) const {
  if (!Tree()) return nullptr;
  const TPoint origin = ViewportOrigin();
  return NodeOf(Tree()->itemAt(X - origin.x, Y - origin.y));
}

TTreeNode* TTreeView::GetTopItem() const { return Tree() ? NodeOf(Tree()->itemAt(1, 1)) : nullptr; }

void TTreeView::SetTopItem(TTreeNode* node) {
  if (Tree() && node) Tree()->scrollToItem(node->QtItem(), QAbstractItemView::PositionAtTop);
}

void TTreeView::FullExpand() {
  for (TTreeNode* n = m_Items->GetFirstNode(); n; n = n->getNextSibling()) n->Expand(true);
}

void TTreeView::FullCollapse() {
  for (TTreeNode* n = m_Items->GetFirstNode(); n; n = n->getNextSibling()) n->Collapse(true);
}

void TTreeView::SetImages(Imglist::TCustomImageList* images) { LinkImages(m_Images, *m_ImageLink, images); }

void TTreeView::SetStateImages(Imglist::TCustomImageList* images) {
  LinkImages(m_StateImages, *m_StateImageLink, images);
}

void TTreeView::LinkImages(Imglist::TCustomImageList*& member, Imglist::TChangeLink& link,
                           Imglist::TCustomImageList* images) {
  if (images == member) return;
  if (member) {
    member->UnRegisterChanges(&link);
    // One list may serve as both: it stays watched for the other.
    if (m_Images != m_StateImages) member->RemoveFreeNotification(this);
  }
  member = images;
  if (images) {
    images->RegisterChanges(&link);
    images->FreeNotification(this);
  }
  ImagesChanged();
}

void TTreeView::ImagesChanged() {
  if (TTreeWidget* tree = TreeWidget()) static_cast<TTreeItemDelegate*>(tree->itemDelegate())->ForgetPictures();
  // Row heights follow the images.
  if (Tree()) Tree()->doItemsLayout();
}

void TTreeView::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != Classes::opRemove) return;
  if (AComponent == m_Images) m_Images = nullptr;
  if (AComponent == m_StateImages) m_StateImages = nullptr;
}

int TTreeView::GetIndent() const { return Tree() ? Tree()->indentation() : 0; }

void TTreeView::SetIndent(int indent) {
  if (Tree()) Tree()->setIndentation(std::max(indent, 0));
}

void TTreeView::SetReadOnly(bool readOnly) {
  m_ReadOnly = readOnly;
  if (Tree())
    Tree()->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void TTreeView::SetHideSelection(bool hide) {
  m_HideSelection = hide;
  ApplySelectionColors();
}

void TTreeView::ColorChanged() {
  TWinControl::ColorChanged();
  ApplySelectionColors();
}

void TTreeView::ApplySelectionColors() { ApplySelectionPalette(Tree(), GetColor(), m_HideSelection); }

void TTreeView::SetSortType(TSortType sortType) {
  if (sortType == m_SortType) return;
  m_SortType = sortType;
  if (sortType == stText || sortType == stBoth) AlphaSort(true);
}

bool TTreeView::AlphaSort(bool ARecurse) {
  m_Items->AlphaSort(ARecurse);
  return true;
}

Graphics::TCanvas* TTreeView::GetCanvas() const { return m_Canvas.get(); }

void TTreeView::SetBorderStyle(Controls::TBorderStyle style) {
  m_BorderStyle = style;
  if (Tree()) Tree()->setFrameShape(style == Controls::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TTreeView::SetContentWidth(int Width) {
  Width = std::max(Width, 0);
  if (Width == m_ContentWidth) return;
  m_ContentWidth = Width;
  TTreeWidget* tree = TreeWidget();
  if (!tree) return;
  const bool fixed = m_ContentWidth > 0;
  tree->FitColumnToContents(!fixed);
  if (fixed) tree->header()->resizeSection(0, m_ContentWidth);
  tree->setHorizontalScrollBarPolicy(fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Qt ranges its bars later; the program may scroll at once.
  tree->UpdateGeometries();
}

int TTreeView::GetScrollLeft() const { return Tree() ? Tree()->horizontalScrollBar()->value() : 0; }

void TTreeView::SetScrollLeft(int Left) {
  if (!TreeWidget() || Left == GetScrollLeft()) return;
  TreeWidget()->UpdateGeometries();
  Tree()->horizontalScrollBar()->setValue(Left);
}

int TTreeView::VertScrollBarWidth() const {
  const QTreeWidget* tree = Tree();
  const QScrollBar* bar = tree ? tree->verticalScrollBar() : nullptr;
  return bar && bar->isVisibleTo(tree) ? bar->width() : 0;
}

void TTreeView::Delete(TTreeNode* Node) {
  if (OnDeletion) OnDeletion(this, Node);
}

void TTreeView::MoveSelectionOutOf(const TTreeNode* branch) {
  // The selection leaves the branch once, before it goes: to the next
  // sibling, else the previous one, else the parent.
  const TTreeNode* selected = GetSelected();
  if (!selected || (selected != branch && !selected->HasAsParent(branch))) return;
  TTreeNode* next = branch->getNextSibling();
  if (!next) next = branch->getPrevSibling();
  if (!next) next = branch->GetParent();
  SetSelected(next);
  selected = GetSelected();
  if (selected && (selected == branch || selected->HasAsParent(branch))) {
    const QSignalBlocker blocker(Tree());
    SetSelected(nullptr);
  }
}

void TTreeView::TakeOutOfWidget(QTreeWidgetItem* item) {
  if (!item) return;
  if (QTreeWidgetItem* parent = item->parent())
    parent->removeChild(item);
  else if (QTreeWidget* tree = item->treeWidget())
    tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
}

void TTreeView::DeleteBranches(const std::vector<TTreeNode*>& branches) {
  // A node leaves with its item, which is then in the widget.
  m_Items->ShowWaiting();
  std::exception_ptr failure;
  const auto life = LifeToken();
  for (TTreeNode* branch : branches) MoveSelectionOutOf(branch);
  // Children first, then the node; every node is heard of, whatever throws.
  std::vector<TTreeNode*> order;
  for (auto it = branches.rbegin(); it != branches.rend(); ++it) CollectBranch(*it, order);
  for (TTreeNode* node : order) {
    try {
      Delete(node);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  // Each branch leaves the widget in one piece before its nodes go one by
  // one: every row the widget loses has it measure all its rows again.
  if (!life.expired())
    for (TTreeNode* branch : branches) TakeOutOfWidget(branch->QtItem());
  for (auto it = branches.rbegin(); it != branches.rend(); ++it) delete *it;
  if (failure && !m_Ending && !life.expired()) std::rethrow_exception(failure);
}

void TTreeView::CurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (m_Reverting) return;
  TTreeNode* node = NodeOf(current);
  bool allow = true;
  if (OnChanging) OnChanging(this, node, allow);
  // A node on its way out cannot be selected again.
  if (!allow && previous && Tree() && previous->treeWidget() == Tree()) {
    m_Reverting = true;
    Tree()->setCurrentItem(previous);
    m_Reverting = false;
    return;
  }
  const auto life = LifeToken();
  if (OnChange) OnChange(this, node);
  if (life.expired() || !m_AutoExpand || !node) return;
  // One branch open at a time: the one selected before closes up to where
  // the two branches meet.
  TTreeNode* old = previous && previous->treeWidget() == Tree() ? NodeOf(previous) : nullptr;
  for (TTreeNode* n = old; n && n != node && !node->HasAsParent(n); n = n->GetParent()) n->Collapse(false);
  node->Expand(false);
}

void TTreeView::ExpansionChanged(QTreeWidgetItem* item, bool expanded) {
  if (m_Reverting) return;
  TTreeNode* node = NodeOf(item);
  bool allow = true;
  if (expanded && OnExpanding) OnExpanding(this, node, allow);
  if (!expanded && OnCollapsing) OnCollapsing(this, node, allow);
  if (!allow) {
    m_Reverting = true;
    item->setExpanded(!expanded);
    m_Reverting = false;
    return;
  }
  if (expanded && OnExpanded) OnExpanded(this, node);
  if (!expanded && OnCollapsed) OnCollapsed(this, node);
}

bool TTreeView::CanEdit(TTreeNode* node) {
  if (m_ReadOnly) return false;
  bool allow = true;
  if (OnEditing) OnEditing(this, node, allow);
  return allow;
}

void TTreeView::Edited(TTreeNode* node, const AnsiString& text) {
  AnsiString S = text;
  const auto life = LifeToken();
  if (OnEdited) OnEdited(this, node, S);
  if (!life.expired()) node->SetText(S);
}

void TTreeView::AskImageIndexes(TTreeNode* node) {
  if (OnGetImageIndex) OnGetImageIndex(this, node);
  if (OnGetSelectedIndex) OnGetSelectedIndex(this, node);
}

void TTreeView::DrawRow(QPainter& painter, const QRect& row, TTreeNode* node, bool selected,
                        const std::function<void(QPainter&)>& paint) {
  QTreeWidget* tree = Tree();
  QImage picture(std::max(row.width(), 1), std::max(row.height(), 1), QImage::Format_RGB32);
  const TPoint origin = ViewportOrigin();
  // The canvas draws in client coordinates over the content.
  *m_Canvas->GetMapping() = Graphics::TMapping();
  m_Canvas->GetMapping()->SetWindowOrg(origin.x + row.left(), origin.y + row.top());
  m_Canvas->GetFont()->Assign(GetFont());
  m_Canvas->GetBrush()->SetColor(GetColor());
  m_Canvas->GetBrush()->SetStyle(Graphics::bsSolid);
  m_Canvas->Attach(&picture);
  picture.fill(Vcl::ToQColor(GetColor()));
  TCustomDrawState state;
  if (selected) state << cdsSelected;
  if (tree->hasFocus() && node->GetSelected()) state << cdsFocused;
  const auto life = LifeToken();
  bool paintImages = true;
  bool defaultDraw = true;
  // Each stage may end the tree: then nothing more of it is touched.
  const auto stage = [&](TCustomDrawStage Stage) {
    paintImages = true;
    defaultDraw = true;
    Vcl::CallGuarded([&] { OnAdvancedCustomDrawItem(this, node, state, Stage, paintImages, defaultDraw); });
    if (life.expired()) return false;
    m_Canvas->GetDevice()->Release();
    return true;
  };
  // The picture starts erased: the erase stages only tell of it.
  if (!stage(cdPreErase) || !stage(cdPostErase) || !stage(cdPrePaint)) return;
  if (defaultDraw) {
    QPainter rowPainter(&picture);
    rowPainter.translate(-row.left(), -row.top());
    m_PaintImages = paintImages;
    paint(rowPainter);
    m_PaintImages = true;
    rowPainter.end();
    if (!stage(cdPostPaint)) return;
  }
  m_Canvas->Attach(nullptr);
  painter.drawImage(row.topLeft(), picture);
}

bool TTreeView::WidgetEvent(QWidget* widget, QEvent* event) {
  QTreeWidget* tree = Tree();
  if (tree && widget == tree->viewport()) return ViewportEvent(event);
  const auto life = LifeToken();
  if (TWinControl::WidgetEvent(widget, event) || life.expired()) return true;
  if (!Vcl::IsUserInput(*event)) return false;
  if (event->type() == QEvent::FocusIn && tree && !tree->currentItem()) {
    // Qt makes the first node current when the focus comes; the native
    // tree selects nothing.
    const QSignalBlocker blocker(tree);
    Vcl::HandleInWidget(widget, event);
    tree->setCurrentItem(nullptr);
    return true;
  }
  // Keys may change the selection, whose handler may end the tree.
  Vcl::HandleInWidget(widget, event);
  return true;
}

bool TTreeView::ViewportEvent(QEvent* event) {
  if (event->type() == QEvent::Paint) m_RowsInvalid = false;
  TTreeWidget* tree = TreeWidget();
  const TPoint origin = ViewportOrigin();
  const QPoint shift(origin.x, origin.y);
  const auto life = LifeToken();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint at = e->position().toPoint();
      const bool press = event->type() == QEvent::MouseButtonPress;
      const bool left = e->button() == Qt::LeftButton;
      // The native tree selects on presses, not while a button is dragged
      // over the rows, and the right button selects only when asked to.
      const bool toTree = event->type() == QEvent::MouseMove ? e->buttons() == Qt::NoButton
                          : e->button() == Qt::RightButton ? m_RightClickSelect || !press
                                                           : true;
      if (toTree) tree->DefaultViewportEvent(event);
      if (life.expired() || !Tree()) return true;
      if (press && left) m_LeftPressed = true;
      if (event->type() == QEvent::MouseButtonRelease && left && m_LeftPressed) {
        m_LeftPressed = false;
        if (tree->viewport()->rect().contains(at)) Click();
        if (life.expired()) return true;
      }
      if (event->type() == QEvent::MouseButtonDblClick) m_LeftPressed = false;
      HandInClient(*this, tree, event, shift);
      return true;
    }
    case QEvent::Wheel:
      // The program's handler first; what it leaves scrolls the rows.
      if (!TWinControl::WidgetEvent(tree, event) && !life.expired()) tree->DefaultViewportEvent(event);
      return true;
    case QEvent::ContextMenu: {
      HandInClient(*this, tree, event, shift);
      // Not on to the tree's widget, which would ask a second time.
      return true;
    }
    default:
      return false;
  }
}

}  // namespace Comctrls
