// The input check as a setup dialog runs it on OK: a refused field's page
// comes up and the field takes the focus before the message shows; a
// definition that does not load is logged and shown without moving the
// focus; anything else goes to the guard.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "CommandTestSupport.h"
#include "Forms.h"
#include "ModelTestSupport.h"
#include "StdCtrls.h"
#include "app/core/IApplication.h"
#include "base/file/ZelPath.h"
#include "forms/dialogs/InputCheckForm.h"
#include "tests/support/ModalScript.h"
#include "ui/property/GeneralPropertyManager.h"

namespace inputcheckformtest {

using modeltest::Bytes;
using TUML::CInputCheckField;
using TUML::CInputCheckPlace;

// The application object as far as the check asks it: the program folder.
class CProgramFolder : public TUML::IApplication {
 public:
  // The folder has to end in a separator, because the definition's relative path is joined
  // straight onto it: the test without a definition passes its folder plus "/" and expects exactly
  // that path, followed by InputCheck/SetupDiagram.xml, in the log.
  explicit CProgramFolder(std::string folder) : m_folder(std::move(folder)) {}
  AnsiString AppPath() const override { return m_folder.c_str(); }
  bool IsDebug() const override { return false; }
  void BeginUpdate() override {}
  void EndUpdate() override {}

 private:
  std::string m_folder;
};

// A setup dialog of two pages: the diagram's name and height on the first,
// its DPI on the second.
class TTwoPageDialog : public TForm {
 public:
  TTwoPageDialog() : TForm(nullptr) {
    SetBounds(0, 0, 400, 300);
    pages = new TPageControl(this);
    pages->SetParent(this);
    pages->SetAlign(alClient);
    general = AddPage("一般");
    detail = AddPage("詳細");
    name = AddEdit(general, "edtDiagramName", "クラス図");
    height = AddEdit(general, "edtDiagramHeight", "1500");
    dpi = AddEdit(detail, "edtDPI", "96");
    pages->SetActivePage(general);
    // Show comes before SetFocus, since a control can take the focus once its window is visible;
    // processEvents then lets pending show and focus events run, so a test starts from a settled
    // dialog.
    Show();
    name->SetFocus();
    QCoreApplication::processEvents();
  }

  // The two lists run in parallel: the place at an index belongs to the field at that index, so a
  // refusal of DPI, the fourth field, leads to the detail page and its edit. The width has no edit
  // here, hence a place without a control. The height gets two zeros after trimming, so 1500 is
  // checked as 150000 and a blank entry as 00, which falls below the minimum of 1.
  bool InputCheck(CGeneralPropertyManager& store) {
    return TUML::DialogInputCheck(
        "TTwoPageDialog::InputCheck", store, TUML::kSetupDiagramCheck,
        {{"ダイアグラム名", "ダイアグラム名", Trim(name->GetText()), OwnCheck},
         {"ダイアグラムのサイズ（縦）", "ダイアグラム縦", Trim(height->GetText()) + "00", nullptr},
         {"ダイアグラムのサイズ（横）", "ダイアグラム横", "200000", nullptr},
         {"フォントサイズ(DPI)", "DPI", Trim(dpi->GetText()), nullptr}},
        {{general, name}, {general, height}, {general, nullptr}, {detail, dpi}});
  }

  std::string Focused() const { return GetActiveControl() ? Bytes(GetActiveControl()->GetName()) : ""; }

  TPageControl* pages;
  TTabSheet* general;
  TTabSheet* detail;
  TEdit* name;
  TEdit* height;
  TEdit* dpi;
  std::function<void()> OwnCheck;

