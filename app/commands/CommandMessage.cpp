/*
 * Lets a command report a failure and return its result in one expression.
 */
#include "app/commands/CommandMessage.h"

#include "Dialogs.h"

namespace TUML {

bool ShowFailure(bool result, const char* message) {
  if (!result) Dialogs::ShowMessage(message);
  return result;
}

}  // namespace TUML
