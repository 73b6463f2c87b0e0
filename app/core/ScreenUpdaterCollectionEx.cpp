#include "app/core/ScreenUpdaterCollectionEx.h"

#include <algorithm>

#include "app/core/CloseMDIChild.h"
#include "app/core/IMainWindowServices.h"

namespace TUML {

void ScreenUpdaterCollectionEx::OnCloseQuery(bool* canClose) {
  ScreenUpdaterCollection::OnCloseQuery(canClose);
  IMainWindowServices* pMainWindow = g_MainWindowServices;
  if (pMainWindow) {
    // A close may take more than its own window away.
    for (int i = pMainWindow->MDIChildCount() - 1; i >= 0; i = std::min(i - 1, pMainWindow->MDIChildCount() - 1)) {
      try {
        CloseMDIChild(*pMainWindow, pMainWindow->MDIChildren(i));
      } catch (...) {
        // Shut-down goes on with the other windows.
      }
    }
  }
  if (canClose) *canClose = !pMainWindow || pMainWindow->MDIChildCount() == 0;
}

}  // namespace TUML
