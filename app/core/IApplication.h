#pragma once

namespace TUML {

// What commands ask of the application object as a whole: a batch of
// changes on every document window and on the screen updaters. The
// application object is the one implementation; g_Application points at it
// while it lives.
class IApplication {
 public:
  virtual ~IApplication();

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
