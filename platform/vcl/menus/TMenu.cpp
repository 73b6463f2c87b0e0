#include "menus/TMenu.h"

#include "imglist/TCustomImageList.h"

namespace Menus {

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

void TMenu::ForEachItem(TMenuItem* item, void (*visit)(TMenuItem*)) {
  visit(item);
  for (TMenuItem* child : item->m_Items) ForEachItem(child, visit);
}

std::vector<TMenuItem*> TMenu::TopItems() const { return m_Items->m_Items; }

TMenuItem* TMenu::FindShortCut(const std::vector<TMenuItem*>& items, Classes::TShortCut ShortCut) {
  for (TMenuItem* item : items) {
    if (item->GetShortCut() == ShortCut) return item;
    if (TMenuItem* found = FindShortCut(item->m_Items, ShortCut)) return found;
  }
  return nullptr;
}

bool TMenu::IsShortCut(Classes::TShortCut ShortCut) {
  if (ShortCut == 0) return false;
  TMenuItem* item = FindShortCut(TopItems(), ShortCut);
  if (!item) return false;
  std::vector<TMenuItem*> path;
  for (TMenuItem* step = item; step && !step->m_Menu; step = step->m_Parent) path.insert(path.begin(), step);
  for (TMenuItem* step : path) {
    step->InitiateAction();
    if (!step->GetEnabled()) return true;
  }
  // The update gave the item another key: look again.
  if (item->GetShortCut() != ShortCut) return IsShortCut(ShortCut);
  item->Click();
  return true;
}

void TMenu::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != Classes::opRemove || AComponent != m_Images) return;
  m_Images = nullptr;
  ForEachItem(m_Items, [](TMenuItem* item) { item->UpdateIcon(); });
}

}  // namespace Menus
