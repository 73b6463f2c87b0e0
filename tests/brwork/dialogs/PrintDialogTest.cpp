// The print dialog as the user meets it, through the modal hook: what it
// shows, the pictures that follow the collation box, the refusal in a box of
// its own with the focus on the control to mend, and its four ways out.
// "PrintDialog.Cases" runs the cases of the file ZEL_PRINTDIALOG_CASES
// names, when it is set.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "DialogPictures.h"
#include "ModelTestSupport.h"
#include "PrintDialogTestSupport.h"
#include "bridge/QtText.h"
#include "dialogs/MessageBox.h"
#include "forms/dialogs/ufmPrint.h"
#include "tests/support/ModalScript.h"
#include "ui/docking/VqPrinter.h"

namespace {

using modeltest::Bytes;

// The application with the project "印刷" open, the made-up printers, and a
// dialog made anew for the project.
class PrintDialog : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, whatever the order here: the made-up
  // printers come first, and folder has its path before app asks for it.
  PrintDialog() : scope(printtest::PrintPrinters()), app(folder.Path().c_str()) {
    // The project is found through this global when the dialog is shown, by the name in
    // ProjectName. That is why a test can still change the name after the form has been built.
    g_UmlApp = &app;
    EXPECT_TRUE(app.AddProject("印刷", printtest::PrintProject(), 0));
    form = std::make_unique<TfrmPrint>(nullptr);
    form->ProjectName = "印刷";
  }
  // The form goes first, while g_UmlApp still points to a living application. The global is
  // cleared before app is destroyed as a member, so it never dangles.
  ~PrintDialog() override {
    form.reset();
    g_UmlApp = nullptr;
  }

  // Shows the dialog; the user does what act says while it is open, and
  // answers every message box with OK, noting what it said and where the
  // focus was.
  int Run(const std::function<void(TfrmPrint&)>& act) {
    // Each run starts with an empty list, so a test that calls Run in a loop sees the boxes of its
    // latest run.
    messages.clear();
    // One script answers both kinds of request. The form's own request runs act, and a box raised
    // while act runs comes back into the same lambda, nested in the first call. The mrCancel
    // returned for the form gives way to a result that a button has already set: after OK passes
    // its check, Run returns 100.
    testsupport::TModalScript script([this, &act](Vcl::TModalRequest& request) {
      if (request.Kind == Vcl::TModalRequest::mkForm) {
        act(*form);
        return static_cast<int>(mrCancel);
      }
      // A note reads focus|caption|text|owned or not, with "|!" added when the flags are exactly
      // MB_ICONEXCLAMATION. "-" stands for no active control. The focus is read while the box is
      // open, which shows that the dialog moved it before raising the box.
      Controls::TWinControl* focused = form->GetActiveControl();
      messages.push_back((focused ? Bytes(focused->GetName()) : std::string("-")) + "|" + Bytes(request.Caption) +
                         "|" + Bytes(request.Text) + (request.Owner == form.get() ? "|owned" : "|not owned") +
                         (request.Flags == MB_ICONEXCLAMATION ? "|!" : ""));
      // Takes the first button the box offers.
      return request.Buttons.front();
    });
    return form->ShowModal();
  }
  // The lines of the diagram list as shown, with "+" after a checked one: "クラス④" becomes "クラス④+"
  // once it is chosen.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->clbDiagrams->GetItems()->GetCount(); ++i)
      lines.push_back(Bytes(form->clbDiagrams->GetItems()->GetStrings(i)) + (form->clbDiagrams->GetChecked(i) ? "+" : ""));
    return lines;
  }

  // Declared first and so destroyed last: the form and the application go while the made-up
  // printers are still in place.
  testsupport::TPrinterDoublesScope scope;
  apptest::CAppFolder folder;
  TUML::CUmlApp app;
  std::unique_ptr<TfrmPrint> form;
  std::vector<std::string> messages;
};

