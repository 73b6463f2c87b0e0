#include "app/core/ScreenUpdaterCollectionEx.h"

#include <algorithm>

#include "app/core/IMainWindowServices.h"
#include "forms/TApplication.h"
#include "forms/TForm.h"

namespace TUML {

namespace {

// Closes one child with the main window disabled, so that no user input
// reaches it while pending messages run; what the close throws is dropped.
void CloseChild(IMainWindowServices& mainWindow, Forms::TForm* child) {
  try {
    child->Close();
    mainWindow.SetEnabled(false);
    Forms::Application->ProcessMessages();
  } catch (...) {
  }
  mainWindow.SetEnabled(true);
}

}  // namespace

void ScreenUpdaterCollectionEx::OnCloseQuery(bool* canClose) {
  ScreenUpdaterCollection::OnCloseQuery(canClose);
  IMainWindowServices* pMainWindow = g_MainWindowServices;
  if (pMainWindow) {
    // A close may take more than its own window away.
    for (int i = pMainWindow->MDIChildCount() - 1; i >= 0; i = std::min(i - 1, pMainWindow->MDIChildCount() - 1))
      CloseChild(*pMainWindow, pMainWindow->MDIChildren(i));
  }
  if (canClose) *canClose = !pMainWindow || pMainWindow->MDIChildCount() == 0;
}

}  // namespace TUML
