/*
 * Closes a document window, then handles pending messages before returning.
 */
#include "app/core/CloseMDIChild.h"

#include "app/core/IMainWindowServices.h"
#include "forms/TApplication.h"
#include "forms/TForm.h"

namespace TUML {

void CloseMDIChild(IMainWindowServices& mainWindow, Forms::TForm* child) {
  child->Close();
  // Disabled only after Close(), which therefore still runs with the main window enabled.
  mainWindow.SetEnabled(false);
  try {
    Forms::Application->ProcessMessages();
  } catch (...) {
    mainWindow.SetEnabled(true);
    throw;
  }
  mainWindow.SetEnabled(true);
}

}  // namespace TUML
