#include "app/core/IMainWindowServices.h"

#include <stdexcept>

TUML::IMainWindowServices* g_MainWindowServices = nullptr;

namespace TUML {

IMainWindowServices::IMainWindowServices() {
  if (g_MainWindowServices) throw std::runtime_error("IMainWindowServicesのインスタンスが複数あります");
  g_MainWindowServices = this;
}

IMainWindowServices::~IMainWindowServices() {
  if (g_MainWindowServices == this) g_MainWindowServices = nullptr;
}

}  // namespace TUML
