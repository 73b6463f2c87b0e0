/*
 * Wraps a QListWidget as a VCL list box with single or multiple selection. A change of selection
 * by the user reaches Click through Qt's signal; SetItemIndex and SetSelected raise the same
 * signal, so they set m_Programmatic around their work to keep Click from running. Positions are
 * converted between the control and the list's viewport, which lies inside the frame.
 */
#include "stdctrls/TCustomListBox.h"

#include <QtGui/QPalette>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "classes/ClassesErrors.h"

namespace Stdctrls {

TCustomListBox::TCustomListBox(Classes::TComponent* AOwner, QListWidget* list)
    : TWinControl(AOwner, list), m_Items(std::make_unique<Vcl::TItemStrings<QListWidget>>(this)) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  SetBounds(0, 0, 121, 97);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
    if (!m_Programmatic) Vcl::CallGuarded([this] { Click(); });
  });
}

TCustomListBox::~TCustomListBox() = default;

QListWidget* TCustomListBox::List() const { return static_cast<QListWidget*>(Widget()); }

// This is Qt's current row; with multiple selection it need not be a selected one.
int TCustomListBox::GetItemIndex() const { return List() ? List()->currentRow() : -1; }

void TCustomListBox::SetItemIndex(int index) {
  if (!List()) return;
  // An index past the end clears the choice, as a negative one does: with 3 items, 3 becomes -1.
  if (index >= List()->count()) index = -1;
  m_Programmatic = true;
  if (index < 0) {
    List()->clearSelection();
    List()->setCurrentRow(-1);
  } else {
    // With multiple selection only the current row moves and the selected items stay; otherwise
    // the row becomes the one selected.
    List()->setCurrentRow(index, GetMultiSelect() ? QItemSelectionModel::Current
                                                  : QItemSelectionModel::ClearAndSelect);
  }
  m_Programmatic = false;
}

bool TCustomListBox::GetMultiSelect() const {
  return List() && List()->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TCustomListBox::SetMultiSelect(bool multiSelect) {
  if (List()) List()->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::GetSelected(int index) const {
  const QListWidgetItem* item = List() ? List()->item(index) : nullptr;
  // An index without an item throws here, unlike in SetItemIndex, which accepts any number.
  if (!item) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return item->isSelected();
}

void TCustomListBox::SetSelected(int index, bool selected) {
  QListWidgetItem* item = List() ? List()->item(index) : nullptr;
  if (!item) throw Classes::EListError(Classes::ListIndexErrorText(index));
  m_Programmatic = true;
  if (GetMultiSelect())
    item->setSelected(selected);
  else
    SetItemIndex(selected ? index : -1);
  m_Programmatic = false;
}

int TCustomListBox::GetSelCount() const {
  // Answers -1 for a single-selection list. GetMultiSelect is false without a widget, so List() is
  // not null where it is used.
  return GetMultiSelect() ? static_cast<int>(List()->selectedItems().size()) : -1;
}

int TCustomListBox::GetTopIndex() const {
  if (!List()) return 0;
  // The item under a point just inside the viewport's corner is the top one; an empty list answers
  // 0.
  const QListWidgetItem* item = List()->itemAt(1, 1);
  return item ? List()->row(item) : 0;
}

void TCustomListBox::SetTopIndex(int index) {
  if (QListWidgetItem* item = List() ? List()->item(index) : nullptr) List()->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) const {
  if (!List()) return Existing ? -1 : 0;
  // Pos counts from the control's corner, itemAt from the viewport's. With a frame 1 pixel wide,
  // (5, 1) becomes (4, 0).
  const QPoint inView = List()->viewport()->mapFrom(List(), QPoint(Pos.x, Pos.y));
  if (const QListWidgetItem* item = List()->itemAt(inView)) return List()->row(item);
  // Below the last item the answer is -1, or the count if Existing is false: 3 for a list of 3.
  return Existing ? -1 : List()->count();
}

TRect TCustomListBox::ItemRect(int Index) const {
  const QListWidgetItem* item = List() ? List()->item(Index) : nullptr;
  if (!item) return TRect();
  // The reverse of ItemAtPos's conversion: from the viewport to the control.
  const QRect r = List()->visualItemRect(item).translated(List()->viewport()->pos());
  // Right and bottom lie just past the item: left 1 and width 100 give 101.
  return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void TCustomListBox::ColorChanged() {
  if (!Widget()) return;
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, Vcl::ToQColor(GetColor()));
  Widget()->setPalette(palette);
}

TListBox::TListBox(Classes::TComponent* AOwner) : TCustomListBox(AOwner, Vcl::NewWidget<QListWidget>()) {}

}  // namespace Stdctrls
