// The value lists of the schema: fixed, semi, colour and check-box lists.
#include <stdexcept>

#include "Classes.h"
#include "base/log/LogEntry.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace zel::propxml;
using zel::proptext::ToAnsi;
using zel::proptext::ToWide;

namespace {

// Both pointers refer to string literals, so a ListKind can be copied and returned freely.
struct ListKind {
  const wchar_t* list;
  const wchar_t* item;
};

// The list and item element names of a cell type, or false for a cell type
// without a list.
bool KindOf(TZelGridTypes::ECellType cellType, ListKind& kind) {
  switch (cellType) {
    case TZelGridTypes::ctComboBox:
      kind = {L"gpsFixedList", L"gpsFixedListItem"};
      return true;
    case TZelGridTypes::ctComboBoxInput:
      kind = {L"gpsSemiList", L"gpsSemiListItem"};
      return true;
    case TZelGridTypes::ctColorComboBox:
      kind = {L"gpsColorList", L"gpsColorListItem"};
      return true;
    case TZelGridTypes::ctCheckBox:
      kind = {L"gpsCheckBox2State", L"gpsCheckBoxItem"};
      return true;
    case TZelGridTypes::ctCheckBox3State:
      kind = {L"gpsCheckBox3State", L"gpsCheckBoxItem"};
      return true;
    // kind is left unset here, so callers must look at the result before they read it.
    default:
      return false;
  }
}

// function names the caller in the log, while message becomes the text of the exception.
ListKind KindOrThrow(TZelGridTypes::ECellType cellType, const char* function, const char* message) {
  ListKind kind;
  if (!KindOf(cellType, kind)) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "引数異常");
    throw std::invalid_argument(message);
  }
  return kind;
}

}  // namespace

// The result points into the schema tree and is not a copy. ListItems treats null as a list that
// does not exist.
const zx::CXmlElement* TZelPropertyDataList::FindListElement(TZelGridTypes::ECellType cellType,
                                                             const AnsiString& listName) const {
  const ListKind kind = KindOrThrow(cellType, "TZelPropertyDataList::FindListElement",
                                    "TZelPropertyDataList::FindListElement 引数異常");
  return zel::proptree::FindNamedChild(*m_schema.Get(), kind.list, ToWide(listName));
}

zx::CXmlElement* TZelPropertyDataList::FindListElement(TZelGridTypes::ECellType cellType,
                                                       const AnsiString& listName) {
  // The cast to const selects the const overload; without it this method would call itself without
  // end. Removing const from the result is sound because this object is not const here.
  return const_cast<zx::CXmlElement*>(
      static_cast<const TZelPropertyDataList*>(this)->FindListElement(cellType, listName));
}

// Mode 0 returns the display texts and any other mode the data texts. Check boxes ignore mode and
// return data by state.
std::vector<AnsiString> TZelPropertyDataList::ListItems(TZelGridTypes::ECellType cellType,
                                                        const AnsiString& listName, int mode) const {
  // FindListElement checks the cell type again, but checking here first makes the log and the
  // exception name GetListItems.
  const ListKind kind = KindOrThrow(cellType, "TZelPropertyDataList::GetListItems",
                                    "TZelPropertyDataList::GetListItems 引数異常");
  std::vector<AnsiString> items;
  const zx::CXmlElement* pList = FindListElement(cellType, listName);
  // An unknown list name is no error and looks the same to the caller as a list without items.
  if (!pList) return items;

  if (cellType == TZelGridTypes::ctCheckBox || cellType == TZelGridTypes::ctCheckBox3State) {
    // The position is the state: 0 checked, 1 unchecked, 2 grayed. These defaults stay for states
    // the schema does not list, so a list that gives only unchecked the data "N" returns "0", "N",
    // "2". The two-state box returns three entries as well.
    items = {"0", "1", "2"};
    const wchar_t* statuses[] = {L"checked", L"unchecked", L"grayed"};
    for (const zx::CXmlElement* pItem = pList->GetFirstChildElement(kind.item); pItem;
         pItem = pItem->GetNextElement(kind.item)) {
      const zelstr::CZelStrW status = pItem->GetAttValue(kStatus);
      for (int i = 0; i < 3; ++i) {
        // If a status occurs twice the later item wins; an unknown status is ignored.
        if (status == zelstr::CZelStrW(statuses[i])) items[i] = ToAnsi(pItem->GetAttValue(kData));
      }
    }
    return items;
  }

  // The input combo box keeps an empty display text as it is, while the other lists show the data
  // in its place.
  const bool displayFallsBack = cellType != TZelGridTypes::ctComboBoxInput;
  for (const zx::CXmlElement* pItem = pList->GetFirstChildElement(kind.item); pItem;
       pItem = pItem->GetNextElement(kind.item)) {
    zelstr::CZelStrW text = pItem->GetAttValue(mode == 0 ? kDisplay : kData);
    if (mode == 0 && displayFallsBack && text.Length() == 0) text = pItem->GetAttValue(kData);
    // Added even when empty, so that an index means the same item in both modes.
    items.push_back(ToAnsi(text));
  }
  return items;
}

// The items are collected before pItems is touched, so a refused cell type throws and leaves the
// caller's list as it was. An unknown list name clears it.
void TZelPropertyDataList::GetListItems(TZelGridTypes::ECellType cellType, const AnsiString& listName, int mode,
                                        Classes::TStringList* pItems) const {
  const std::vector<AnsiString> items = ListItems(cellType, listName, mode);
  if (!pItems) throw std::invalid_argument("TZelPropertyDataList::GetListItems 引数異常");
  pItems->Clear();
  for (const AnsiString& item : items) pItems->Add(item);
}

namespace {

// Returns the first exact match, so of two equal texts the later one is never found, or -1 when
// there is none.
int IndexOf(const std::vector<AnsiString>& items, const AnsiString& text) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int TZelPropertyDataList::GetFixedListItemIndexByData(const AnsiString& listName, const AnsiString& data) const {
  return IndexOf(ListItems(TZelGridTypes::ctComboBox, listName, 1), data);
}

// An item without a display text is found by its data, because mode 0 puts the data in its place.
int TZelPropertyDataList::GetFixedListItemIndexByDisplay(const AnsiString& listName,
                                                         const AnsiString& display) const {
  return IndexOf(ListItems(TZelGridTypes::ctComboBox, listName, 0), display);
}

AnsiString TZelPropertyDataList::GetFixedListItemDataByIndex(const AnsiString& listName, int index) const {
  const std::vector<AnsiString> items = ListItems(TZelGridTypes::ctComboBox, listName, 1);
  // Any index outside the list, including the -1 of a failed search, gives an empty text. The same
  // result comes from an item whose data is empty.
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : AnsiString();
}
