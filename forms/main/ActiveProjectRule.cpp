/*
 * Derives an action's enabled state from whether the active project's name is empty.
 */
#include "forms/main/ActiveProjectRule.h"

#include "ActnList.h"
#include "app/core/UmlApp.h"
#include "forms/main/Enabling.h"

void EnableWhileProjectActive(System::TObject* Sender) {
  // A null sender or one of another kind fails the cast and is left alone.
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender))
    SetActionEnabled(action, !g_UmlApp->ActiveProjectName().IsEmpty());
}
