#pragma once
#include <vector>

#include "classes/NotifyEvent.h"
#include "classes/TComponent.h"

namespace Actnlist {

class TActionLink;

// A command that menu items and controls run through their action links.
// Execute and Update fire OnExecute and OnUpdate and answer whether a
// handler ran.
class TBasicAction : public Classes::TComponent {
 public:
  explicit TBasicAction(Classes::TComponent* AOwner) : TComponent(AOwner) {}
  // The links that still hold the action lose it.
  ~TBasicAction() override;

  virtual bool Execute();
  virtual bool Update();
  // The client that runs the action through its link, while it runs.
  Classes::TComponent* GetActionComponent() const { return m_ActionComponent; }
  void SetActionComponent(Classes::TComponent* component) { m_ActionComponent = component; }

  Classes::TNotifyEvent OnExecute;
  Classes::TNotifyEvent OnUpdate;

 protected:
  int ClientCount() const { return static_cast<int>(m_Clients.size()); }
  TActionLink* Client(int index) const { return m_Clients[static_cast<std::size_t>(index)]; }

 private:
  friend class TActionLink;
  void RegisterChanges(TActionLink* link);
  void UnRegisterChanges(TActionLink* link);

  std::vector<TActionLink*> m_Clients;
  Classes::TComponent* m_ActionComponent = nullptr;
};

}  // namespace Actnlist

using Actnlist::TBasicAction;
