/*
 * Gives a set of actions shared handlers, a shared image list and shortcut dispatch. The handlers
 * report through a flag whether they dealt with an action, and the action falls back to its own
 * handler when they did not. The list does not delete its actions; it only detaches them.
 */
#include "actnlist/TCustomActionList.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "actnlist/TCustomAction.h"
#include "classes/ClassesErrors.h"
#include "imglist/TCustomImageList.h"

namespace Actnlist {

// Each SetActionList(nullptr) calls back into RemoveAction, which shrinks m_Actions and so ends
// the loop.
TCustomActionList::~TCustomActionList() {
  while (!m_Actions.empty()) m_Actions.back()->SetActionList(nullptr);
  SetImages(nullptr);
}

TCustomAction* TCustomActionList::GetActions(int index) const {
  if (index < 0 || index >= GetActionCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Actions[static_cast<std::size_t>(index)];
}

void TCustomActionList::SetImages(Imglist::TCustomImageList* images) {
  if (images == m_Images) return;
  if (m_Images) m_Images->RemoveFreeNotification(this);
  m_Images = images;
  // Asks to be told when the images are destroyed, so that Notification can clear the pointer.
  if (images) images->FreeNotification(this);
}

bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
  bool handled = false;
  if (OnExecute) OnExecute(Action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (OnUpdate) OnUpdate(Action, handled);
  return handled;
}

bool TCustomActionList::IsShortCut(Classes::TShortCut ShortCut) {
  if (ShortCut == 0) return false;
  // An update or a run may end actions, or the list.
  std::vector<std::pair<TCustomAction*, std::weak_ptr<const void>>> holders;
  // Matches are collected before any runs, since a handler may change m_Actions.
  for (TCustomAction* action : m_Actions)
    if (action->GetShortCut() == ShortCut) holders.emplace_back(action, action->LifeToken());
  const auto life = LifeToken();
  for (const auto& [action, actionLife] : holders) {
    // A list destroyed by a handler counts as having used the key, and no member is touched again.
    if (life.expired()) return true;
    if (actionLife.expired()) continue;
    // A disabled one leaves the key to the next.
    if (action->Execute()) return true;
  }
  return false;
}

void TCustomActionList::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_Images) m_Images = nullptr;
}

void TCustomActionList::RemoveAction(TCustomAction* action) {
  m_Actions.erase(std::remove(m_Actions.begin(), m_Actions.end(), action), m_Actions.end());
}

}  // namespace Actnlist
