#pragma once
// The frame's option and exchange dialogs as doubles that note what they
// were given and what happened to them.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Forms.h"
#include "forms/main/FrameCommands.h"
#include "model/PrjDataID.h"

namespace frametest {

inline const char* DialogName(TUML::TFrameDialog kind) {
  static const char* const names[] = {"AppSetting",       "SetupProject",         "SetupDiagram",
                                      "SetupAttTypeList", "SetupClassDictionary", "SetupAssociationDictionary",
                                      "ExportEmf",        "ExportXMI",            "ImportXMI",
                                      "PageSetup",        "ReverseEngineering"};
  return names[static_cast<int>(kind)];
}

// Journal: "create <dialog> <document name> by frame" (by other for another
// owner; "-" for an empty document), "show <dialog>", "delete <dialog>".
// Throw names the step that throws: "create" or "show".
class CFrameDialogsDouble : public TUML::IFrameDialogs {
 public:
  bool HasDialog(TUML::TFrameDialog) override { return true; }
  Forms::TForm* CreateDialog(TUML::TFrameDialog kind, Classes::TComponent* owner,
                             const TUML::CPrjDataID& document) override {
    const std::string name = DialogName(kind);
    const std::string data(document.GetDataName().c_str());
    Journal.push_back("create " + name + " " + (data.empty() ? "-" : data) +
                      (owner == Forms::Application->GetMainForm() ? " by frame" : " by other"));
    if (Throw == "create") throw std::runtime_error("作成失敗");
    return new CDialog(owner, name, *this);
  }
  std::vector<std::string> Journal;
  std::string Throw;
  // Runs while a dialog is shown, as the user's work in it.
  std::function<void()> WhileShown;

 private:
  class CDialog : public Forms::TForm {
   public:
    CDialog(Classes::TComponent* owner, std::string name, CFrameDialogsDouble& dialogs)
        : TForm(owner), m_Name(std::move(name)), m_Dialogs(dialogs) {}
    ~CDialog() override { m_Dialogs.Journal.push_back("delete " + m_Name); }
    Controls::TModalResult ShowModal() override {
      m_Dialogs.Journal.push_back("show " + m_Name);
      if (m_Dialogs.WhileShown) m_Dialogs.WhileShown();
      if (m_Dialogs.Throw == "show") throw std::runtime_error("表示失敗");
      return Controls::mrCancel;
    }

   private:
    std::string m_Name;
    CFrameDialogsDouble& m_Dialogs;
  };
};

}  // namespace frametest
