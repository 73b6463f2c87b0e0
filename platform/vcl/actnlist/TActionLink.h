#pragma once
#include "classes/TShortCut.h"
#include "system/AnsiString.h"

namespace Classes {
class TComponent;
}

namespace Actnlist {

class TBasicAction;

// A client's hold on its action (a menu item's, a tool button's). The action
// tells every link of a property about to change; the client follows when
// its own value still equals the action's, so a value the client set for
// itself stays. The client owns its link.
class TActionLink {
 public:
  TActionLink() = default;
  TActionLink(const TActionLink&) = delete;
  TActionLink& operator=(const TActionLink&) = delete;
  virtual ~TActionLink();

  // Null once the action has ended.
  TBasicAction* GetAction() const { return m_Action; }
  void SetAction(TBasicAction* action);
  // Runs the action, with AComponent as its ActionComponent meanwhile.
  bool Execute(Classes::TComponent* AComponent);
  bool Update();

  // The action's property is about to become Value.
  virtual void SetCaption(const AnsiString& Value) = 0;
  virtual void SetChecked(bool Value) = 0;
  virtual void SetEnabled(bool Value) = 0;
  virtual void SetGroupIndex(int Value) = 0;
  virtual void SetHint(const AnsiString& Value) = 0;
  virtual void SetImageIndex(int Value) = 0;
  virtual void SetShortCut(Classes::TShortCut Value) = 0;
  virtual void SetVisible(bool Value) = 0;

 private:
  friend class TBasicAction;
  TBasicAction* m_Action = nullptr;
};

}  // namespace Actnlist

using Actnlist::TActionLink;
