/*
 * Finds the active document window and its ID, or null when a service is absent or the lookups
 * disagree about which window is active. On null, id may already have been written and must not be
 * relied on.
 */
#include "app/core/ActiveDocumentWindow.h"

#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "forms/TForm.h"

namespace TUML {

IDocumentWindow* ActiveDocumentWindow(CPrjDataID& id) {
  Forms::TForm* form = nullptr;
  if (!g_UmlApp || !g_MainWindowServices || !g_UmlApp->GetActiveMDIChildPrjDataID(&id) ||
      !g_UmlApp->FindMDIChild(id, form) || form != g_MainWindowServices->ActiveMDIChild())
    return nullptr;
  // Also null when the active form is not a document window.
  return dynamic_cast<IDocumentWindow*>(form);
}

}  // namespace TUML
