/*
 * Registers the one live project-data object in a global pointer and takes it out again on
 * destruction.
 */
#include "app/core/IProjectData.h"

#include <stdexcept>

TUML::IProjectData* g_ProjectData = nullptr;

namespace TUML {

IProjectData::IProjectData() {
  if (g_ProjectData) throw std::runtime_error("アプリケーション内に管理クラスが複数あります");
  g_ProjectData = this;
}

IProjectData::~IProjectData() {
  if (g_ProjectData == this) g_ProjectData = nullptr;
}

}  // namespace TUML
