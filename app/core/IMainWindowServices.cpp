/*
 * Registers the main window in g_MainWindowServices for its lifetime and gives access to the
 * project view's nodes.
 */
#include "app/core/IMainWindowServices.h"

#include <stdexcept>

#include "ui/docking/ZelTreeListView.h"

TUML::IMainWindowServices* g_MainWindowServices = nullptr;

namespace TUML {

IMainWindowServices::IMainWindowServices() {
  if (g_MainWindowServices) throw std::runtime_error("IMainWindowServicesのインスタンスが複数あります");
  g_MainWindowServices = this;
}

Comctrls::TTreeNodes* IMainWindowServices::ProjectViewNodes() {
  // ProjectView() is virtual, so the implementation supplies the view and this only unwraps its
  // nodes.
  TZelTreeListView* view = ProjectView();
  return view ? view->GetItems() : nullptr;
}

IMainWindowServices::~IMainWindowServices() {
  if (g_MainWindowServices == this) g_MainWindowServices = nullptr;
}

}  // namespace TUML
