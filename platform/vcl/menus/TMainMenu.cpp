/*
 * Builds the top row of a main menu from its own items and those of a menu merged into it.
 * m_Merged and m_MergedInto are the two ends of one link, so Merge changes them together.
 * ItemsChanged runs the bar callback and then climbs through m_MergedInto, so a change in a merged
 * menu also reaches the menu that shows it.
 */
#include "menus/TMainMenu.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <climits>

namespace Menus {
namespace {

// The top items of both menus in the order of their groups; on a group that
// both have, the merged menu's items stand and this menu's are left out.
std::vector<TMenuItem*> MergeByGroup(const TMenuItem* merged, const TMenuItem* own) {
  std::vector<TMenuItem*> items;
  const int mergedCount = merged ? merged->GetCount() : 0;
  const int ownCount = own->GetCount();
  int i = 0;
  int j = 0;
  // Each round takes the lowest group left and skips it in both menus; a tie goes to the merged
  // menu. Merged groups 1 and 3 with own groups 0, 1 and 2 give own 0, merged 1, own 2, merged 3.
  while (i < mergedCount || j < ownCount) {
    const int mergedGroup = i < mergedCount ? merged->GetItems(i)->GetGroupIndex() : INT_MAX;
    const int ownGroup = j < ownCount ? own->GetItems(j)->GetGroupIndex() : INT_MAX;
    const int group = std::min(mergedGroup, ownGroup);
    const TMenuItem* from = mergedGroup <= ownGroup ? merged : own;
    int& at = mergedGroup <= ownGroup ? i : j;
    const int count = mergedGroup <= ownGroup ? mergedCount : ownCount;
    while (at < count && from->GetItems(at)->GetGroupIndex() <= group) items.push_back(from->GetItems(at++));
    while (i < mergedCount && merged->GetItems(i)->GetGroupIndex() <= group) ++i;
    while (j < ownCount && own->GetItems(j)->GetGroupIndex() <= group) ++j;
  }
  return items;
}

}  // namespace

TMainMenu::~TMainMenu() {
  BeforeDestruction();
  Merge(nullptr);
  if (m_MergedInto) m_MergedInto->Unmerge(this);
}

void TMainMenu::Merge(TMainMenu* Menu) {
  if (Menu == m_Merged || Menu == this) return;
  if (m_Merged) {
    m_Merged->m_MergedInto = nullptr;
    m_Merged->RemoveFreeNotification(this);
  }
  // A menu can be merged into one other at a time, so it leaves its former host first.
  if (Menu && Menu->m_MergedInto) Menu->m_MergedInto->Unmerge(Menu);
  m_Merged = Menu;
  if (Menu) {
    Menu->m_MergedInto = this;
    Menu->FreeNotification(this);
  }
  ItemsChanged();
}

void TMainMenu::Unmerge(TMainMenu* Menu) {
  if (Menu && Menu == m_Merged) Merge(nullptr);
}

std::vector<TMenuItem*> TMainMenu::TopItems() const {
  return MergeByGroup(m_Merged ? m_Merged->GetItems() : nullptr, GetItems());
}

void TMainMenu::FillBar(QWidget* bar) {
  // removeAction only takes the actions off the bar without deleting them, so they can be added
  // again in the new order.
  for (QAction* action : bar->actions()) bar->removeAction(action);
  for (TMenuItem* item : TopItems()) bar->addAction(item->QtAction());
}

void TMainMenu::ItemsChanged() {
  if (GetComponentState().Contains(Classes::csDestroying)) return;
  if (m_BarChanged) m_BarChanged();
  if (m_MergedInto) m_MergedInto->ItemsChanged();
}

void TMainMenu::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation != Classes::opRemove) return;
  if (AComponent == m_Merged) {
    // Cleared before ItemsChanged, so that a refilled bar does not read items of the ending menu.
    m_Merged = nullptr;
    ItemsChanged();
  }
  if (AComponent == m_MergedInto) m_MergedInto = nullptr;
}

}  // namespace Menus
