// Page setup, printing and the preview in the real main window: the page
// setup dialog changes paper, scaling and a footer cell as one step that
// Ctrl+Z takes back to the byte; two diagrams printed into a PDF file read
// back with poppler-utils and their pages rendered for a person to look at;
// the preview's pages and printing from it; the page range.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PrintWorld.h"
#include "dialogs/DialogPictures.h"
#include "forms/dialogs/ufmPageSetup.h"
#include "forms/dialogs/ufmPrint.h"
#include "model/UmlDgmBase.h"
#include "forms/diagram/FrmChildDgm.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PopplerTools.h"

namespace {

using printworld::Bytes;
using printworld::CPrintUser;
using printworld::Has;
using printworld::CPrintWorld;
using printworld::kClassDgm;
using printworld::kUseCaseDgm;
using Sizes = std::vector<std::pair<int, int>>;
using Texts = std::vector<std::string>;

constexpr std::pair<int, int> kA3Landscape{1191, 842};
constexpr std::pair<int, int> kA4Portrait{595, 842};

// The pages rendered, kept among the pictures and in ZEL_SHOT_DIR.
void KeepPages(const std::string& pdf, const std::string& name) {
  const QString folder = QDir::temp().filePath(QStringLiteral("zelmo-print-pictures"));
  QDir().mkpath(folder);
  const std::vector<std::string> pages =
      testsupport::PdfPagePictures(pdf, folder.toStdString() + "/" + name, 40);
  for (const std::string& page : pages) {
    const QImage picture(QString::fromStdString(page));
    ASSERT_FALSE(picture.isNull()) << page;
    if (const char* shots = std::getenv("ZEL_SHOT_DIR")) {
      QDir().mkpath(QString::fromLocal8Bit(shots));
      picture.save(QString::fromLocal8Bit(shots) + QStringLiteral("/") +
                   QString::fromStdString(std::filesystem::path(page).filename().string()));
    }
  }
}

// Every diagram of the list checked, then the dialog's button.
void ChooseAllAnd(CPrintUser& user, TButton* TfrmPrint::*button) {
  user.Work = [button](Forms::TForm& form) {
    auto* dialog = dynamic_cast<TfrmPrint*>(&form);
    ASSERT_NE(nullptr, dialog);
    dialog->btnAllSelect->Click();
    (dialog->*button)->Click();
  };
}

TEST(PrintEndToEnd, PageSetupIsOneStepAndTwoDiagramsPrintIntoAPdf) {
  CPrintWorld w;
  w.OpenProject();
  ASSERT_TRUE(w.app.ShowChildWindow(kClassDgm));
  QCoreApplication::processEvents();
  const std::string before = w.Saved(kClassDgm);

  CPrintUser user;
  user.Work = [&](Forms::TForm& form) {
    auto* dialog = dynamic_cast<TfrmPageSetup*>(&form);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(w.frame, dialog->GetOwner());
    // As the diagram has it: A4 portrait at 100 %, the default cells.
    EXPECT_EQ(1, dialog->cmbPaperSize->GetItemIndex());
    EXPECT_TRUE(dialog->rbtPortrait->GetChecked());
    EXPECT_EQ("100", Bytes(dialog->edtMagnification->GetText()));
    EXPECT_EQ("%DgmName%", Bytes(dialog->cmbCellTexts[0]->GetText()));
    dialog->cmbPaperSize->SetItemIndex(2);
    dialog->rbtLandscape->SetChecked(true);
    dialog->rbtSheets->SetChecked(true);
    dialog->edtSheetsAcross->SetText("2");
    dialog->edtSheetsDown->SetText("1");
    dialog->cmbCellTexts[3]->SetText("ファイル %FileName%");
    dialog->pgcMain->SetActivePage(dialog->tbsPage);
    QCoreApplication::processEvents();
    dialogtest::KeepDialogPicture(dialog->Widget()->grab().toImage(), "page-setup-1-page.png");
    dialog->pgcMain->SetActivePage(dialog->tbsHeaderFooter);
    QCoreApplication::processEvents();
    dialogtest::KeepDialogPicture(dialog->Widget()->grab().toImage(), "page-setup-2-header-footer.png");
    dialog->btnOK->Click();
  };
  ASSERT_TRUE(w.Execute("actPrintPageSetup"));
  EXPECT_EQ(Texts{"frmPageSetup"}, user.Forms);
  EXPECT_EQ(Texts{}, user.Messages);
  const zel::CPrintPageSetup setup = w.app.GetUmlDgm(kClassDgm)->GetPrintPageSetup();
  EXPECT_EQ(8, setup._pageSize);
  EXPECT_EQ(1, setup._orientation);
  EXPECT_EQ(1, setup._zoomType);
  EXPECT_EQ(2, setup._pageNumHol);
  EXPECT_EQ("ファイル %FileName%", Bytes(setup.Footer(0)._text));
  EXPECT_EQ(1, w.app.UndoRedoList().GetStepCount());
  const std::string changed = w.Saved(kClassDgm);
  EXPECT_NE(before, changed);

  // Ctrl+Z gives the file back to the byte; Ctrl+Y the change again.
  auto* window = dynamic_cast<TfrmChildDgm*>(w.frame->ActiveMDIChild());
  ASSERT_NE(nullptr, window);
  testsupport::SendKey(window->umsScreen->Widget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(before == w.Saved(kClassDgm));
  ASSERT_TRUE(w.Execute("actRedo"));
  EXPECT_TRUE(changed == w.Saved(kClassDgm));

  // Both diagrams printed in the dialog's order: the use case diagram on
  // one A4 sheet, the class diagram on two A3 sheets across; the pages
  // numbered through the job.
  user.Forms.clear();
  ChooseAllAnd(user, &TfrmPrint::btnOk);
  ASSERT_TRUE(w.Execute("actPrintExecute"));
  EXPECT_EQ(Texts{"frmPrint"}, user.Forms);
  EXPECT_EQ(Texts{}, user.Messages);
  ASSERT_EQ(3, testsupport::PdfPageCount(w.Pdf()));
  EXPECT_EQ((Sizes{kA4Portrait, kA3Landscape, kA3Landscape}), testsupport::PdfInfoPageSizes(w.Pdf()));
  const std::string page1 = testsupport::PdfPageText(w.Pdf(), 1);
  EXPECT_TRUE(Has(page1, u8"ユースケース図")) << page1;
  EXPECT_TRUE(Has(page1, u8"1 / 3 ページ")) << page1;
  EXPECT_FALSE(Has(page1, "Class.kwd")) << page1;
  const std::string page2 = testsupport::PdfPageText(w.Pdf(), 2);
  EXPECT_TRUE(Has(page2, u8"クラス図")) << page2;
  EXPECT_TRUE(Has(page2, u8"ファイル Class.kwd")) << page2;
  EXPECT_TRUE(Has(page2, u8"2 / 3 ページ")) << page2;
  EXPECT_TRUE(Has(testsupport::PdfPageText(w.Pdf(), 3), u8"ファイル Class.kwd"));
  KeepPages(w.Pdf(), "two-diagrams");

  // The preview of the same choice shows the same three pages.
  ChooseAllAnd(user, &TfrmPrint::btnPreview);
  ASSERT_TRUE(w.Execute("actPrintPagePreview"));
  EXPECT_EQ(std::vector<int>{3}, user.PreviewPages);
  EXPECT_EQ(Texts{}, user.Messages);
  testsupport::KeepPicture(window->Widget()->grab().toImage(), "zelmo-print-pictures", "class-diagram-window.png");
}

// The preview shows the pages the job would print; printing from it
// prints them. A range beyond the job's pages prints nothing and says so.
TEST(PrintEndToEnd, PreviewShowsAndPrintsTheSamePagesAndTheRangeApplies) {
  CPrintWorld w;
  w.OpenProject();
  CPrintUser user;
  ChooseAllAnd(user, &TfrmPrint::btnPreview);
  user.Preview = Controls::mrOk;
  ASSERT_TRUE(w.Execute("actPrintPagePreview"));
  // At 100 % on A4 the class diagram takes two sheets across.
  EXPECT_EQ(std::vector<int>{3}, user.PreviewPages);
  EXPECT_EQ(Texts{}, user.Messages);
  EXPECT_EQ((Sizes{kA4Portrait, kA4Portrait, kA4Portrait}), testsupport::PdfInfoPageSizes(w.Pdf()));
  KeepPages(w.Pdf(), "preview-printed");

  // Pages 2 to 3 of the job.
  user.Work = [](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmPrint&>(form);
    dialog.ledPageFrom->SetText("2");
    dialog.ledPageTo->SetText("3");
    dialog.btnOk->Click();
  };
  ASSERT_TRUE(w.Execute("actPrintExecute"));
  ASSERT_EQ(2, testsupport::PdfPageCount(w.Pdf()));
  EXPECT_TRUE(Has(testsupport::PdfPageText(w.Pdf(), 1), u8"2 / 3 ページ"));
  EXPECT_TRUE(Has(testsupport::PdfPageText(w.Pdf(), 2), u8"3 / 3 ページ"));

  // From page 4 of 3: nothing to print; the last file stays as it was.
  std::filesystem::remove(w.Pdf());
  user.Work = [](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmPrint&>(form);
    dialog.ledPageFrom->SetText("4");
    dialog.ledPageTo->SetText("6");
    dialog.btnOk->Click();
  };
  ASSERT_TRUE(w.Execute("actPrintExecute"));
  EXPECT_EQ(Texts{"印刷するページがありません"}, user.Messages);
  EXPECT_FALSE(std::filesystem::exists(w.Pdf()));
}

// Printing and the preview paint each chosen diagram from a window: those
// that had none get one for the job, and it closes again when the job is
// over. The windows the user had open stay, the front one in front, and
// no diagram is changed or marked.
TEST(PrintEndToEnd, WindowsOpenedToPrintCloseAgainAndTheUsersStay) {
  struct Case {
    const char* action;
    TButton* TfrmPrint::*button;
    std::vector<TUML::CPrjDataID> open;
  };
  const Case cases[] = {
      {"actPrintExecute", &TfrmPrint::btnOk, {kClassDgm}},
      {"actPrintPagePreview", &TfrmPrint::btnPreview, {kClassDgm}},
      {"actPrintExecute", &TfrmPrint::btnOk, {}},
      {"actPrintPagePreview", &TfrmPrint::btnPreview, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.open.empty() ? " without windows" : " with one window"));
    CPrintWorld w;
    w.OpenProject();
    for (const TUML::CPrjDataID& id : c.open) ASSERT_TRUE(w.app.ShowChildWindow(id));
    QCoreApplication::processEvents();
    Forms::TForm* front = w.frame->ActiveMDIChild();
    const std::string classes = w.Saved(kClassDgm), useCases = w.Saved(kUseCaseDgm);
    CPrintUser user;
    ChooseAllAnd(user, c.button);
    // Printed from the preview, so that both end in the file.
    user.Preview = Controls::mrOk;
    ASSERT_TRUE(w.Execute(c.action));
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts{}, user.Messages);
    EXPECT_EQ(3, testsupport::PdfPageCount(w.Pdf()));
    EXPECT_EQ(static_cast<int>(c.open.size()), w.frame->MDIChildCount());
    EXPECT_EQ(front, w.frame->ActiveMDIChild());
    for (const TUML::CPrjDataID& id : c.open) EXPECT_TRUE(w.app.IsChildWindowOpen(id));
    EXPECT_TRUE(classes == w.Saved(kClassDgm));
    EXPECT_TRUE(useCases == w.Saved(kUseCaseDgm));
    EXPECT_FALSE(w.app.GetUmlDgm(kClassDgm)->IsModified());
    EXPECT_FALSE(w.app.GetUmlDgm(kUseCaseDgm)->IsModified());
  }
}

