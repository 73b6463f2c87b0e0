#pragma once
#include "app/core/UmlAppLog.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

// Holds a screen's repaints for a scope: switched on again, the screen
// repaints its view once (unless an outer hold is still on). Work that
// repaints the whole view more than once shows the last picture only.
class CScreenRedrawOff {
 public:
  // A failure of the closing repaint is logged under function.
  CScreenRedrawOff(TZelUmlScreen* screen, const char* function) : _screen(screen), _function(function) {
    _screen->SetRedraw(false);
  }
  // The repaint that switching back on makes must not end the program from
  // a destructor.
  ~CScreenRedrawOff() {
    try {
      _screen->SetRedraw(true);
    } catch (...) {
      zelstr::CZelStr text;
      if (!ZelCurrentExceptionText(text)) text = "予期せぬ例外が発生";
      zel::PutLogEntry(kUmlAppUnit, __LINE__, _function, "%s", text.c_str());
    }
  }
  CScreenRedrawOff(const CScreenRedrawOff&) = delete;
  CScreenRedrawOff& operator=(const CScreenRedrawOff&) = delete;

 private:
  TZelUmlScreen* _screen;
  const char* _function;
};

}  // namespace TUML