// What the dialog shows is noted while it is open and compared after it has closed.
TEST_F(PrintDialog, ShowsPrintersDiagramsCopiesAndTheCollationPicture) {
  std::vector<std::string> seen;
  Run([&](TfrmPrint& f) {
    seen.push_back(Bytes(f.cmbPrinterNames->GetText()) + " of " + std::to_string(f.cmbPrinterNames->GetItems()->GetCount()));
    seen.push_back(Bytes(f.sedCopies->GetText()) + (f.sedCopies->GetEnabled() ? " enabled" : " disabled"));
    seen.push_back(std::string(f.rbtPrintRangeA->GetChecked() ? "A" : "B") +
                   (f.imgCollateOff->GetVisible() && !f.imgCollateOn->GetVisible() ? " uncollated" : " collated"));
    // Setting the box from code is enough to swap the pictures; no click is played.
    f.chbCollate->SetChecked(true);
    seen.push_back(f.imgCollateOn->GetVisible() && !f.imgCollateOff->GetVisible() ? "collated" : "uncollated");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"全機能 of 4", "1 enabled", "A uncollated", "collated"}));
  // The list does not keep the order of adding: "クラス③" went into the project first but stands
  // third, behind the use case and activity diagrams. The form outlives its modal run, so its list
  // can still be read here.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ユース①", "活動②", "クラス③", "クラス④"}));
  EXPECT_EQ(form->GetDataNames().size(), 4u);
}

// The range buttons follow the page fields: text in either of them selects B, the choice with page
// numbers.
TEST_F(PrintDialog, SelectAllClearAllAndTypingAPageChooseAsTheUserMeans) {
  std::vector<std::string> seen;
  Run([&](TfrmPrint& f) {
    f.btnAllSelect->Click();
    seen.push_back(std::to_string(Lines().size()) + (Lines()[3] == "クラス④+" ? " all" : " not all"));
    f.btnAllClear->Click();
    seen.push_back(Lines()[0] == "ユース①" && Lines()[3] == "クラス④" ? "none" : "some");
    f.ledPageTo->SetText("4");
    seen.push_back(f.rbtPrintRangeB->GetChecked() ? "B" : "A");
    // Back to A, so that the next note proves the start page switches the range by itself and not
    // through what the end page did before.
    f.rbtPrintRangeA->SetChecked(true);
    f.ledPageFrom->SetText("1");
    seen.push_back(f.rbtPrintRangeB->GetChecked() ? "B" : "A");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"4 all", "none", "B", "B"}));
}

// Two refusals in one run. The first is for an empty choice of diagrams, the second for a range
// that runs backwards, and OK and preview both go through the checks.
TEST_F(PrintDialog, ARefusalFocusesTheControlToMendInABoxOfTheDialogsOwn) {
  bool stayed = false;
  Run([&](TfrmPrint& f) {
    f.btnOk->Click();
    // Read right after the click, while the dialog is still open: mrNone means the refused OK did
    // not end it.
    stayed = f.GetModalResult() == mrNone;
    // Mends the first error so that the check gets as far as the pages, where 3 to 2 is refused
    // with the focus on the end page.
    f.clbDiagrams->SetChecked(1, true);
    f.ledPageFrom->SetText("3");
    f.ledPageTo->SetText("2");
    f.btnPreview->Click();
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "clbDiagrams|入力エラー|[印刷対象] で以下のエラーが発生しました\n\n原因：１つも選択されていません|owned|!",
                "ledPageTo|入力エラー|[ページ指定（終了ページ）] で以下のエラーが発生しました\n\n"
                "原因：開始ページより終了ページの方が値が小さい|owned|!"}));
  EXPECT_EQ(form->GetPrintInfo()._diagrams.size(), 1u) << "the diagrams were stored before the range failed";
  EXPECT_EQ(form->GetPrintInfo()._printRange, 0);
}

// One way to leave the dialog: the last thing the user does, the modal result expected, and
// whether the checked diagram should have reached the print info.
struct WayOut {
  const char* name;
  std::function<void(TfrmPrint&)> press;
  int result;
  bool stored;
};

TEST_F(PrintDialog, EndsWithPrintOrPreviewAfterAPassedCheckAndCancelsWithoutOne) {
  // 100 and 101 are the dialog's own results for print and preview; the other two ways give the
  // usual mrCancel.
  const WayOut ways[] = {
      {"OK", [](TfrmPrint& f) { f.btnOk->Click(); }, 100, true},
      {"preview", [](TfrmPrint& f) { f.btnPreview->Click(); }, 101, true},
      {"cancel", [](TfrmPrint& f) { f.btnCancel->Click(); }, mrCancel, false},
      {"close box", [](TfrmPrint& f) { f.Close(); }, mrCancel, false},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    // A new form for each way, because a used one would keep the print info and the modal result
    // of the way before.
    form = std::make_unique<TfrmPrint>(nullptr);
    form->ProjectName = "印刷";
    // The picked printer outlives the form, so the index is put back. Otherwise the check for 1
    // below could pass on what the previous way left behind.
    VqPrinter()->SetIndex(0);
    EXPECT_EQ(Run([&](TfrmPrint& f) {
                f.cmbPrinterNames->SetItemIndex(1);
                // Setting ItemIndex from code raises no click event in the VCL, so the handler is
                // called directly.
                f.cmbPrinterNamesClick(f.cmbPrinterNames);
                // One diagram is enough to pass the check, and it is the one entry counted below.
                // After cancel or the close box it must be missing although it was checked.
                f.clbDiagrams->SetChecked(2, true);
                way.press(f);
              }),
              way.result);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->GetPrintInfo()._diagrams.size(), way.stored ? 1u : 0u);
    EXPECT_EQ(VqPrinter()->GetIndex(), 1) << "the printer picked stays current";
  }
}