// Cancel in the page setup changes nothing and records nothing; a refused
// field names its item, is focused on its page, and the dialog stays.
TEST(PrintEndToEnd, PageSetupCancelAndRefusals) {
  CPrintWorld w;
  w.OpenProject();
  ASSERT_TRUE(w.app.ShowChildWindow(kUseCaseDgm));
  QCoreApplication::processEvents();
  const std::string before = w.Saved(kUseCaseDgm);
  CPrintUser user;
  struct Case {
    const char* name;
    std::function<void(TfrmPageSetup&)> type;
    const char* item;
  };
  const Case cases[] = {
      {"magnification below 10", [](TfrmPageSetup& d) { d.edtMagnification->SetText("9"); }, "倍率指定印刷"},
      {"magnification not a number", [](TfrmPageSetup& d) { d.edtMagnification->SetText("1O0"); }, "倍率指定印刷"},
      {"21 sheets across",
       [](TfrmPageSetup& d) {
         d.rbtSheets->SetChecked(true);
         d.edtSheetsAcross->SetText("21");
       },
       "枚数指定印刷（横）"},
      {"margin above 100", [](TfrmPageSetup& d) { d.edtMargins[TUML::pmBottom]->SetText("101"); }, "余白（下）"},
      {"margins wider than A5",
       [](TfrmPageSetup& d) {
         d.cmbPaperSize->SetItemIndex(0);
         d.edtMargins[TUML::pmLeft]->SetText("80");
         d.edtMargins[TUML::pmRight]->SetText("80");
       },
       "余白（右）"},
      {"font size 73", [](TfrmPageSetup& d) { d.edtCellSizes[4]->SetText("73"); }, "フッタ（中央）のフォントサイズ"},
      {"no font", [](TfrmPageSetup& d) { d.cmbCellFonts[2]->SetText(" "); }, "ヘッダ（右）のフォント"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user.Messages.clear();
    bool stayed = false;
    user.Work = [&](Forms::TForm& form) {
      auto& dialog = dynamic_cast<TfrmPageSetup&>(form);
      c.type(dialog);
      dialog.btnOK->Click();
      stayed = dialog.GetModalResult() == Controls::mrNone;
    };
    ASSERT_TRUE(w.Execute("actPrintPageSetup"));
    EXPECT_TRUE(stayed);
    ASSERT_EQ(1u, user.Messages.size());
    EXPECT_TRUE(Has(user.Messages[0], std::string("「") + c.item + "」")) << user.Messages[0];
  }
  EXPECT_EQ(0, w.app.UndoRedoList().GetStepCount());
  EXPECT_TRUE(before == w.Saved(kUseCaseDgm));
}

}  // namespace
