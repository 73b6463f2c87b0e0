/*
 * Runs a Qt tree view as a report list: rows, columns and the model between them are tied together
 * here, and the settings are passed on to the widget's selection mode, delegate and palette. Input
 * comes to WidgetEvent first, which sends the rows' events to ViewportEvent and hands the header
 * its own. The program's handlers run inside these calls and may end the list, so a life token is
 * taken beforehand where members are needed afterwards. The end runs through Dismantle, which
 * removes the rows while the list can still report them.
 */
#include "comctrls/TListView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtInput.h"
#include "bridge/WidgetEventSink.h"
#include "comctrls/ListWidget.h"
#include "comctrls/ClientInput.h"
#include "comctrls/SelectionPalette.h"
#include "comctrls/TListColumns.h"
#include "comctrls/TListItem.h"
#include "comctrls/TListItems.h"
#include "sysutils/SysUtilsText.h"

namespace Comctrls {

TListView::TListView(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<TListWidget>()),
      m_Columns(std::make_unique<TListColumns>(this)),
      m_Items(std::make_unique<TListItems>(this)) {
  // Made here because it takes pointers to the rows and columns, although it is declared ahead of
  // them and so outlives both.
  m_Model = std::make_unique<TListItemModel>(m_Items.get(), m_Columns.get());
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  SetBounds(0, 0, 250, 150);
  QTreeView* view = View();
  view->setModel(m_Model.get());
  // The rows' events come to the list first (ViewportEvent).
  Vcl::AttachEventSink(view->viewport(), this);
  // The header's clicks come to the list first (WidgetEvent): a column
  // click's handler may end the list while the header is busy.
  Vcl::AttachEventSink(view->header()->viewport(), this);
  QObject::connect(view->header(), &QHeaderView::sectionClicked, view,
                   [this](int section) { Vcl::CallGuarded([&] { ColumnClicked(section); }); });
  ApplySelectionColors();
}

TListView::~TListView() {
  // The rows go while the list is whole (Dismantle).
  BeforeDestruction();
  if (QTreeView* view = View()) {
    Vcl::DetachEventSink(view->viewport());
    Vcl::DetachEventSink(view->header()->viewport());
    // The model ends with the members, while the widget is still held by the base class, so the
    // view must let go of it first.
    view->setModel(nullptr);
  }
}

void TListView::Dismantle() {
  // Every row is heard of while the list stands; a deletion handler's
  // exception has nowhere to go.
  m_Items->ClearSilently();
  TWinControl::Dismantle();
}

QTreeView* TListView::View() const { return static_cast<QTreeView*>(Controls::TControl::Widget()); }

TListWidget* TListView::ListWidget() const { return static_cast<TListWidget*>(Controls::TControl::Widget()); }

TListItem* TListView::GetSelected() const {
  const QTreeView* view = View();
  if (!view) return nullptr;
  // selectedRows promises no order, so the lowest row is searched for: rows 5, 2 and 7 selected
  // give row 2.
  int first = -1;
  for (const QModelIndex& row : view->selectionModel()->selectedRows())
    if (first < 0 || row.row() < first) first = row.row();
  return first < 0 ? nullptr : m_Items->GetItem(first);
}

int TListView::GetSelCount() const {
  return View() ? static_cast<int>(View()->selectionModel()->selectedRows().size()) : 0;
}

TListItem* TListView::GetItemFocused() const {
  const QTreeView* view = View();
  const QModelIndex current = view ? view->selectionModel()->currentIndex() : QModelIndex();
  return current.isValid() ? m_Items->GetItem(current.row()) : nullptr;
}

// Null takes the focus from whichever row has it; the selection stays as it is.
void TListView::SetItemFocused(TListItem* item) {
  if (item)
    item->SetFocused(true);
  else if (View())
    View()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TListView::SetGridLines(bool gridLines) {
  m_GridLines = gridLines;
  ApplyDelegate();
}

void TListView::SetRowSelect(bool rowSelect) {
  m_RowSelect = rowSelect;
  if (View()) View()->setAllColumnsShowFocus(rowSelect);
  ApplyDelegate();
}

void TListView::ApplyDelegate() {
  TListWidget* view = ListWidget();
  if (!view) return;
  view->Delegate()->m_GridLines = m_GridLines;
  view->Delegate()->m_RowSelect = m_RowSelect;
  // The delegate's settings are plain fields, so changing them repaints nothing by itself.
  view->viewport()->update();
}

void TListView::SetMultiSelect(bool multiSelect) {
  m_MultiSelect = multiSelect;
  QTreeView* view = View();
  if (!view) return;
  // Read before the mode changes, while several rows may still be selected. As m_MultiSelect is
  // already false, SetSelected below clears the others: of rows 2, 5 and 7 only row 2 stays.
  TListItem* first = multiSelect ? nullptr : GetSelected();
  view->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  if (first) first->SetSelected(true);
}

void TListView::SetHideSelection(bool hide) {
  m_HideSelection = hide;
  ApplySelectionColors();
}

// The rows' background and the hidden selection are both made from the control's colour, so the
// palette is built again.
void TListView::ColorChanged() {
  TWinControl::ColorChanged();
  ApplySelectionColors();
}

void TListView::ApplySelectionColors() { ApplySelectionPalette(View(), GetColor(), m_HideSelection); }

// Setting the order already in force does not sort again, and stNone leaves the rows where they
// are.
void TListView::SetSortType(TSortType sortType) {
  if (sortType == m_SortType) return;
  m_SortType = sortType;
  if (sortType != stNone) AlphaSort();
}

bool TListView::AlphaSort() {
  if (OnCompare) {
    m_Items->Sort([this](TListItem* a, TListItem* b) {
      // A handler that leaves this at 0 declares the two rows equal, and the stable sort keeps
      // their order.
      int compare = 0;
      OnCompare(this, a, b, 0, compare);
      return compare;
    });
  } else {
    m_Items->Sort([](TListItem* a, TListItem* b) { return Sysutils::AnsiCompareStr(a->GetCaption(), b->GetCaption()); });
  }
  return true;
}

void TListView::Delete(TListItem* Item) {
  if (OnDeletion) OnDeletion(this, Item);
}

void TListView::ColumnClicked(int section) {
  if (OnColumnClick && section >= 0 && section < m_Columns->GetCount())
    OnColumnClick(this, m_Columns->GetItem(section));
}

bool TListView::WidgetEvent(QWidget* widget, QEvent* event) {
  QTreeView* view = View();
  if (view && widget == view->viewport()) return ViewportEvent(event);
  if (view && widget == view->header()->viewport()) {
    if (!Vcl::IsUserInput(*event)) return false;
    // Nothing of the list is touched after: the click may have ended it.
    ListWidget()->Header()->DefaultViewportEvent(event);
    return true;
  }
  const auto life = LifeToken();
  if (TWinControl::WidgetEvent(widget, event) || life.expired()) return true;
  if (!Vcl::IsUserInput(*event)) return false;
  // Checked before the widget sees the event: afterwards a row made current by Qt could not be
  // told from a focus set earlier, which must stay.
  if (event->type() == QEvent::FocusIn && view && !view->currentIndex().isValid()) {
    // Qt makes the first row current when the focus comes; the native
    // list leaves the focus where it was.
    Vcl::HandleInWidget(widget, event);
    if (!life.expired() && View()) View()->selectionModel()->clearCurrentIndex();
    return true;
  }
  Vcl::HandleInWidget(widget, event);
  return true;
}

bool TListView::ViewportEvent(QEvent* event) {
  TListWidget* view = ListWidget();
  // The viewport sits inside the list, below the header, so its points need this shift to become
  // client coordinates: with the viewport at (1, 24), a press at (10, 5) lies at (11, 29).
  const QPoint shift = view->viewport()->geometry().topLeft();
  const auto life = LifeToken();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // The list's own answer (selection) first, then the program's.
      view->DefaultViewportEvent(event);
      if (!life.expired() && View()) HandInClient(*this, view, event, shift);
      return true;
    case QEvent::Wheel:
      // The wheel goes the other way round: the control hears it first, and the view scrolls only
      // when it was not handled and the list still stands.
      if (!TWinControl::WidgetEvent(view, event) && !life.expired()) view->DefaultViewportEvent(event);
      return true;
    case QEvent::ContextMenu:
      HandInClient(*this, view, event, shift);
      return true;
    default:
      return false;
  }
}

}  // namespace Comctrls
