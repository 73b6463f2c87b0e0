// The desktop "Default": the docking layout, the property editor's column
// widths, the tool-bar check marks and the tab bar, kept in the settings
// and restored on request, through the main window's seam.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "Forms.h"
#include "tests/support/DockingArea.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelPanel.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

// Runs SaveDesktop and RestoreDesktop against real docking controls, a real property editor and a
// double of the main window. Saving turns the live state into texts under one settings group;
// restoring reads them back and applies them through w.main. The layout is restored first, then
// the column widths, then the tool-bar values, so an error leaves the earlier parts restored and
// the later ones untouched. The tests change the live state between saving and restoring, so a
// value that returns must have come from the settings.
const char* const kGroup = "デスクトップ管理";

// The main window's docking area, real, with one tool window.
class DesktopTest : public ::testing::Test {
 protected:
  // The host comes first because the controls are created on it, and the tab sets come before the
  // panels that are given them. The bottom panel has no tab set.
  void SetUp() override {
    host = new TForm(nullptr);
    host->SetBounds(0, 0, 800, 600);
    TZelDockTabSet* tabsLeft = testsupport::MakeDockTabSet(host, "ZelDockTabSetLeft", alLeft);
    TZelDockTabSet* tabsRight = testsupport::MakeDockTabSet(host, "ZelDockTabSetRight", alRight);
    w.main.TabSets = {tabsLeft, tabsRight};
    w.main.Panels = {testsupport::MakeDockPanel(host, "ZelPanelLeft", alLeft, tabsLeft),
                     testsupport::MakeDockPanel(host, "ZelPanelRight", alRight, tabsRight),
                     testsupport::MakeDockPanel(host, "ZelPanelBottom", alBottom, nullptr)};
    host->Show();
    tool = new TZelDockingFormBase(host);
    tool->SetName("frmProjectView");
    // Left 300, top 200, width 200 and height 300: as a rectangle this is (300, 200, 500, 500),
    // which the restore checks expect back.
    tool->SetBounds(300, 200, 200, 300);
    tool->Show();
    w.main.Editor = &editor;
  }
  // The editor is declared after w and so destroyed before it; the reset keeps w.main from holding
  // its address. The tool window is owned by the host and goes with it, so it is not freed
  // separately.
  void TearDown() override {
    w.main.Editor = nullptr;
    host->Free();
    // Lets messages left over from the closed forms run now instead of during the next test.
    Application->ProcessMessages();
  }

  AnsiString Value(const char* key) { return g_AppSetting->ValueStr(kGroup, AnsiString("Default.") + key, -1); }
  // Writes straight into the settings, so a test can store texts that SaveDesktop would not
  // produce, such as "FALSE" or a layout cut short.
  void Put(const char* key, const char* value) {
    g_AppSetting->SetValueStrNoCheck(value, kGroup, AnsiString("Default.") + key, -1);
  }
  std::vector<int> Widths() {
    std::vector<int> widths;
    for (int col = 1; col <= 6; ++col) widths.push_back(editor.GetColWidths(col));
    return widths;
  }
  // Columns count from 1 and the vector from 0, so the list needs six entries; widths[1] belongs
  // to column 2.
  void SetWidths(const std::vector<int>& widths) {
    for (int col = 1; col <= 6; ++col) editor.SetColWidths(col, widths[static_cast<std::size_t>(col - 1)]);
  }

  logtest::LogToTempFile log;
  apptest::CAppWithWindows w;
  TZelPropertyEdit editor{nullptr};
  TForm* host = nullptr;
  TZelDockingFormBase* tool = nullptr;
};

