#pragma once
#include <functional>
#include <vector>

#include "classes/TComponent.h"
#include "classes/TShortCut.h"

namespace Imglist {
class TCustomImageList;
}

namespace Actnlist {

class TBasicAction;
class TCustomAction;

using TActionEvent = std::function<void(TBasicAction* Action, bool& Handled)>;

// The actions of a form, in order. Its OnExecute and OnUpdate see every
// action's execution and update first; a handler that sets Handled keeps the
// action's own handler from running.
class TCustomActionList : public Classes::TComponent {
 public:
  explicit TCustomActionList(Classes::TComponent* AOwner) : TComponent(AOwner) {}
  // The actions stay, without a list.
  ~TCustomActionList() override;

  int GetActionCount() const { return static_cast<int>(m_Actions.size()); }
  // 0-based; an index out of range throws EListError.
  TCustomAction* GetActions(int index) const;
  // The images of the actions' ImageIndex; not owned.
  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);

  // Fire OnExecute and OnUpdate; true when the handler set Handled.
  virtual bool ExecuteAction(TBasicAction* Action);
  virtual bool UpdateAction(TBasicAction* Action);
  // Runs the first action whose ShortCut this is that is enabled after its
  // update; true when one ran.
  bool IsShortCut(Classes::TShortCut ShortCut);

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

 protected:
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  friend class TCustomAction;
  void AddAction(TCustomAction* action) { m_Actions.push_back(action); }
  void RemoveAction(TCustomAction* action);

  std::vector<TCustomAction*> m_Actions;
  Imglist::TCustomImageList* m_Images = nullptr;
};

// The action list that forms hold.
class TActionList : public TCustomActionList {
 public:
  explicit TActionList(Classes::TComponent* AOwner) : TCustomActionList(AOwner) {}
};

}  // namespace Actnlist

using Actnlist::TActionEvent;
using Actnlist::TActionList;
using Actnlist::TCustomActionList;