 private:
  TTabSheet* AddPage(const char* caption) {
    auto* page = new TTabSheet(this);
    page->SetPageControl(pages);
    page->SetCaption(caption);
    return page;
  }
  // The name given here is what Focused reports, so the expected focus in the tests must match it
  // letter for letter.
  TEdit* AddEdit(TTabSheet* page, const char* editName, const char* text) {
    auto* edit = new TEdit(this);
    edit->SetName(editName);
    edit->SetParent(page);
    edit->SetText(text);
    return edit;
  }
};

struct CInputCheckFormTest : testing::Test {
  CInputCheckFormTest() { Application->Initialize(); }
  std::string Program() const { return Bytes(zel::ExtractFilePath(zel::GetAppPath())); }
};

// Each message shown, with the page in front and the focus as it showed.
struct CShown {
  std::vector<std::string> messages;
  std::vector<std::string> pages;
  std::vector<std::string> focus;
};

// Page and focus are read inside the script, while the message is still up; read after InputCheck
// had returned, they could not show that the move came before the message. Answering mrOk lets the
// check go on to its return value.
CShown RunCheck(TTwoPageDialog& dialog, bool& passed) {
  CShown shown;
  testsupport::TModalScript user([&](Vcl::TModalRequest& request) {
    shown.messages.push_back(Bytes(request.Text));
    shown.pages.push_back(Bytes(dialog.pages->GetActivePage()->GetCaption()));
    shown.focus.push_back(dialog.Focused());
    return static_cast<int>(mrOk);
  });
  CGeneralPropertyManager store;
  passed = dialog.InputCheck(store);
  return shown;
}

TEST_F(CInputCheckFormTest, ARefusedFieldComesUpOnItsPageWithTheFocusBeforeTheMessage) {
  CProgramFolder app(Program());
  struct {
    const char* name;
    const char* nameText;
    const char* heightText;
    const char* dpiText;
    const char* page;
    const char* focus;
    const char* message;
  } const cases[] = {
      {"a blank name", "  ", "1500", "96", "一般", "edtDiagramName",
       "「ダイアグラム名」で以下のエラー発生\n\n「必須項目です。空文字列は入力できません。」"},
      {"an empty height: its \"00\" is refused", "図", " ", "96", "一般", "edtDiagramHeight",
       "「ダイアグラムのサイズ（縦）」で以下のエラー発生\n\n「1 から 5000000 の間の値でなければなりません」"},
      {"a DPI of 0 on the second page", "図", "1500", "0", "詳細", "edtDPI",
       "「フォントサイズ(DPI)」で以下のエラー発生\n\n「1 から 1200 の間の値でなければなりません」"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTwoPageDialog dialog;
    dialog.name->SetText(c.nameText);
    dialog.height->SetText(c.heightText);
    dialog.dpi->SetText(c.dpiText);
    // The other page in front, the focus elsewhere.
    const bool firstPage = c.page == std::string("一般");
    // Starting from the opposite page gives the comparison below its meaning: for the blank name
    // the DPI page is in front, and the check has to bring up the first page itself.
    dialog.pages->SetActivePage(firstPage ? dialog.detail : dialog.general);
    (firstPage ? dialog.dpi : dialog.name)->SetFocus();
    modeltest::LogToTempFile log;
    bool passed = true;
    const CShown shown = RunCheck(dialog, passed);
    EXPECT_FALSE(passed);
    EXPECT_EQ(std::vector<std::string>{c.message}, shown.messages);
    EXPECT_EQ(std::vector<std::string>{c.page}, shown.pages);
    EXPECT_EQ(std::vector<std::string>{c.focus}, shown.focus);
    // A refused value is not logged.
    EXPECT_TRUE(cmdtest::LogEntries(log.Text()).empty());
  }
}

TEST_F(CInputCheckFormTest, ADialogWhoseValuesPassShowsNothing) {
  CProgramFolder app(Program());
  TTwoPageDialog dialog;
  // Starts as the opposite of what is expected, so the check has to set it. The opening values
  // pass: 1500 becomes 150000, within 1 to 5000000, and 96 lies within 1 to 1200.
  bool passed = false;
  const CShown shown = RunCheck(dialog, passed);
  EXPECT_TRUE(passed);
  EXPECT_TRUE(shown.messages.empty());
}

TEST_F(CInputCheckFormTest, AMissingDefinitionIsLoggedAndShownWithoutMovingTheFocus) {
  modeltest::TempFolder empty;
  CProgramFolder app(empty.Path() + "/");
  TTwoPageDialog dialog;
  // An empty name would be refused if the fields were reached, so the load message in its place
  // shows that loading comes first.
  dialog.name->SetText("");
  dialog.height->SetFocus();
  modeltest::LogToTempFile log;
  for (int press = 0; press < 2; ++press) {
    bool passed = true;
    const CShown shown = RunCheck(dialog, passed);
    EXPECT_FALSE(passed);
    EXPECT_EQ(std::vector<std::string>{"定義の読み込みに失敗"}, shown.messages);
    EXPECT_EQ(std::vector<std::string>{"edtDiagramHeight"}, shown.focus);
  }
  // The entry names the calling method and the full path, which the message leaves out; two
  // presses give two equal entries.
  const std::string entry = "InputCheckForm.cpp: TTwoPageDialog::InputCheck: 定義の読み込みに失敗(" + empty.Path() +
                            "/InputCheck/SetupDiagram.xml)";
  EXPECT_EQ((std::vector<std::string>{entry, entry}), cmdtest::LogEntries(log.Text()));
}

TEST_F(CInputCheckFormTest, AnExceptionOfAnotherKindGoesToTheGuard) {
  CProgramFolder app(Program());
  TTwoPageDialog dialog;
  // An int is neither a standard nor a VCL exception, so it does not count as a refusal: the
  // message names no field, and passed still ends up false.
  dialog.OwnCheck = [] { throw 5; };
  bool passed = true;
  const CShown shown = RunCheck(dialog, passed);
  EXPECT_FALSE(passed);
  EXPECT_EQ(std::vector<std::string>{"処理中に未知のエラーが発生しました。"}, shown.messages);
}

}  // namespace inputcheckformtest
