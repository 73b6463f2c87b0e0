#pragma once
// The diagram window as the program runs it: the real main window as the
// MDI frame over an application object of its own, whose creator opens
// real diagram windows; a recording updater; small diagrams of real
// figures; and message boxes answered and noted.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "RecordingUpdater.h"
#include "ToolWindowsDouble.h"
#include "dialogs/MessageBoxFlags.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/FrmMain.h"
#include "model/UmlActivityDgm.h"
#include "tests/support/ModalScript.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelTagMdiController.h"

namespace dgmtest {

using modeltest::Bytes;

class CDiagramToolWindows : public frametest::CToolWindowsDouble {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  TZelTreeListView* ProjectView() override { return ProjectTree; }

  // The project view's tree, whose pictures the diagram windows take.
  TZelTreeListView* ProjectTree = nullptr;
};

inline TUML::CPrjDataID Dgm(const char* name, const char* type, const char* project = "P") {
  return TUML::CPrjDataID(project, name, type);
}

// A diagram of kind T with start figures and a line from the first to the
// second, in the order given ("-" for the line).
template <class T>
T SmallDiagram(const char* name, std::vector<const char*> ids) {
  apptest::CDiagramBuilder<T> builder(name);
  int left = 0;
  std::vector<const char*> figures;
  for (const char* id : ids) {
    if (std::string(id) == "-") continue;
    builder.Add(*apptest::Figure<TUML::CDrawStart>(id, left));
    figures.push_back(id);
    left += 5000;
  }
  for (const char* id : ids)
    if (std::string(id) == "-") builder.Add(*apptest::Line("L", figures.at(0), figures.at(1)));
  return builder.diagram;
}

// The new-object tools the top tool bar shows, by name in its order.
inline std::vector<std::string> ShownNewObjectTools(TfrmChildDgm* window) {
  std::vector<std::string> shown;
  for (int i = 0; i < window->tlbMain->GetButtonCount(); ++i) {
    Comctrls::TToolButton* button = window->tlbMain->GetButtons(i);
    auto* action = dynamic_cast<Actnlist::TAction*>(button->GetAction());
    if (action && action->GetCategory() == "NewObject" && button->GetVisible()) shown.push_back(Bytes(button->GetName()));
  }
  return shown;
}

// A right click on the top tool bar; the pop-up's entry of that action is
// the user's pick.
inline void ChooseToolSet(TfrmChildDgm* window, Actnlist::TAction* set) {
  Menus::TMenuItem* sets = window->pumToolSet->GetItems()->GetItems(0);
  Menus::TMenuItem* pick = nullptr;
  for (int i = 0; i < sets->GetCount(); ++i)
    if (sets->GetItems(i)->GetAction() == set) pick = sets->GetItems(i);
  ASSERT_NE(pick, nullptr);
  const Vcl::TModalHook previous = Vcl::SetModalHook([pick](Vcl::TModalRequest& request) {
    request.Item = pick;
    return 1;
  });
  QWidget* bar = window->tlbMain->Widget();
  const QPoint at(bar->width() - 20, bar->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QCoreApplication::sendEvent(bar, &event);
  QCoreApplication::processEvents();
  Vcl::SetModalHook(previous);
}

// App: the application object, a CUmlApp or a test's own derived one.
template <class App = TUML::CUmlApp>
class CDgmWindowWorldOf {
 public:
  CDgmWindowWorldOf() : app(folder.Path().c_str()) {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frmMain);
    frame = frmMain;
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 1000, 700);
    frame->Show();
    app.AddScreenUpdater(&recorder);
  }
  // A frame a test has ended already is null.
  ~CDgmWindowWorldOf() {
    while (frame && frame->GetMDIChildCount() > 0) delete frame->GetMDIChildren(0);
    app.RemoveScreenUpdater(&recorder);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CDgmWindowWorldOf(const CDgmWindowWorldOf&) = delete;
  CDgmWindowWorldOf& operator=(const CDgmWindowWorldOf&) = delete;

  void Open(const TUML::CUmlProject& project) { ASSERT_TRUE(app.AddProject(project.GetName(), project, 0)); }
  // The window of the document, opened when it is not; null when none shows it.
  TfrmChildDgm* Show(const TUML::CPrjDataID& id) {
    app.ShowChildWindow(id);
    return Window(id);
  }
  TfrmChildDgm* Window(const TUML::CPrjDataID& id) {
    Forms::TForm* form = nullptr;
    return app.FindMDIChild(id, form) ? dynamic_cast<TfrmChildDgm*>(form) : nullptr;
  }
  TUML::CUmlDgmBase& Diagram(const TUML::CPrjDataID& id) { return *app.GetUmlDgm(id); }
  // Closes the window through its form; a released one is gone afterwards.
  void Close(TfrmChildDgm* window) {
    window->Close();
    Application->ProcessMessages();
  }
  std::vector<std::string> Tabs() const {
    std::vector<std::string> tabs;
    for (int i = 0; i < frame->tmcMain->TabCount(); ++i) tabs.push_back(Bytes(frame->tmcMain->TabStr(i)));
    return tabs;
  }

  apptest::CAppFolder folder;
  App app;
  CDiagramToolWindows tools;
  apptest::CRecordingUpdater recorder;
  TfrmMain* frame = nullptr;
  // Every message box: its text noted, OK pressed.
  std::vector<std::string> messages;
  testsupport::TModalScript modal{[this](Vcl::TModalRequest& request) {
    messages.push_back(Bytes(request.Text));
    return 1;
  }};
};

using CDgmWindowWorld = CDgmWindowWorldOf<>;

}  // namespace dgmtest
