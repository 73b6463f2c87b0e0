#pragma once
// The main window's creators for tests: tool windows, splash window and
// print dialog that note their creation and deletion in one journal; no
// document windows and no trees.
#include <string>
#include <vector>

#include "Forms.h"
#include "forms/main/AbsentToolWindows.h"

namespace frametest {

class CToolWindowsDouble : public TUML::CAbsentToolWindows {
 public:
  // A plain form that notes "delete <name>" when it goes.
  class CToolWindow : public Forms::TForm {
   public:
    CToolWindow(Classes::TComponent* owner, std::string name, std::vector<std::string>& journal)
        : TForm(owner), m_Name(std::move(name)), m_Journal(journal) {
      SetCaption(m_Name.c_str());
      m_Journal.push_back("create " + m_Name);
    }
    ~CToolWindow() override { m_Journal.push_back("delete " + m_Name); }

   private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
  };

  Forms::TForm* CreateProjectView(Classes::TComponent* owner) override { return Make(owner, "ProjectView"); }
  Forms::TForm* CreateObjectView(Classes::TComponent* owner) override { return Make(owner, "ObjectView"); }
  Forms::TForm* CreatePropertyEditor(Classes::TComponent* owner) override { return Make(owner, "PropertyEditor"); }
  Forms::TForm* CreateClassInfo(Classes::TComponent* owner) override { return Make(owner, "ClassInfo"); }
  Forms::TForm* CreateClassView(Classes::TComponent* owner) override { return Make(owner, "ClassView"); }
  void SetFontToWindow() override { Journal.push_back("fonts"); }
  Forms::TForm* CreateSplash(Classes::TComponent* owner) override { return Make(owner, "Splash"); }
  Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) override { return Make(owner, "PrintDialog"); }

  void EndPropertyInput() override { Journal.push_back("commit"); }

  // "create <window>", "delete <window>", "commit", "fonts".
  std::vector<std::string> Journal;

 private:
  Forms::TForm* Make(Classes::TComponent* owner, const char* name) { return new CToolWindow(owner, name, Journal); }
};

}  // namespace frametest
