/*
 * Rethrows the exception being handled to sort it by type; outside a catch block the bare throw
 * would terminate the program.
 */
#include "drawing/HookFailure.h"

#include <exception>

#include "Dialogs.h"
#include "forms/TApplication.h"
#include "sysutils/Exception.h"

namespace TUML {

bool ShowHookFailure() {
  try {
    throw;
  } catch (const Sysutils::Exception& e) {
    Application->ShowException(&e);
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("何らかのエラー発生");
  }
  return false;
}

}  // namespace TUML