// The unknown project leaves the list empty, so OK then meets the refusal for no diagram chosen:
// two boxes in one run.
TEST_F(PrintDialog, WithoutItsProjectItSaysSoAndOffersNothing) {
  form->ProjectName = "無い";
  Run([](TfrmPrint& f) { f.btnOk->Click(); });
  ASSERT_EQ(messages.size(), 2u);
  // The search text starts at the first bar and so leaves open which control had the focus.
  EXPECT_NE(messages[0].find("|プロジェクトの取得に失敗しました(無い)|not owned"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("１つも選択されていません"), std::string::npos);
  EXPECT_TRUE(Lines().empty());
}

// Errors of the printer object are no input errors: each handler's guard
// shows them and the rest of the handler is skipped.
TEST_F(PrintDialog, WithoutAnyPrinterTheHandlersStopAtTheirGuards) {
  // The doubles are changed first and Renew follows, before the dialog is shown.
  scope.Doubles().Printers.clear();
  scope.Renew();
  // The guard ends the OK handler before it sets a result, so the script's mrCancel is what comes
  // back.
  EXPECT_EQ(Run([](TfrmPrint& f) { f.btnOk->Click(); }), mrCancel);
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& message : messages)
    EXPECT_NE(message.find("|処理中に次のエラーが発生しました。\n\nTVqPrinter::CheckNoPrinter: No Printer|not owned"),
              std::string::npos)
        << message;
  EXPECT_TRUE(Lines().empty());
}

TEST_F(PrintDialog, EndsWithItsOwnerAndClearsItsGlobal) {
  // A raw pointer, because the owner deletes the components it owns. A smart pointer on the dialog
  // as well would delete it twice.
  auto* owner = new TComponent(nullptr);
  frmPrint = new TfrmPrint(owner);
  frmPrint->ProjectName = "印刷";
  // The token tells whether the dialog still exists without touching the deleted object. It does
  // not keep the dialog alive, or it could not expire below.
  const auto life = frmPrint->LifeToken();
  // Show is not modal, so no script is needed; the list is filled by showing alone.
  frmPrint->Show();
  EXPECT_EQ(frmPrint->clbDiagrams->GetItems()->GetCount(), 4);
  delete owner;
  EXPECT_TRUE(life.expired());
  EXPECT_EQ(frmPrint, nullptr);
}

