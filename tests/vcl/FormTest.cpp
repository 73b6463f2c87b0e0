#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "dialogs/MessageBoxFlags.h"
#include "dialogs/ModalHook.h"

namespace {

using Log = std::vector<std::string>;

// A form that writes each of its events into a log.
class TLoggedForm : public TForm {
 public:
  TLoggedForm(TComponent* owner, Log& log) : TForm(owner), m_Log(log) {
    OnCreate = [this](TObject*) { m_Log.push_back("create"); };
    OnShow = [this](TObject*) { m_Log.push_back("show"); };
    OnActivate = [this](TObject*) { m_Log.push_back("activate"); };
    OnDeactivate = [this](TObject*) { m_Log.push_back("deactivate"); };
    OnHide = [this](TObject*) { m_Log.push_back("hide"); };
    OnCloseQuery = [this](TObject*, bool& canClose) {
      m_Log.push_back("closequery");
      canClose = m_CanClose;
    };
    OnClose = [this](TObject*, TCloseAction& action) {
      m_Log.push_back("close");
      action = m_Action;
    };
    // The derived form is gone when OnDestroy fires: log through the copy.
    OnDestroy = [&log](TObject*) { log.push_back("destroy"); };
  }
  bool m_CanClose = true;
  TCloseAction m_Action = caHide;

 private:
  Log& m_Log;
};

// Installs a modal hook for one test and removes it afterwards.
class TScopedHook {
 public:
  explicit TScopedHook(Vcl::TModalHook hook) : m_Old(Vcl::SetModalHook(std::move(hook))) {}
  ~TScopedHook() { Vcl::SetModalHook(m_Old); }