TEST_F(DesktopTest, SavingAndRestoringGivesEverythingBack) {
  // Six different widths, so that two columns swapped in saving or restoring would show. Column 2
  // comes back under the value key as 140 and column 6 under the arrow key as 24.
  const std::vector<int> widths = {90, 140, 21, 22, 23, 24};
  SetWidths(widths);
  w.main.ArrangerChecked = false;
  w.main.ClassViewCtrlChecked = true;
  w.app.SetTMCStyle(Comctrls::tsFlatButtons);
  w.app.SetTMCVisible(false);
  EXPECT_EQ(w.app.GetTMCStyle(), Comctrls::tsFlatButtons);
  EXPECT_FALSE(w.app.IsTMCVisible());
  ASSERT_TRUE(w.app.SaveDesktop("Default"));

  // No window has moved since the save, so the stored layout must equal the text made from the
  // live one.
  EXPECT_EQ(Value("フローティングウィンドウ.シリアライズデータ"), w.app.DockingLayoutToHex());
  EXPECT_EQ(Value("プロパティ.value幅"), AnsiString("140"));
  EXPECT_EQ(Value("プロパティ.↓幅"), AnsiString("24"));
  EXPECT_EQ(Value("ツールバー.自動レイアウトVisible"), AnsiString("false"));
  EXPECT_EQ(Value("ツールバー.クラス表示制御Visible"), AnsiString("true"));
  EXPECT_EQ(Value("ツールバー.MDI管理タブ表示形式"), AnsiString("FlatButtons"));
  EXPECT_EQ(Value("ツールバー.MDI管理タブVisible"), AnsiString("false"));
  // The file is written with the other settings at the end of the run.
  EXPECT_FALSE(std::filesystem::exists(w.folder.SettingFolder() + "application.xml"));

  // From here on each live value is set to something other than what was saved; otherwise the
  // checks after the restore would pass without it.
  SetWidths({50, 50, 50, 50, 50, 50});
  w.main.ArrangerChecked = true;
  w.main.ClassViewCtrlChecked = false;
  w.app.SetTMCStyle(Comctrls::tsTabs);
  w.app.SetTMCVisible(true);
  tool->SetBounds(10, 20, 150, 160);
  modeltest::CUserDouble user(mrOk);
  ASSERT_TRUE(w.app.RestoreDesktop("Default"));
  // The double records the message boxes it answers, so an empty list means the restore showed
  // none.
  EXPECT_TRUE(user.Requests.empty());
  EXPECT_EQ(Widths(), widths);
  EXPECT_FALSE(w.main.ArrangerChecked);
  EXPECT_TRUE(w.main.ClassViewCtrlChecked);
  EXPECT_EQ(w.main.TabStyle, Comctrls::tsFlatButtons);
  EXPECT_FALSE(w.main.TabBarVisible);
  EXPECT_FALSE(w.main.TabBarActionChecked);
  // Both read 1 after a full restore. A refused layout leaves Focused at 0, and an error at the
  // last key leaves ToolbarUpdates at 0.
  EXPECT_EQ(w.main.Focused, 1);
  EXPECT_EQ(w.main.ToolbarUpdates, 1);
  EXPECT_EQ(tool->GetBoundsRect(), TRect(300, 200, 500, 500));
}

TEST_F(DesktopTest, OnlyTheDefaultDesktop) {
  modeltest::CUserDouble user(mrOk);
  // The name is compared with its case. Saving under "default" throws, while restoring it answers
  // false without a message.
  modeltest::ExpectThrow<std::runtime_error>([&] { w.app.SaveDesktop("default"); },
                                             "デスクトップ名がDefaultではありません");
  EXPECT_FALSE(w.app.RestoreDesktop("default"));
  EXPECT_TRUE(user.Requests.empty());
}

// Stored tool-bar texts and the state they give. None of the tested texts is refused: exactly
// "Tabs" gives tsTabs and the other styles, even an empty one, give tsFlatButtons. Only lower-case
// "false" counts as false, so "FALSE" restores as true.
struct StoredCase {
  const char* name;
  const char* style;
  const char* arranger;
  const char* visible;
  Comctrls::TTabStyle expectedStyle;
  bool expectedArranger;
  bool expectedVisible;
};

