#pragma once
// The environment options dialog over an application object of its own
// (a temporary program folder with the shipped defaults), with the five
// tool-window controls as real controls, shown as the frame shows it and
// answered by a user script through the modal hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "Forms.h"
#include "ModelTestSupport.h"
#include "forms/dialogs/ufmAppSetting.h"
#include "forms/main/AbsentToolWindows.h"
#include "tests/support/ModalScript.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelPropertyEdit.h"

namespace appsettingtest {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

// The tool windows' main controls on one form; fonts are set on them as the
// program sets them.
class CFontWindows : public TUML::CAbsentToolWindows {
 public:
  CFontWindows()
      : objectView(new TZelTreeView(&host)),
        classView(new TZelTreeView(&host)),
        preMain(new TZelPropertyEdit(&host)),
        classInfo(new TZelTreeView(&host)),
        projectView(new TZelTreeListView(&host)) {
    for (Controls::TControl* control : Controls()) control->SetParent(&host);
  }
  std::vector<Controls::TControl*> Controls() const {
    return {objectView, classView, preMain, classInfo, projectView};
  }
  TZelTreeView* ObjectView() override { return objectView; }
  TZelTreeView* ClassViewTree() override { return classView; }
  TZelPropertyEdit* PropertyEditor() override { return preMain; }
  TZelTreeView* ClassInfoTree() override { return classInfo; }
  TZelTreeListView* ProjectView() override { return projectView; }
  void SetFontToWindow() override { TfrmAppSetting::SetFontToWindow(*this); }
  // "name size" of each control's font.
  Texts Fonts() const {
    Texts fonts;
    for (Controls::TControl* control : Controls())
      fonts.push_back(Bytes(control->GetFont()->GetName()) + " " + std::to_string(control->GetFont()->GetSize()));
    return fonts;
  }

  Forms::TForm host{nullptr};
  TZelTreeView* objectView;
  TZelTreeView* classView;
  TZelPropertyEdit* preMain;
  TZelTreeView* classInfo;
  TZelTreeListView* projectView;
};

// What the user saw of a message: its text, and the page in front and the
// control with the focus when it showed.
struct CSeenMessage {
  std::string text, page, focus;
};

class CAppSettingWorld {
 public:
  // userFile, when given, becomes the user's "Setting/application.xml"
  // before the application object loads the settings.
  explicit CAppSettingWorld(const std::string& userFile = "") : m_Placed(Place(folder, userFile)) { g_UmlApp = &app; }
  ~CAppSettingWorld() { g_UmlApp = nullptr; }
  CAppSettingWorld(const CAppSettingWorld&) = delete;
  CAppSettingWorld& operator=(const CAppSettingWorld&) = delete;

  // Shows a new dialog modally as the frame does; user acts on it and
  // answers the round (mrNone leaves it to the form, which then cancels).
  // Open dialogs get the next of Files ("" cancels). The dialog's modal
  // result.
  int Show(const std::function<int(TfrmAppSetting&)>& user) {
    TfrmAppSetting dialog(nullptr, tools);
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) -> int {
      switch (request.Kind) {
        case Vcl::TModalRequest::mkForm: {
          const int answer = user(dialog);
          return answer == Controls::mrNone ? static_cast<int>(Controls::mrCancel) : answer;
        }
        case Vcl::TModalRequest::mkMessage: {
          CSeenMessage seen{Bytes(request.Text), "", ""};
          if (auto* page = dialog.pgcMain->GetActivePage()) seen.page = Bytes(page->GetName());
          if (auto* control = dialog.GetActiveControl()) seen.focus = Bytes(control->GetName());
          Messages.push_back(seen);
          return static_cast<int>(Controls::mrOk);
        }
        case Vcl::TModalRequest::mkOpenFile: {
          const std::string file = Files.empty() ? "" : Files.front();
          if (!Files.empty()) Files.erase(Files.begin());
          if (file.empty()) return static_cast<int>(Controls::mrCancel);
          request.Files = {AnsiString(file.c_str())};
          return static_cast<int>(Controls::mrOk);
        }
        default:
          ADD_FAILURE() << "unexpected request";
          return static_cast<int>(Controls::mrCancel);
      }
    });
    return dialog.ShowModal();
  }
  // OK pressed, then the form's own answer.
  static int PressOk(TfrmAppSetting& dialog) {
    dialog.btnOK->Click();
    return Controls::mrNone;
  }

  Texts MessageTexts() const {
    Texts texts;
    for (const CSeenMessage& m : Messages) texts.push_back(m.text);
    return texts;
  }
  std::string Value(const char* group, const std::string& key, int index = -1) const {
    return Bytes(g_AppSetting->ValueStr(group, key.c_str(), index));
  }
  Texts Values(const char* group, const char* key) const {
    Texts values;
    for (int i = 0; i < g_AppSetting->ValueCount(group, key); ++i) values.push_back(Value(group, key, i));
    return values;
  }
  std::string SettingFile() const { return folder.SettingFolder() + "application.xml"; }

  apptest::CAppFolder folder;

 private:
  static bool Place(const apptest::CAppFolder& folder, const std::string& userFile) {
    if (userFile.empty()) return false;
    std::filesystem::copy_file(userFile, folder.SettingFolder() + "application.xml");
    return true;
  }
  bool m_Placed;

 public:
  TUML::CUmlApp app{folder.Path().c_str()};
  CFontWindows tools;
  std::vector<CSeenMessage> Messages;
  Texts Files;
};

}  // namespace appsettingtest
