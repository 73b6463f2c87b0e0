/*
 * Registers the one application object in g_Application for its lifetime and derives the program
 * folder.
 */
#include "app/core/IApplication.h"

#include <stdexcept>

#include "base/file/ZelPath.h"

TUML::IApplication* g_Application = nullptr;

namespace TUML {

IApplication::IApplication() {
  if (g_Application) throw std::runtime_error("IApplicationのインスタンスが複数あります");
  g_Application = this;
}

IApplication::~IApplication() {
  if (g_Application == this) g_Application = nullptr;
}

// Cuts the file name off the program's path: "/opt/app/prog" gives "/opt/app/".
AnsiString IApplication::AppPath() const { return AnsiString(zel::ExtractFilePath(zel::GetAppPath()).c_str()); }

}  // namespace TUML
