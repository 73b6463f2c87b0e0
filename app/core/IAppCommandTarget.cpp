/*
 * Keeps g_AppCommandTarget pointing at the one live implementation, which registers itself on
 * construction and withdraws on destruction.
 */
#include "app/core/IAppCommandTarget.h"

#include <stdexcept>

TUML::IAppCommandTarget* g_AppCommandTarget = nullptr;

namespace TUML {

IAppCommandTarget::IAppCommandTarget() {
  if (g_AppCommandTarget) throw std::runtime_error("IAppCommandTargetのインスタンスが複数あります");
  g_AppCommandTarget = this;
}

IAppCommandTarget::~IAppCommandTarget() {
  if (g_AppCommandTarget == this) g_AppCommandTarget = nullptr;
}

}  // namespace TUML
