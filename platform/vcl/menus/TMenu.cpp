/*
 * Holds the root of an item tree and applies menu-wide settings by walking the tree with
 * ForEachItem. IsShortCut first collects every match, then updates the items on each match's path
 * from the top down and clicks the first one still enabled with that key. Those updates can end
 * items or the menu itself, so it keeps life tokens and checks them between steps.
 */
#include "menus/TMenu.h"

#include <memory>

#include "imglist/TCustomImageList.h"

namespace Menus {

// Setting m_Menu marks the root: IsShortCut climbs from an item until it meets one with m_Menu
// set, so the root is not part of the path.
TMenu::TMenu(Classes::TComponent* AOwner) : TComponent(AOwner), m_Items(new TMenuItem(this)) { m_Items->m_Menu = this; }

TMenu::~TMenu() {
  BeforeDestruction();
  SetImages(nullptr);
}

void TMenu::SetImages(Imglist::TCustomImageList* images) {
  if (images == m_Images) return;
  if (m_Images) m_Images->RemoveFreeNotification(this);
  m_Images = images;
  if (images) images->FreeNotification(this);
  if (GetComponentState().Contains(Classes::csDestroying)) return;
  ForEachItem(m_Items, [](TMenuItem* item) { item->UpdateIcon(); });
}

void TMenu::SetAutoHotkeys(TMenuAutoFlag flag) {
  if (flag == m_AutoHotkeys) return;
  m_AutoHotkeys = flag;
  ForEachItem(m_Items, [](TMenuItem* item) { item->RethinkHotkeys(); });
}

// Visits an item before its children; visit must not add or remove children, since the loop is
// running over that list.
void TMenu::ForEachItem(TMenuItem* item, void (*visit)(TMenuItem*)) {
  visit(item);
  for (TMenuItem* child : item->m_Items) ForEachItem(child, visit);
}

std::vector<TMenuItem*> TMenu::TopItems() const { return m_Items->m_Items; }

void TMenu::FindShortCuts(const std::vector<TMenuItem*>& items, Classes::TShortCut ShortCut,
                          std::vector<TMenuItem*>& found) {
  for (TMenuItem* item : items) {
    if (item->GetShortCut() == ShortCut) found.push_back(item);
    FindShortCuts(item->m_Items, ShortCut, found);
  }
}

bool TMenu::IsShortCut(Classes::TShortCut ShortCut) {
  if (ShortCut == 0) return false;
  std::vector<TMenuItem*> found;
  FindShortCuts(TopItems(), ShortCut, found);
  // An update may end items, or the menu.
  std::vector<std::weak_ptr<const void>> lives;
  for (const TMenuItem* item : found) lives.push_back(item->LifeToken());
  const auto life = LifeToken();
  for (std::size_t i = 0; i < found.size(); ++i) {
    // If an update ended the menu, the search stops with true and touches no member again.
    if (life.expired()) return true;
    if (lives[i].expired()) continue;
    TMenuItem* item = found[i];
    std::vector<TMenuItem*> path;
    for (TMenuItem* step = item; step && !step->m_Menu; step = step->m_Parent) path.insert(path.begin(), step);
    bool enabled = true;
    for (TMenuItem* step : path) {
      step->InitiateAction();
      // The token is tested first, because InitiateAction may have ended the item.
      if (lives[i].expired() || !step->GetEnabled()) {
        enabled = false;
        break;
      }
    }
    // A disabled one leaves the key to the next that has it; so does one
    // whose update gave it another key.
    if (!enabled || item->GetShortCut() != ShortCut) continue;
    item->Click();
    return true;
  }
  return false;
}

void TMenu::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != Classes::opRemove || AComponent != m_Images) return;
  // Cleared before the walk, so that UpdateIcon cannot reach the ending list through this menu.
  m_Images = nullptr;
  ForEachItem(m_Items, [](TMenuItem* item) { item->UpdateIcon(); });
}

}  // namespace Menus
