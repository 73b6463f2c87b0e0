#pragma once

class QWidget;

namespace Dialogs {
class TSaveDialog;
}

namespace TUML {

// What the commands and the drop handler use of the main window and its
// property editor. The main window is the one implementation;
// g_MainWindowServices points at it while it lives (null: no window).
class IMainWindowServices {
 public:
  virtual ~IMainWindowServices();

  // The save dialog shared by every project and document save.
  virtual Dialogs::TSaveDialog& ProjectSaveDialog() = 0;
  // The main window's own widget: the key its drop target passes.
  virtual QWidget* MainWindowWidget() = 0;
  // Commits what the property editor's grid holds in an open editor.
  virtual void EndPropertyInput() = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "IMainWindowServicesのインスタンスが複数あります".
  IMainWindowServices();
  IMainWindowServices(const IMainWindowServices&) = delete;
  IMainWindowServices& operator=(const IMainWindowServices&) = delete;
};

}  // namespace TUML

// The main window, or null while there is none.
extern TUML::IMainWindowServices* g_MainWindowServices;
