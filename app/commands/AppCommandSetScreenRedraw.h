#pragma once
#include "app/commands/AppCommandBases.h"

namespace TUML {

class CPrjDataID;

// Switches the redraw of a diagram's screen off (false) or on (true); the
// screen's locks nest and only the outermost switch-on repaints. Runs
// around other commands' work and is never recorded.
class CAppCommandSetScreenRedraw : public CAppCommandDgmBase {
 public:
  CAppCommandSetScreenRedraw* Clone() const override;
  // No window step; a diagram without a window shows a message and fails.
  bool Execute() override;

  bool m_bRedraw = true;
};

// The redraw bracket of the commands that change a diagram: off before the
// work, on after it on every path, exceptions included. A diagram without a
// window is left alone (the work may open one, whose screen was never
// switched off); only what was switched off is switched on again. Failures
// are logged under the caller's function.
class CScreenRedrawBracket {
 public:
  CScreenRedrawBracket(const CPrjDataID& diagram, const char* function);
  CScreenRedrawBracket(const CScreenRedrawBracket&) = delete;
  CScreenRedrawBracket& operator=(const CScreenRedrawBracket&) = delete;

  template <class Work>
  bool Run(Work work) {
    SwitchOff();
    bool result = false;
    try {
      result = work();
    } catch (...) {
      SwitchOn();
      throw;
    }
    SwitchOn();
    return result;
  }

 private:
  void SwitchOff();
  void SwitchOn();

  CAppCommandSetScreenRedraw m_Redraw;
  const char* m_Function;
  bool m_SwitchedOff = false;
};

}  // namespace TUML
