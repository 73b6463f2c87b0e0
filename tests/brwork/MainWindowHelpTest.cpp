// The main window's Help menu: what reaches the shell, what the user is
// told, and the about box's life.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "ShellAPI.h"
#include "app/core/AppSetting.h"
#include "forms/main/ufmAbout.h"
#include "menus/ShortCuts.h"
#include "menus/TMenuItem.h"
#include "tests/support/KeepPicture.h"

namespace {

using frametest::Bytes;
using frametest::CFrameUser;
using frametest::CFrameWorld;
using frametest::Texts;

// Answers the shell with the targets' answers in turn and notes each
// target relative to the program folder (or whole, for an address).
class CShell {
 public:
  // Installing the hook replaces the one in force, which is kept for the destructor to put back.
  // The lambda captures this, so the object must live for as long as its hook is installed. Each
  // test declares it after the CFrameWorld, so it is destroyed first.
  explicit CShell(std::vector<bool> answers) : m_Answers(std::move(answers)) {
    m_Previous = Vcl::SetShellOpenHook([this](const AnsiString& target) {
      std::string seen = Bytes(target);
      const std::string folder = Bytes(g_UmlApp->AppPath());
      // With start position 0, rfind can match at the very beginning only, which makes this a
      // prefix test. A target of the program folder plus "help/main.chm" is noted as
      // "help/main.chm"; an address has no such prefix and stays whole.
      if (seen.rfind(folder, 0) == 0) seen = seen.substr(folder.size());
      Targets.push_back(seen);
      // Calls beyond the listed answers succeed, so a surplus call shows up as an extra entry in
      // Targets instead of reading past the vector.
      const bool answer = m_Next < m_Answers.size() ? m_Answers[m_Next] : true;
      ++m_Next;
      return answer;
    });
  }
  ~CShell() { Vcl::SetShellOpenHook(m_Previous); }
  Texts Targets;

