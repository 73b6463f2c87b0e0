/*
 * Fires an action's handlers and keeps the list of links that point at it.
 */
#include "actnlist/TBasicAction.h"

#include <algorithm>

#include "actnlist/TActionLink.h"

namespace Actnlist {

TBasicAction::~TBasicAction() {
  // Clears the pointer directly: SetAction(nullptr) would call UnRegisterChanges and erase from
  // m_Clients during this loop.
  for (TActionLink* link : m_Clients) link->m_Action = nullptr;
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TActionLink* link) { m_Clients.push_back(link); }

void TBasicAction::UnRegisterChanges(TActionLink* link) {
  m_Clients.erase(std::remove(m_Clients.begin(), m_Clients.end(), link), m_Clients.end());
}

}  // namespace Actnlist
