/*
 * Presents the items of a Qt list or combo box as a string list. Overloads for the two widgets
 * hide their differences, and the template methods are written once on top of them. Texts and
 * object pointers live in the widget, so each call goes to it; only the sorted flag is kept here.
 * Index checks come before the widget is used, which also covers a control without one.
 */
#include "stdctrls/ItemStrings.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

#include <vector>

#include "bridge/QtText.h"
#include "controls/TControl.h"
#include "sysutils/SysUtilsText.h"

namespace Vcl {
namespace {

// The two widgets' item operations under one set of names.
int ItemCount(const QListWidget* w) { return w->count(); }
int ItemCount(const QComboBox* w) { return w->count(); }
QString ItemText(const QListWidget* w, int i) { return w->item(i)->text(); }
QString ItemText(const QComboBox* w, int i) { return w->itemText(i); }
void ItemSetText(QListWidget* w, int i, const QString& s) { w->item(i)->setText(s); }
void ItemSetText(QComboBox* w, int i, const QString& s) { w->setItemText(i, s); }
QVariant ItemData(const QListWidget* w, int i) { return w->item(i)->data(Qt::UserRole); }
QVariant ItemData(const QComboBox* w, int i) { return w->itemData(i); }
void ItemSetData(QListWidget* w, int i, const QVariant& v) { w->item(i)->setData(Qt::UserRole, v); }
void ItemSetData(QComboBox* w, int i, const QVariant& v) { w->setItemData(i, v); }
void InsertItem(QListWidget* w, int i, const QString& s) { w->insertItem(i, s); }
// Qt chooses the first item put into an empty combo box; the VCL chooses none.
void InsertItem(QComboBox* w, int i, const QString& s) {
  const bool none = w->currentIndex() < 0;
  const QString text = w->currentText();
  w->insertItem(i, s);
  // Example: nothing is chosen and the user has typed "ab" into an empty box. The insertion makes
  // item 0 current; going back to -1 alone would not keep "ab", so the saved text is put back.
  if (none && w->currentIndex() >= 0) {
    w->setCurrentIndex(-1);
    if (w->isEditable()) w->setEditText(text);
  }
}
// takeItem hands ownership to the caller, so the item must be deleted here.
void ItemRemove(QListWidget* w, int i) { delete w->takeItem(i); }
void ItemRemove(QComboBox* w, int i) { w->removeItem(i); }
// Clearing a combo box would also clear the text of its edit field.
void ItemRemoveAll(QListWidget* w) { w->clear(); }
void ItemRemoveAll(QComboBox* w) {
  while (w->count() > 0) w->removeItem(w->count() - 1);
}

}  // namespace

template <class TWidget>
TWidget* TItemStrings<TWidget>::Widget() const {
  // Null when the control has no widget or one of another class.
  return qobject_cast<TWidget*>(m_Control->Widget());
}

template <class TWidget>
void TItemStrings<TWidget>::Check(int index, int count) const {
  // Without a widget the count is 0, so no index passes and the callers never reach a null widget.
  if (index < 0 || index >= count) IndexError(index);
}

template <class TWidget>
AnsiString TItemStrings<TWidget>::Get(int Index) const {
  Check(Index, GetCount());
  return ToAnsiString(ItemText(Widget(), Index));
}

template <class TWidget>
int TItemStrings<TWidget>::GetCount() const {
  return Widget() ? ItemCount(Widget()) : 0;
}

template <class TWidget>
System::TObject* TItemStrings<TWidget>::GetObject(int Index) const {
  Check(Index, GetCount());
  // The pointer is stored as an integer under the item's data; an item that never got one yields
  // null. The list does not own the object.
  return reinterpret_cast<System::TObject*>(qvariant_cast<quintptr>(ItemData(Widget(), Index)));
}

template <class TWidget>
void TItemStrings<TWidget>::Put(int Index, const AnsiString& S) {
  Check(Index, GetCount());
  ItemSetText(Widget(), Index, ToQString(S));
}

template <class TWidget>
void TItemStrings<TWidget>::PutObject(int Index, System::TObject* AObject) {
  Check(Index, GetCount());
  ItemSetData(Widget(), Index, QVariant::fromValue(reinterpret_cast<quintptr>(AObject)));
}

template <class TWidget>
void TItemStrings<TWidget>::Insert(int Index, const AnsiString& S) {
  // An index equal to the count is allowed and appends. Without a widget only 0 passes, and the
  // text is dropped.
  Check(Index, GetCount() + 1);
  if (Widget()) InsertItem(Widget(), Index, ToQString(S));
}

template <class TWidget>
int TItemStrings<TWidget>::Add(const AnsiString& S) {
  int index = GetCount();
  // Walks back from the end past greater texts: adding "b" to "a", "c", "d" goes 3, 2, 1 and
  // inserts at 1. Equal texts stop the walk, so a duplicate lands after those already there.
  if (m_Sorted)
    while (index > 0 && Sysutils::AnsiCompareText(Get(index - 1), S) > 0) --index;
  Insert(index, S);
  return index;
}

template <class TWidget>
void TItemStrings<TWidget>::Delete(int Index) {
  Check(Index, GetCount());
  ItemRemove(Widget(), Index);
}

template <class TWidget>
void TItemStrings<TWidget>::Clear() {
  if (Widget()) ItemRemoveAll(Widget());
}

template <class TWidget>
void TItemStrings<TWidget>::SetSorted(bool sorted) {
  if (sorted == m_Sorted) return;
  // Must be set before the items are added again below, since Add reads it to find each place.
  m_Sorted = sorted;
  if (!sorted) return;
  struct TItem {
    AnsiString text;
    System::TObject* object;
  };
  std::vector<TItem> items;
  // Texts and objects are copied out first because Clear removes both with the items.
  for (int i = 0; i < GetCount(); ++i) items.push_back({Get(i), GetObject(i)});
  Clear();
  for (const TItem& item : items) PutObject(Add(item.text), item.object);
}

// The method bodies are in this source file, so other widgets cannot use the template without an
// instantiation here.
template class TItemStrings<QListWidget>;
template class TItemStrings<QComboBox>;

}  // namespace Vcl
