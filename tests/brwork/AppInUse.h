#pragma once
// The application object, over a program folder of its own, that windows
// read through g_UmlApp while a test case runs; its log goes to a file.
#include "AppFolder.h"
#include "ModelTestSupport.h"

namespace apptest {

class CAppInUse {
 public:
  CAppInUse() { g_UmlApp = &app; }
  ~CAppInUse() { g_UmlApp = nullptr; }
  CAppInUse(const CAppInUse&) = delete;
  CAppInUse& operator=(const CAppInUse&) = delete;

 private:
  modeltest::LogToTempFile log;
  CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
};

}  // namespace apptest
