#pragma once
#include "system/AnsiString.h"

namespace TUML {

// What commands and reverse engineering ask of the application object as a
// whole: the program folder, the debug switch and a batch of changes on
// every document window and on the screen updaters. The application object
// is the one implementation; g_Application points at it while it lives.
class IApplication {
 public:
  virtual ~IApplication();

  // The folder of the running program, ending in "/".
  virtual AnsiString AppPath() const;
  // Safe to ask from any thread.
  virtual bool IsDebug() const = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "IApplicationのインスタンスが複数あります".
  IApplication();
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;
};

}  // namespace TUML

// The one implementation, or null while there is none.
extern TUML::IApplication* g_Application;
