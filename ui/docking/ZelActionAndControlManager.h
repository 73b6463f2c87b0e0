#pragma once
#include <map>

#include "ActnList.h"
#include "Controls.h"

namespace TUML {

// Pairs actions with windowed controls, so that an action shows and hides
// its control and is checked exactly while the control is visible (a menu
// item that shows and hides a tool window). The owner forwards the paired
// actions' OnUpdate and OnExecute here. Neither actions nor controls are
// owned or watched: a pair must not outlive either while events may come.
class CZelActionAndControlManager {
 public:
  CZelActionAndControlManager() = default;
  CZelActionAndControlManager(const CZelActionAndControlManager&) = default;
  CZelActionAndControlManager& operator=(const CZelActionAndControlManager&) = default;
  virtual ~CZelActionAndControlManager() = default;

  // Replaces an earlier pair of the same action.
  void addMap(TAction* action, TWinControl* control);
  // Null when the action has no pair.
  TWinControl* getControl(TAction* action) const;

  // The action's check mark takes the control's visibility.
  void OnUpdate(TObject* Sender);
  // The control's visibility turns over; the check mark follows at the next update.
  void OnExecute(TObject* Sender);

 private:
  std::map<TAction*, TWinControl*> m_map;
};

}  // namespace TUML
