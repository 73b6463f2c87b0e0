// Printing when things are not as they should be, and the copies: no
// printer at all, a diagram that cannot be had, a job the printer refuses,
// and the copies and collation as the printer gets them.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <filesystem>
#include <string>
#include <vector>

#include "PrintWorld.h"
#include "forms/print/PrintCommands.h"
#include "model/uPrintInfo.h"
#include "tests/support/PopplerTools.h"
#include "ui/docking/VqPrinter.h"

namespace {

using printworld::Bytes;
using printworld::CPrintUser;
using printworld::Has;
using printworld::CPrintWorld;
using printworld::kClassDgm;
using printworld::kUseCaseDgm;
using Texts = std::vector<std::string>;

TUML::CPrintInfo Choice(const std::vector<TUML::CPrjDataID>& diagrams) {
  TUML::CPrintInfo info;
  for (const TUML::CPrjDataID& id : diagrams) info._diagrams.emplace_back(id.GetDataType(), id.GetDataName());
  return info;
}

// Without any printer, printing says so and shows no dialog; the preview
// still shows the active diagram, on a PDF printer's pages.
TEST(PrintTrouble, NoPrinterAtAll) {
  CPrintWorld w([](const std::string&) { return std::vector<testsupport::TDoublePrinter>{}; });
  w.OpenProject();
  ASSERT_TRUE(w.app.ShowChildWindow(kClassDgm));
  QCoreApplication::processEvents();
  CPrintUser user;
  ASSERT_TRUE(w.Execute("actPrintExecute"));
  EXPECT_EQ(Texts{"印刷できるプリンタがありません"}, user.Messages);
  EXPECT_EQ(Texts{}, user.Forms);

  user.Messages.clear();
  ASSERT_TRUE(w.Execute("actPrintPagePreview"));
  EXPECT_EQ(Texts{}, user.Forms);
  EXPECT_EQ(Texts{}, user.Messages);
  EXPECT_EQ(std::vector<int>{2}, user.PreviewPages);
}

// One message names the diagram that cannot be had; the others print.
TEST(PrintTrouble, DiagramThatCannotBeOpenedIsNamedAndTheOthersPrint) {
  CPrintWorld w;
  w.OpenProject();
  CPrintUser user;
  const TUML::CPrjDataID gone("P", "消えた図", "CUmlClassDgm");
  TUML::PrintDiagrams(w.app, "P", Choice({gone, kUseCaseDgm}));
  ASSERT_EQ(1u, user.Messages.size());
  EXPECT_TRUE(Has(user.Messages[0], "消えた図")) << user.Messages[0];
  ASSERT_EQ(1, testsupport::PdfPageCount(w.Pdf()));
  EXPECT_TRUE(Has(testsupport::PdfPageText(w.Pdf(), 1), u8"1 / 1 ページ"));
}

// A file the printer cannot write: told once, no job left open, no file.
TEST(PrintTrouble, FailedJobIsToldOnceAndLeavesNothing) {
  const std::string pdf = "/nonexistent-zelmo-folder/print.pdf";
  CPrintWorld w([&pdf](const std::string&) { return CPrintWorld::PdfPrinter(pdf); });
  w.OpenProject();
  CPrintUser user;
  TUML::PrintDiagrams(w.app, "P", Choice({kClassDgm, kUseCaseDgm}));
  ASSERT_EQ(1u, user.Messages.size());
  EXPECT_EQ(0u, user.Messages[0].find("印刷に失敗しました")) << user.Messages[0];
  EXPECT_FALSE(VqPrinter()->GetPrinting());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // The printer is usable again afterwards.
  user.Messages.clear();
  TUML::PrintDiagrams(w.app, "P", Choice({kUseCaseDgm}));
  EXPECT_EQ(1u, user.Messages.size());
}

// A job that fails after its first page is taken back: no file is left.
TEST(PrintTrouble, JobFailingHalfWayLeavesNoFile) {
  CPrintWorld w;
  w.OpenProject();
  std::vector<AnsiString> names;
  std::vector<TUML::CPrintedDiagram> diagrams =
      TUML::CollectPrintedDiagrams(w.app, "P", Choice({kUseCaseDgm})._diagrams, names);
  ASSERT_EQ(1u, diagrams.size());
  const TUML::CDiagramPrintJob job(diagrams, 600, "2026/12/17", "12:00:00");
  // Page 2 does not exist: the job stops there.
  EXPECT_THROW(TUML::SendPrintedPages(job, {1, 2}, "P"), std::out_of_range);
  EXPECT_FALSE(VqPrinter()->GetPrinting());
  EXPECT_FALSE(std::filesystem::exists(w.Pdf()));
  TUML::SendPrintedPages(job, {1}, "P");
  EXPECT_EQ(1, testsupport::PdfPageCount(w.Pdf()));
}

// A page painted on a sheet other than its own, as a preview paints every
// page on the first page's paper: the A3 landscape page shrinks onto the
// A4 portrait sheet whole, its footer included.
TEST(PrintTrouble, PageOnAnotherSheetIsFittedWhole) {
  CPrintWorld w;
  w.OpenProject();
  TUML::CPrintedDiagram diagram;
  std::vector<AnsiString> missing;
  std::vector<TUML::CPrintedDiagram> diagrams =
      TUML::CollectPrintedDiagrams(w.app, "P", Choice({kClassDgm})._diagrams, missing);
  ASSERT_EQ(1u, diagrams.size());
  diagrams[0].Setup._pageSize = 8;
  diagrams[0].Setup._orientation = TUML::kLandscape;
  Printers::TPrinter& printer = *Printers::Printer();
  const int dpi = printer.GetDeviceCaps(Printers::LOGPIXELSX);
  const TUML::CDiagramPrintJob job(diagrams, dpi, "2026/12/17", "12:00:00");
  printer.BeginDoc();
  job.PaintPage(1, *printer.GetCanvas(),
                TPoint(printer.GetDeviceCaps(Printers::PHYSICALOFFSETX), printer.GetDeviceCaps(Printers::PHYSICALOFFSETY)),
                TSize(printer.GetDeviceCaps(Printers::PHYSICALWIDTH), printer.GetDeviceCaps(Printers::PHYSICALHEIGHT)));
  printer.EndDoc();
  const std::string text = testsupport::PdfPageText(w.Pdf(), 1);
  EXPECT_TRUE(Has(text, u8"1 / 1 ページ")) << text;
  const QString folder = QDir::temp().filePath(QStringLiteral("zelmo-print-pictures"));
  QDir().mkpath(folder);
  testsupport::PdfPagePictures(w.Pdf(), folder.toStdString() + "/fitted", 40);
}

// The print dialog's copies and collation reach the printer; a PDF file
// cannot make copies itself, so it is sent the pages again: the whole run
// when collated, each page in a row when not.
TEST(PrintTrouble, CopiesAndCollationAsPassedToThePrinter) {
  struct Case {
    int copies;
    bool collate;
    Texts footers;
  };
  const Case cases[] = {{2, true, {"1 / 2", "2 / 2", "1 / 2", "2 / 2"}},
                        {2, false, {"1 / 2", "1 / 2", "2 / 2", "2 / 2"}},
                        {1, true, {"1 / 2", "2 / 2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.copies) + (c.collate ? " collated" : " not collated"));
    CPrintWorld w;
    w.OpenProject();
    CPrintUser user;
    VqPrinter()->SetCopies(static_cast<std::uint16_t>(c.copies));
    VqPrinter()->SetCollate(c.collate);
    TUML::PrintDiagrams(w.app, "P", Choice({kClassDgm}));
    EXPECT_EQ(Texts{}, user.Messages);
    AnsiString device, driver, port;
    Printers::TDeviceMode mode;
    Printers::Printer()->GetPrinter(device, driver, port, mode);
    EXPECT_EQ(c.copies, mode.dmCopies);
    EXPECT_EQ(c.collate ? Printers::DMCOLLATE_TRUE : Printers::DMCOLLATE_FALSE, mode.dmCollate);
    EXPECT_FALSE(Printers::Printer()->GetMakesCopies());
    const int pages = testsupport::PdfPageCount(w.Pdf());
    ASSERT_EQ(static_cast<int>(c.footers.size()), pages);
    for (int page = 1; page <= pages; ++page) {
      const std::string text = testsupport::PdfPageText(w.Pdf(), page);
      EXPECT_TRUE(Has(text, c.footers[static_cast<std::size_t>(page - 1)] + u8" ページ")) << page << ": " << text;
    }
  }
}

}  // namespace