 private:
  std::vector<bool> m_Answers;
  size_t m_Next = 0;
  Vcl::TShellOpenHook m_Previous;
};

// Searches direct children, not deeper levels. A null parent gives nullptr, so HelpItem can pass
// on the result of HelpMenu unchecked.
Menus::TMenuItem* Child(Menus::TMenuItem* parent, const char* name) {
  for (int i = 0; parent && i < parent->GetCount(); ++i)
    if (Bytes(parent->GetItems(i)->GetName()) == name) return parent->GetItems(i);
  return nullptr;
}

Menus::TMenuItem* HelpMenu(CFrameWorld& world) { return Child(world.frame->mamMain->GetItems(), "mitHelp"); }

Menus::TMenuItem* HelpItem(CFrameWorld& world, const char* name) { return Child(HelpMenu(world), name); }

// Help tries the .chm file first and goes on to the HTML page when the shell refuses it; the
// history has a single target. With answers {false, false} both help targets are noted, but the
// one message names help/index.html.
TEST(MainWindowHelp, HelpAndHistoryFallBackAndReportOnlyTheLastFailure) {
  struct Case {
    const char* what;
    bool history;
    std::vector<bool> answers;
    Texts targets;
    Texts messages;
  };
  const std::string html = "help/index.html";
  const Case cases[] = {
      {"help file opens", false, {true}, {"help/main.chm"}, {}},
      {"html page opens", false, {false, true}, {"help/main.chm", html}, {}},
      {"neither opens", false, {false, false}, {"help/main.chm", html}, {"@help/index.html が開けませんでした。"}},
      {"history opens", true, {true}, {"doc/history.txt"}, {}},
      {"history fails", true, {false}, {"doc/history.txt"}, {"@doc/history.txt が開けませんでした。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFrameWorld world;
    CFrameUser user;
    CShell shell(c.answers);
    // Drops what setting up the world may have noted, so that the single "commit" expected below
    // belongs to the command.
    world.tools.Journal.clear();
    if (c.history)
      HelpItem(world, "NBrantis31")->Click();
    else
      EXPECT_TRUE(world.Execute("actShowHelp"));
    QCoreApplication::processEvents();
    EXPECT_EQ(c.targets, shell.Targets);
    // The "@" in an expected message stands for the program folder, which is known at run time
    // only. It is cut off with substr(1) and AppPath() is put in its place.
    Texts messages;
    // The message names the full path.
    for (const std::string& m : c.messages) messages.push_back(Bytes(g_UmlApp->AppPath()) + m.substr(1));
    EXPECT_EQ(messages, user.Messages());
    EXPECT_EQ(Texts{"commit"}, world.tools.Journal);
  }
}

TEST(MainWindowHelp, WebPagesOpenOnlyWebAddressesAndReportNothing) {
  struct Case {
    const char* item;
    const char* key;
    const char* address;
    bool reaches;
  };
  const Case cases[] = {
      {"NBrantis1", "製品ホームページ", "https://example.org/brantis", true},
      {"N12", "開発元ホームページ", "HTTP://example.org/", true},
      {"NBrantis1", "製品ホームページ", "", false},
      {"N12", "開発元ホームページ", "file:///etc/passwd", false},
      {"NBrantis1", "製品ホームページ", "javascript:alert(1)", false},
      {"N12", "開発元ホームページ", "/usr/bin/xterm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    CFrameWorld world;
    CFrameUser user;
    // The address is changed in a copy of the settings and handed over through ApplySetting, so
    // the menu item has to pick it up from the applied settings.
    TUML::CAppSetting setting(*g_AppSetting);
    setting.SetValueStrNoCheck(c.address, "ヘルプ", c.key, -1);
    ASSERT_TRUE(world.app.ApplySetting(setting));
    // Runs each address with the shell accepting and refusing, because a refused page must stay
    // silent too, unlike a refused help file. A new CShell per round keeps Targets to one click.
    for (bool answer : {true, false}) {
      CShell shell({answer});
      HelpItem(world, c.item)->Click();
      QCoreApplication::processEvents();
      EXPECT_EQ(c.reaches ? Texts{c.address} : Texts{}, shell.Targets);
    }
    EXPECT_EQ(Texts{}, user.Messages());
  }
}

TEST(MainWindowHelp, HelpMenuHoldsItsItemsInOrderAndF1RunsHelp) {
  CFrameWorld world;
  Menus::TMenuItem* help = HelpMenu(world);
  ASSERT_NE(nullptr, help);
  Texts captions;
  for (int i = 0; i < help->GetCount(); ++i) captions.push_back(Bytes(help->GetItems(i)->GetCaption()));
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas in the list would otherwise split the macro's arguments.
  EXPECT_EQ((Texts{"ヘルプ(&H)", "-", "バージョン情報(&A)...", "-", "Brantis ホームページ(&1)",
                   "開発元 ホームページ(&2)", "Brantis の更新履歴(&3)"}),
            captions);
  EXPECT_EQ("F1", Bytes(ShortCutToText(world.Action("actShowHelp")->GetShortCut())));
}

// The box shows the version, and however it is closed the command ends
// and frees it.
TEST(MainWindowHelp, AboutBoxShowsTheVersionAndIsFreedHoweverItCloses) {
  enum TClose { kOk, kEnter, kEscape, kCloseBox };
  for (TClose how : {kOk, kEnter, kEscape, kCloseBox}) {
    SCOPED_TRACE(how);
    CFrameWorld world;
    std::string version;
    bool ownedByFrame = false;
    // The script runs while the box is displayed and its return value serves as the modal result.
    // The box must be examined in here, as it is gone once Execute returns; version and
    // ownedByFrame carry the findings out.
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) {
      auto* box = dynamic_cast<TfrmAboutBox*>(request.Source);
      // Any other modal request is cancelled. The version then stays empty and the check after the
      // command fails.
      if (!box) return static_cast<int>(Controls::mrCancel);
      version = Bytes(box->lblVersion->GetCaption());
      ownedByFrame = box->GetOwner() == world.frame;
      // The picture across the top is read from beside the program.
      EXPECT_EQ(279, box->Image1->GetPicture()->GetWidth());
      EXPECT_EQ(64, box->Image1->GetPicture()->GetHeight());
      if (how == kOk) testsupport::KeepPicture(box->Widget()->grab().toImage(), "zelmo-help", "about-box.png");
      // One button serves both keys: as default it answers Enter, as cancel button it answers
      // Escape. That is why kEscape returns mrOk below, while the close box returns mrCancel.
      EXPECT_TRUE(box->OKButton->GetDefault());
      EXPECT_TRUE(box->OKButton->GetCancel());
      switch (how) {
        case kOk:
        case kEnter:
          return static_cast<int>(box->OKButton->GetModalResult());
        case kEscape:
          return static_cast<int>(Controls::mrOk);
        case kCloseBox:
          return static_cast<int>(Controls::mrCancel);
      }
      return 0;
    });
    EXPECT_TRUE(world.Execute("actHelpAbout"));
    EXPECT_EQ("Ver.1.45", version);
    EXPECT_TRUE(ownedByFrame);
    // The global pointer must be null again after every way of closing, since a leftover box would
    // be shown by the next command.
    EXPECT_EQ(nullptr, frmAboutBox);
  }
}

// An exception out of the modal display leaves the box for the next
// command, which shows that one.
TEST(MainWindowHelp, AboutBoxLeftByAnExceptionIsShownAgain) {
  CFrameWorld world;
  std::vector<TfrmAboutBox*> shown;
  bool fail = true;
  // The first display throws and the second returns mrOk. The flag is cleared before the throw, as
  // nothing after it would run.
  testsupport::TModalScript script([&](Vcl::TModalRequest& request) {
    if (auto* box = dynamic_cast<TfrmAboutBox*>(request.Source)) {
      shown.push_back(box);
      if (fail) {
        fail = false;
        throw std::runtime_error("描画失敗");
      }
      return static_cast<int>(Controls::mrOk);
    }
    return static_cast<int>(Controls::mrOk);
  });
  world.Execute("actHelpAbout");
  ASSERT_NE(nullptr, frmAboutBox);
  world.Execute("actHelpAbout");
  ASSERT_EQ(2u, shown.size());
  // The first box was still alive when the second command ran, so equal addresses mean it was
  // reused. By now it has been freed, so the pointers may be compared but not followed.
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_EQ(nullptr, frmAboutBox);
}

}  // namespace
