/*
 * Publishes the one live facade through a global pointer and withdraws it on destruction.
 */
#include "app/core/IUIFacade.h"

#include <stdexcept>

TUML::IUIFacade* g_UIFacade = nullptr;

namespace TUML {

IUIFacade::IUIFacade() {
  if (g_UIFacade) throw std::runtime_error("アプリケーション内に管理クラスが複数あります");
  g_UIFacade = this;
}

IUIFacade::~IUIFacade() {
  if (g_UIFacade == this) g_UIFacade = nullptr;
}

}  // namespace TUML
