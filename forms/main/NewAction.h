#pragma once
// An action made from a row of a window's action table.
#include "ActnList.h"
#include "Classes.h"

namespace TUML {

// Owned by owner, in list, with its name, caption, hint and picture.
inline Actnlist::TAction* NewAction(Classes::TComponent* owner, Actnlist::TActionList* list, const char* name,
                                    const char* caption, const char* hint, int image) {
  auto* action = new Actnlist::TAction(owner);
  action->SetName(name);
  action->SetActionList(list);
  action->SetCaption(caption);
  action->SetHint(hint);
  action->SetImageIndex(image);
  return action;
}

}  // namespace TUML
