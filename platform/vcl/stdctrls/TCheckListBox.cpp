/*
 * Puts a check box on the rows of a Qt list widget and maps Qt's three check states to
 * cbUnchecked, cbChecked and cbGrayed. The constructor's two handlers prepare inserted rows and
 * turn item changes into OnClickCheck. The class's own changes to items raise the same Qt signal,
 * so they run with m_Programmatic set, which keeps OnClickCheck quiet.
 */
#include "stdctrls/TCheckListBox.h"

#include <QtWidgets/QListWidget>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "classes/ClassesErrors.h"

namespace Checklst {
namespace {

// Qt gives null for a row outside 0 to count - 1; that, or a missing widget, becomes an
// EListError, so GetState and SetState can use the result unchecked.
QListWidgetItem* ItemAt(QListWidget* list, int index) {
  QListWidgetItem* item = list ? list->item(index) : nullptr;
  if (!item) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return item;
}

}  // namespace

TCheckListBox::TCheckListBox(Classes::TComponent* AOwner) : TCustomListBox(AOwner, Vcl::NewWidget<QListWidget>()) {
  QListWidget* list = List();
  // Every item, however added, gets its check box unchecked.
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [this](const QModelIndex&, int first, int last) {
    m_Programmatic = true;
    for (int i = first; i <= last; ++i) {
      QListWidgetItem* item = List()->item(i);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      if (m_AllowGrayed) item->setFlags(item->flags() | Qt::ItemIsUserTristate);
      // Qt draws no check box for an item that has no check state, so the unchecked state is set
      // outright.
      item->setCheckState(Qt::Unchecked);
    }
    m_Programmatic = false;
  });
  QObject::connect(list, &QListWidget::itemChanged, list, [this](QListWidgetItem*) {
    if (m_Programmatic) return;
    if (OnClickCheck) Vcl::CallGuarded([this] { OnClickCheck(this); });
  });
}

void TCheckListBox::SetAllowGrayed(bool allowGrayed) {
  m_AllowGrayed = allowGrayed;
  // A user's clicks pass through the grey state only when allowed.
  if (!List()) return;
  m_Programmatic = true;
  for (int i = 0; i < List()->count(); ++i) {
    QListWidgetItem* item = List()->item(i);
    // Adds or drops the one flag and keeps the item's others; an item that is already grey stays
    // grey.
    item->setFlags(allowGrayed ? item->flags() | Qt::ItemIsUserTristate : item->flags() & ~Qt::ItemIsUserTristate);
  }
  m_Programmatic = false;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  SetState(index, checked ? Stdctrls::cbChecked : Stdctrls::cbUnchecked);
}

Stdctrls::TCheckBoxState TCheckListBox::GetState(int index) const {
  switch (ItemAt(List(), index)->checkState()) {
    case Qt::Checked: return Stdctrls::cbChecked;
    case Qt::PartiallyChecked: return Stdctrls::cbGrayed;
    default: return Stdctrls::cbUnchecked;
  }
}

void TCheckListBox::SetState(int index, Stdctrls::TCheckBoxState state) {
  QListWidgetItem* item = ItemAt(List(), index);
  m_Programmatic = true;
  item->setCheckState(state == Stdctrls::cbChecked   ? Qt::Checked
                      : state == Stdctrls::cbGrayed ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
  m_Programmatic = false;
}

}  // namespace Checklst
