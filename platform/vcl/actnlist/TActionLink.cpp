/*
 * Keeps a link and its action registered with each other, and runs the action so that either may
 * be destroyed meanwhile.
 */
#include "actnlist/TActionLink.h"

#include "actnlist/TBasicAction.h"

namespace Actnlist {

TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TBasicAction* action) {
  if (action == m_Action) return;
  if (m_Action) m_Action->UnRegisterChanges(this);
  m_Action = action;
  if (action) action->RegisterChanges(this);
}

bool TActionLink::Execute(Classes::TComponent* AComponent) {
  if (!m_Action) return false;
  // After the handler returns, only this local copy and the life token are used, because the
  // link's own members may be gone.
  TBasicAction* action = m_Action;
  // The handler may end the action, or the client with this link.
  const auto life = action->LifeToken();
  action->SetActionComponent(AComponent);
  const bool ran = action->Execute();
  if (!life.expired()) action->SetActionComponent(nullptr);
  return ran;
}

bool TActionLink::Update() { return m_Action && m_Action->Update(); }

}  // namespace Actnlist
