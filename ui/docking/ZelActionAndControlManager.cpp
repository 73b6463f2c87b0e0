/*
 * Links menu or toolbar actions to control visibility through one map keyed by action pointer.
 * Both handlers look the sender up there and leave unpaired actions alone.
 */
#include "ui/docking/ZelActionAndControlManager.h"

#include "base/log/LogEntry.h"

namespace TUML {

void CZelActionAndControlManager::addMap(TAction* action, TWinControl* control) { m_map[action] = control; }

TWinControl* CZelActionAndControlManager::getControl(TAction* action) const {
  // Uses find because operator[] would insert a null pair for an unknown action and cannot be
  // called on a const map.
  const auto it = m_map.find(action);
  return it == m_map.end() ? nullptr : it->second;
}

void CZelActionAndControlManager::OnUpdate(TObject* Sender) {
  auto* action = dynamic_cast<TAction*>(Sender);
  if (!action) return;
  if (TWinControl* control = getControl(action)) action->SetChecked(control->GetVisible());
}

void CZelActionAndControlManager::OnExecute(TObject* Sender) {
  auto* action = dynamic_cast<TAction*>(Sender);
  if (!action) {
    zel::PutLogEntry(__FILE__, __LINE__, "CZelActionAndControlManager::OnExecute",
                     "act == NULL ##############################");
    return;
  }
  if (TWinControl* control = getControl(action)) control->SetVisible(!control->GetVisible());
}

}  // namespace TUML
