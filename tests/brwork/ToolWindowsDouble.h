#pragma once
// The main window's creators for tests: tool windows, splash window and
// print dialog that note their creation and deletion in one journal; no
// document windows and no trees. The tool windows dock as the real ones
// do, under the real forms' names, and the property editor holds a real
// property grid as preMain.
#include <string>
#include <vector>

#include "Forms.h"
#include "forms/main/AbsentToolWindows.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/property/ZelPropertyEdit.h"

namespace frametest {

class CToolWindowsDouble : public TUML::CAbsentToolWindows {
 public:
  // A form that notes "delete <name>" when it goes.
  template <class Base>
  class CNotedWindow : public Base {
   public:
    CNotedWindow(Classes::TComponent* owner, std::string name, std::vector<std::string>& journal)
        : Base(owner), m_Name(std::move(name)), m_Journal(journal) {
      this->SetName(("frm" + m_Name).c_str());
      this->SetCaption(m_Name.c_str());
      this->SetBounds(0, 0, 180, 240);
      m_Journal.push_back("create " + m_Name);
    }
    ~CNotedWindow() override {
      if (Forget) *Forget = nullptr;
      m_Journal.push_back("delete " + m_Name);
    }

    // Cleared when the window goes.
    TZelPropertyEdit** Forget = nullptr;

   private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
  };
  using CToolWindow = CNotedWindow<TZelDockingFormBase>;

  Forms::TForm* CreateProjectView(Classes::TComponent* owner) override { return Make(owner, "ProjectView"); }
  Forms::TForm* CreateObjectView(Classes::TComponent* owner) override { return Make(owner, "ObjectView"); }
  Forms::TForm* CreatePropertyEditor(Classes::TComponent* owner) override {
    auto* window = new CToolWindow(owner, "PropertyEditor", Journal);
    window->Forget = &preMain;
    window->SetDockSite(true);
    preMain = new TZelPropertyEdit(window);
    preMain->SetName("preMain");
    preMain->SetParent(window);
    preMain->SetAlign(Controls::alClient);
    return window;
  }
  Forms::TForm* CreateClassInfo(Classes::TComponent* owner) override { return Make(owner, "ClassInfo"); }
  Forms::TForm* CreateClassView(Classes::TComponent* owner) override { return Make(owner, "ClassView"); }
  void SetFontToWindow() override { Journal.push_back("fonts"); }
  Forms::TForm* CreateSplash(Classes::TComponent* owner) override {
    return new CNotedWindow<Forms::TForm>(owner, "Splash", Journal);
  }
  Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) override {
    return new CNotedWindow<Forms::TForm>(owner, "PrintDialog", Journal);
  }

  TZelPropertyEdit* PropertyEditor() override { return preMain; }
  void EndPropertyInput() override { Journal.push_back("commit"); }

  // The property editor's grid while its window lives.
  TZelPropertyEdit* preMain = nullptr;

  // "create <window>", "delete <window>", "commit", "fonts".
  std::vector<std::string> Journal;

 private:
  // A dock site, as the real tool windows are: a window docked onto it
  // makes a tabbed container of both.
  Forms::TForm* Make(Classes::TComponent* owner, const char* name) {
    auto* window = new CToolWindow(owner, name, Journal);
    window->SetDockSite(true);
    return window;
  }
};

}  // namespace frametest