// One case of the file: what the user does and what came of it.
std::string RunCase(const std::vector<std::string>& fields) {
  // The case file is UTF-8 while the dialog's texts are AnsiString; these two convert on the way
  // in and out.
  const auto text = [](const std::string& utf8) { return Vcl::ToAnsiString(QString::fromStdString(utf8)); };
  const auto utf8 = [](const AnsiString& text) { return Vcl::ToQString(text).toStdString(); };
  // The same set-up as the fixture's, built anew for each case so that no printer setting or print
  // info carries over.
  testsupport::TPrinterDoublesScope scope(printtest::PrintPrinters());
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  g_UmlApp = &app;
  app.AddProject("印刷", printtest::PrintProject(), 0);
  auto form = std::make_unique<TfrmPrint>(nullptr);
  form->ProjectName = "印刷";
  // "-" is written when no box came up. If there are several, the last one is kept.
  std::string focused = "-", caption = "-", boxText = "-";
  int result = mrNone;
  {
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) {
      if (request.Kind != Vcl::TModalRequest::mkForm) {
        Controls::TWinControl* control = form->GetActiveControl();
        focused = control ? utf8(control->GetName()) : "-";
        caption = utf8(request.Caption);
        boxText = utf8(request.Text);
        // A line feed becomes a backslash and an "n", so that a result stays on one line. The
        // search goes on two characters further, behind the replacement: in "a\n\nb" the first
        // feed is at 1 and the second is then found at 3.
        for (std::size_t at = boxText.find('\n'); at != std::string::npos; at = boxText.find('\n', at + 2))
          boxText.replace(at, 1, "\\n");
        return request.Buttons.front();
      }
      TfrmPrint& f = *form;
      if (fields[1] != "-") {
        f.cmbPrinterNames->SetItemIndex(std::atoi(fields[1].c_str()));
        f.cmbPrinterNamesClick(f.cmbPrinterNames);
      }
      // Line numbers from 0, separated by commas. Those past the end of the list are skipped: with
      // four diagrams "0,2,9" checks the first and the third.
      std::stringstream lines(fields[2]);
      for (std::string line; std::getline(lines, line, ',');)
        if (!line.empty() && std::atoi(line.c_str()) < f.clbDiagrams->GetItems()->GetCount())
          f.clbDiagrams->SetChecked(std::atoi(line.c_str()), true);
      // The pages go in before the range button, since typing a page selects B and would override
      // a case that asks for A.
      f.ledPageFrom->SetText(text(fields[4]));
      f.ledPageTo->SetText(text(fields[5]));
      (fields[3] == "A" ? f.rbtPrintRangeA : f.rbtPrintRangeB)->SetChecked(true);
      // Copies and collation are entered only where the picked printer leaves their controls
      // enabled; otherwise the case's values are ignored.
      if (f.sedCopies->GetEnabled()) f.sedCopies->SetText(text(fields[6]));
      if (f.chbCollate->GetEnabled()) f.chbCollate->SetChecked(fields[7] == "1");
      (fields[8] == "preview" ? f.btnPreview : f.btnOk)->Click();
      return static_cast<int>(mrCancel);
    });
    result = form->ShowModal();
  }
  const TUML::CPrintInfo& info = form->GetPrintInfo();
  // The chosen diagrams as type:name, joined by "|".
  std::string pairs;
  for (const TUML::CProjectDataName& pair : info._diagrams)
    pairs += (pairs.empty() ? "" : "|") + utf8(pair.GetDataType()) + ":" + utf8(pair.GetDataName());
  zel::vp::TVqPrinter& printer = *VqPrinter();
  const zel::vp::TVqPrintCaps caps = printer.GetPrintCaps();
  // Twelve columns separated by tabs. A result other than 100 or 101 is written as "NG", and "-"
  // stands for copies or collation the printer does not offer.
  std::string out = fields[0] + "\t" + (result == 100 || result == 101 ? std::to_string(result) : "NG") + "\t" +
                    focused + "\t" + caption + "\t" + boxText + "\t" + std::to_string(info._printRange) + "\t" +
                    std::to_string(info._pageFrom) + "\t" + std::to_string(info._pageTo) + "\t" + pairs + "\t" +
                    std::to_string(printer.GetIndex()) + "\t" +
                    (caps.Contains(zel::vp::pcCopies) ? std::to_string(printer.GetCopies()) : "-") + "\t" +
                    (caps.Contains(zel::vp::pcCollate) ? (printer.GetCollate() ? "1" : "0") : "-");
  // info refers into the form, so the form may go only now that the line is complete, and it goes
  // before the global and the application.
  form.reset();
  g_UmlApp = nullptr;
  return out;
}

TEST(PrintDialogCases, PrintDialogRunsTheCasesOfTheFile) {
  const char* path = std::getenv("ZEL_PRINTDIALOG_CASES");
  if (!path || !*path) GTEST_SKIP() << "ZEL_PRINTDIALOG_CASES is not set";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  // The results go next to the case file, under its name with ".out" added, one line for each case
  // run.
  std::ofstream out(std::string(path) + ".out");
  for (std::string line; std::getline(in, line);) {
    // Drops the carriage return of a file with Windows line ends, which would otherwise stick to
    // the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Fields in order: case name, printer index, diagram lines, range, start page, end page,
    // copies, collation, button.
    std::vector<std::string> fields;
    std::stringstream split(line);
    // getline yields no empty field after a final tab, so short lines are filled up to nine;
    // RunCase reads up to index 8.
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    while (fields.size() < 9) fields.emplace_back();
    out << RunCase(fields) << "\n";
  }
}

TEST_F(PrintDialog, PictureOfTheDialogWithItsChoices) {
  QImage picture;
  Run([&](TfrmPrint& f) {
    f.clbDiagrams->SetChecked(0, true);
    f.clbDiagrams->SetChecked(2, true);
    f.ledPageFrom->SetText("1");
    f.ledPageTo->SetText("3");
    f.chbCollate->SetChecked(true);
    // Lets pending events run, so that the changes just made are drawn before the picture is
    // taken.
    QCoreApplication::processEvents();
    picture = f.Widget()->grab().toImage();
  });
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(480, 403));
  dialogtest::KeepDialogPicture(picture, "frmPrint.png");
}

}  // namespace
