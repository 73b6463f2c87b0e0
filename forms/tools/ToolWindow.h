#pragma once
// What the five tool windows share: a dockable form that floats above the
// frame, in the tool windows' font and colour, with the one screen updater
// it registers for its whole life.
#include "ui/docking/ZelDockingFormBase.h"

namespace TUML {
class IScreenUpdater;
}

class TToolWindow : public TZelDockingFormBase {
 protected:
  // name is the form's name, which stored layouts find it by.
  TToolWindow(Classes::TComponent* owner, const char* name, const char* caption);

  // From inside the derived constructor's guard, once the updater member is
  // whole; destroyName is the log name of the window's FormDestroy, which
  // takes the updater off again before the members go.
  void RegisterUpdater(TUML::IScreenUpdater& updater, const char* destroyName);

 private:
  void FormDestroy(System::TObject* Sender);

  TUML::IScreenUpdater* m_Updater = nullptr;
  const char* m_DestroyName = "";
};
