#pragma once
// The main window as the commands and the drop handler see it: its save
// dialog, its widget and the property editor's commit.
#include <functional>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "app/core/IMainWindowServices.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"
#include "dialogs/TSaveDialog.h"

namespace cmdtest {

class CMainWindowDouble : public TUML::IMainWindowServices {
 public:
  Dialogs::TSaveDialog& ProjectSaveDialog() override { return Dialog; }
  QWidget* MainWindowWidget() override { return Widget; }
  void EndPropertyInput() override {
    ++Commits;
    if (OnCommit) OnCommit();
  }

  Dialogs::TSaveDialog Dialog{nullptr};
  QWidget* Widget = nullptr;
  int Commits = 0;
  std::function<void()> OnCommit;
};

// Answers file dialogs with the file (cancels them when it is empty) and
// message boxes with OK; keeps what was asked.
class CFileUser {
 public:
  explicit CFileUser(std::string file) : m_File(std::move(file)) {
    m_Previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      Requests.push_back(request);
      if (request.Kind != Vcl::TModalRequest::mkSaveFile) return static_cast<int>(Controls::mrOk);
      if (m_File.empty()) return static_cast<int>(Controls::mrCancel);
      request.Files = {AnsiString(m_File.c_str())};
      return static_cast<int>(Controls::mrOk);
    });
  }
  ~CFileUser() { Vcl::SetModalHook(m_Previous); }
  CFileUser(const CFileUser&) = delete;
  CFileUser& operator=(const CFileUser&) = delete;

  std::vector<Vcl::TModalRequest> Requests;

 private:
  std::string m_File;
  Vcl::TModalHook m_Previous;
};

}  // namespace cmdtest