 private:
  Vcl::TModalHook m_Old;
};

TEST(Form, ShownAndClosedWithItsEventsInOrder) {
  Log log;
  auto* form = new TLoggedForm(nullptr, log);
  form->SetCaption("テスト画面");
  EXPECT_FALSE(form->GetVisible());
  form->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(form->GetVisible());
  EXPECT_EQ(form->GetCaption(), AnsiString("テスト画面"));
  EXPECT_EQ(Screen->GetActiveForm(), form);
  form->Close();
  EXPECT_FALSE(form->GetVisible());
  delete form;
  // Hidden, the form is no longer the active one.
  EXPECT_EQ(log, (Log{"create", "show", "activate", "closequery", "close", "hide", "deactivate",
                      "destroy"}));
  EXPECT_EQ(Screen->GetActiveForm(), nullptr);
}

TEST(Form, CloseCanBeRefusedOrTurnedIntoRelease) {
  Log log;
  auto* form = new TLoggedForm(nullptr, log);
  form->Show();
  form->m_CanClose = false;
  form->Close();
  EXPECT_TRUE(form->GetVisible());
  form->m_CanClose = true;
  form->m_Action = caNone;
  form->Close();
  EXPECT_TRUE(form->GetVisible());
  // caFree deletes the form once the current event is over.
  form->m_Action = caFree;
  log.clear();
  form->Close();
  EXPECT_EQ(log, (Log{"closequery", "close"}));
  Application->ProcessMessages();
  EXPECT_EQ(log.back(), "destroy");
}

TEST(Form, WindowCloseButtonClosesTheVclWay) {
  Log log;
  TLoggedForm form(nullptr, log);
  form.Show();
  form.m_CanClose = false;
  form.Widget()->close();  // as the window's close button does
  EXPECT_TRUE(form.GetVisible());
  form.m_CanClose = true;
  form.Widget()->close();
  EXPECT_FALSE(form.GetVisible());
}

TEST(Form, ShowModalIsAnsweredThroughTheHook) {
  Log log;
  TLoggedForm form(nullptr, log);
  form.SetCaption("確認");
  std::vector<Vcl::TModalRequest> seen;
  TScopedHook hook([&](Vcl::TModalRequest& request) {
    seen.push_back(request);
    // The "user" sees the shown form and presses its OK button.
    EXPECT_TRUE(form.GetVisible());
    form.SetModalResult(mrOk);
    return mrNone;
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_FALSE(form.GetVisible());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Kind, Vcl::TModalRequest::mkForm);
  EXPECT_EQ(seen[0].Source, &form);
  EXPECT_EQ(seen[0].Caption, AnsiString("確認"));
  EXPECT_EQ(log, (Log{"create", "show", "activate", "closequery", "close", "hide", "deactivate"}));
}

TEST(Form, ModalFormThatRefusesToCloseIsAskedAgain) {
  Log log;
  TLoggedForm form(nullptr, log);
  int asked = 0;
  TScopedHook hook([&](Vcl::TModalRequest&) {
    // The first answer is refused by OnCloseQuery, the second accepted.
    form.m_CanClose = ++asked == 2;
    return asked == 1 ? mrOk : mrCancel;
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  // A visible form cannot go modal.
  form.Show();
  EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST(Form, ShowModalWithoutHookWaitsForTheModalResult) {
  Log log;
  TLoggedForm form(nullptr, log);
  QTimer::singleShot(10, [&] { form.SetModalResult(mrYes); });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_EQ(log, (Log{"create", "show", "activate", "closequery", "close", "hide", "deactivate"}));
}

TEST(Form, MessageBoxesAndExceptionsGoThroughTheHook) {
  std::vector<Vcl::TModalRequest> seen;
  TScopedHook hook([&](Vcl::TModalRequest& request) {
    seen.push_back(request);
    return IDNO;
  });
  Application->SetTitle("Zelmo");
  EXPECT_EQ(Application->MessageBox("保存しますか?", "", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Kind, Vcl::TModalRequest::mkMessage);
  EXPECT_EQ(seen[0].Text, AnsiString("保存しますか?"));
  EXPECT_EQ(seen[0].Caption, AnsiString("Zelmo"));
  EXPECT_EQ(seen[0].Flags, MB_ICONQUESTION);
  EXPECT_EQ(seen[0].Buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));

  // An exception from an event handler ends in a message, not in Qt.
  TForm form(nullptr);
  form.OnResize = [](TObject*) { throw Exception("サイズ変更に失敗"); };
  form.Show();
  form.Widget()->resize(400, 300);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].Text, AnsiString("サイズ変更に失敗."));
  EXPECT_EQ(seen[1].Flags, MB_ICONSTOP);
  EXPECT_EQ(seen[1].Buttons, std::vector<int>{IDOK});
}

// Staying on top of its owning form only: a tool window of it, also when
// it floats again after being docked.
TEST(Form, AStayOnTopFormOfAnotherIsAToolWindowOfIt) {
  TForm owner(nullptr);
  owner.Show();
  auto* tool = new TForm(&owner);
  tool->SetFormStyle(fsStayOnTop);
  tool->Show();
  const auto check = [&] {
    EXPECT_EQ(Qt::Tool, tool->Widget()->windowType());
    EXPECT_EQ(owner.Widget(), tool->Widget()->parentWidget());
    EXPECT_FALSE(tool->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  };
  check();
  auto* panel = new TPanel(&owner);
  panel->SetParent(&owner);
  tool->SetParent(panel);
  EXPECT_FALSE(tool->Widget()->isWindow());
  tool->SetParent(nullptr);
  check();
}

TEST(Form, StylePositionAndCoordinates) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  form.SetPosition(poScreenCenter);
  form.SetFormStyle(fsStayOnTop);
  form.SetBorderStyle(bsDialog);
  form.Show();
  const QRect screen = form.Widget()->screen()->availableGeometry();
  EXPECT_EQ(form.GetLeft(), screen.x() + (screen.width() - 200) / 2);
  EXPECT_EQ(form.GetTop(), screen.y() + (screen.height() - 100) / 2);
  EXPECT_TRUE(form.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form.Widget()->windowType(), Qt::Dialog);
  EXPECT_TRUE(form.GetVisible());
  // Without window decorations (headless) the client area starts at Left, Top.
  const TPoint onScreen = form.ClientToScreen(TPoint(5, 7));
  EXPECT_EQ(onScreen, TPoint(form.GetLeft() + 5, form.GetTop() + 7));
  EXPECT_EQ(form.ScreenToClient(onScreen), TPoint(5, 7));
}

// The one test that runs the message loop: a process has but one.
TEST(Application, CreateFormMakesTheMainFormAndRunEndsOnTerminate) {
  Log log;
  TForm* main = nullptr;
  Application->CreateForm(main);
  EXPECT_EQ(Application->GetMainForm(), main);
  TForm* second = nullptr;
  Application->CreateForm(second);
  EXPECT_EQ(Application->GetMainForm(), main);
  // The main form's menu: a top item and an entry below it, each with an
  // action that counts its updates.
  auto* menu = new TMainMenu(main);
  auto* top = new TMenuItem(main);
  auto* entry = new TMenuItem(main);
  menu->GetItems()->Add(top);
  top->Add(entry);
  int topUpdates = 0;
  int entryUpdates = 0;
  auto* topAction = new TAction(main);
  topAction->OnExecute = [](TObject*) {};
  topAction->OnUpdate = [&](TObject*) { ++topUpdates; };
  auto* entryAction = new TAction(main);
  entryAction->OnExecute = [](TObject*) {};
  entryAction->OnUpdate = [&](TObject*) { ++entryUpdates; };
  top->SetAction(topAction);
  entry->SetAction(entryAction);
  main->SetMenu(menu);
  // Run activates the main form, also where nothing else would (offscreen).
  int activations = 0;
  main->OnActivate = [&](TObject*) { ++activations; };
  int idle = 0;
  Application->OnIdle = [&](TObject*, bool& done) {
    // The first round leaves Done set, so the actions update after it; the
    // timer brings the loop back.
    if (++idle == 1) {
      QTimer::singleShot(0, [] {});
      return;
    }
    done = false;  // asks to be called again at once
    if (idle == 3) main->Close();  // closing the main form ends the program
  };
  Application->Run();
  Application->OnIdle = nullptr;
  EXPECT_EQ(idle, 3);
  EXPECT_TRUE(Application->GetTerminated());
  EXPECT_EQ(activations, 1);
  // The shown top item's action was updated when the program went idle;
  // the entry's waits until its menu opens.
  EXPECT_EQ(topUpdates, 1);
  EXPECT_EQ(entryUpdates, 0);
  top->QtAction()->menu()->popup(QPoint(0, 0));
  EXPECT_EQ(entryUpdates, 1);
  delete second;
  delete main;
  EXPECT_EQ(Application->GetMainForm(), nullptr);
}

}  // namespace
