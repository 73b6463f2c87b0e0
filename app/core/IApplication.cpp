#include "app/core/IApplication.h"

#include <stdexcept>

TUML::IApplication* g_Application = nullptr;

namespace TUML {

IApplication::IApplication() {
  if (g_Application) throw std::runtime_error("IApplicationのインスタンスが複数あります");
  g_Application = this;
}

IApplication::~IApplication() {
  if (g_Application == this) g_Application = nullptr;
}

}  // namespace TUML