TEST_F(DesktopTest, StoredTextsAsTheyRestore) {
  // Saving once makes all the keys exist, so a row needs to replace only the three it is about.
  ASSERT_TRUE(w.app.SaveDesktop("Default"));
  const StoredCase cases[] = {
      {"as written", "Tabs", "false", "false", Comctrls::tsTabs, false, false},
      {"flat buttons", "FlatButtons", "true", "true", Comctrls::tsFlatButtons, true, true},
      {"hand-edited style", "Buttons", "true", "true", Comctrls::tsFlatButtons, true, true},
      {"false in capitals", "Tabs", "FALSE", "False", Comctrls::tsTabs, true, true},
      {"empty texts", "", "", "", Comctrls::tsFlatButtons, true, true},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put("ツールバー.MDI管理タブ表示形式", c.style);
    Put("ツールバー.自動レイアウトVisible", c.arranger);
    Put("ツールバー.MDI管理タブVisible", c.visible);
    // Starts from the opposite of the expected state, so a restore that left it alone would fail
    // the row.
    w.main.TabStyle = c.expectedStyle == Comctrls::tsTabs ? Comctrls::tsFlatButtons : Comctrls::tsTabs;
    w.main.ArrangerChecked = !c.expectedArranger;
    w.main.TabBarVisible = !c.expectedVisible;
    ASSERT_TRUE(w.app.RestoreDesktop("Default"));
    EXPECT_EQ(w.main.TabStyle, c.expectedStyle);
    EXPECT_EQ(w.main.ArrangerChecked, c.expectedArranger);
    EXPECT_EQ(w.main.TabBarVisible, c.expectedVisible);
  }
}

struct BrokenCase {
  const char* name;
  const char* layout;
  const char* shown;
};

// A layout the reader refuses restores nothing after it; an error on the
// way is shown and answers false, what came before it staying.
TEST_F(DesktopTest, BrokenDesktops) {
  ASSERT_TRUE(w.app.SaveDesktop("Default"));
  // Kept for the last part, which needs a readable layout again to get as far as the tool-bar
  // keys.
  const std::string good = Value("フローティングウィンドウ.シリアライズデータ").c_str();
  const BrokenCase cases[] = {
      {"empty layout", "", "デスクトップ情報が壊れています。"},
      {"odd hex text", "446", "デスクトップ情報が壊れています。"},
      {"no hex digits", "zz", "デスクトップ情報が壊れています。"},
      {"layout cut short", "446f636b696e67", "デスクトップ情報が壊れています。"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put("フローティングウィンドウ.シリアライズデータ", c.layout);
    SetWidths({50, 50, 50, 50, 50, 50});
    tool->SetBounds(10, 20, 150, 160);
    modeltest::CUserDouble user(mrOk);
    EXPECT_FALSE(w.app.RestoreDesktop("Default"));
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_STREQ(user.Requests[0].Text.c_str(), c.shown);
    // The widths are still those set above, and the tool window stands where it was moved: 10 +
    // 150 = 160 and 20 + 160 = 180.
    EXPECT_EQ(Widths(), std::vector<int>(6, 50));
    EXPECT_EQ(w.main.Focused, 0);
    EXPECT_EQ(tool->GetBoundsRect(), TRect(10, 20, 160, 180));
  }

  // The last key missing: what came before it is back, the error shown.
  Put("フローティングウィンドウ.シリアライズデータ", good.c_str());
  g_AppSetting->EraseValue(kGroup, "Default.ツールバー.MDI管理タブVisible", 0);
  w.main.TabBarVisible = false;
  modeltest::CUserDouble user(mrOk);
  EXPECT_FALSE(w.app.RestoreDesktop("Default"));
  ASSERT_EQ(user.Requests.size(), 1u);
  // rfind with position 0 tests how the text begins; the error's own words may follow.
  EXPECT_EQ(std::string(user.Requests[0].Text.c_str()).rfind("処理中に次のエラーが発生しました。", 0), 0u);
  EXPECT_EQ(tool->GetBoundsRect(), TRect(300, 200, 500, 500));
  EXPECT_EQ(Widths(), std::vector<int>({60, 100, 24, 24, 24, 24}));  // as saved
  EXPECT_FALSE(w.main.TabBarVisible);
  EXPECT_EQ(w.main.ToolbarUpdates, 0);
}

TEST_F(DesktopTest, RefusedSettingsCopyIsAnError) {
  // With -1 as the greatest number of undo steps the settings cannot be copied, which makes
  // SaveDesktop throw.
  g_AppSetting->SetValueStrNoCheck("-1", "アンドゥ・リドゥ", "最大回数", -1);
  modeltest::ExpectThrow<std::runtime_error>([&] { w.app.SaveDesktop("Default"); }, "設定情報の保存に失敗しました。");
  // The desktop's own texts are written before the copy is tried, so they stay in the settings
  // after the throw.
  EXPECT_EQ(Value("ツールバー.MDI管理タブ表示形式"), AnsiString("Tabs"));
}

}  // namespace
