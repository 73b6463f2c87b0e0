// Print jobs and page changes of the printer object, into PDF files of a
// made-up printer. With ZEL_PRINT_DIR set, the PrintJob test leaves its
// document there as job.pdf to look at.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Graphics.h"
#include "VqPrinterTestSupport.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace zel::vp;
using testsupport::PdfPrinter;
using testsupport::TDoublePrinter;
using testsupport::TPrinterDoublesScope;
using vqtest::Raised;
using Pages = testsupport::PdfPages;
using testsupport::kA4Landscape;
using testsupport::kA4Portrait;
using testsupport::kA5Portrait;

// A page: its number, a frame just inside the printable area and a small
// figure with Japanese text, drawn in one paint session.
void DrawPage(TVqPrinter& printer, int number) {
  // A page must be open: BeginDoc opens the first one, and after an EndPage the caller needs
  // StartPage before drawing again.
  TCanvas& canvas = *printer.GetCanvas();
  TPaintSession session(canvas);
  // The extent is asked for on every call because orientation and paper may have changed since the
  // last page, and the frame has to follow them.
  const TSize page = printer.GetPageExtent();
  // This function ends with a solid brush, so the style is cleared first. Otherwise a brush left
  // from the page before could fill the frame.
  canvas.GetBrush()->SetStyle(bsClear);
  canvas.GetPen()->SetColor(clBlack);
  canvas.GetPen()->SetWidth(8);
  canvas.Rectangle(4, 4, page.cx - 4, page.cy - 4);
  canvas.GetFont()->SetSize(28);
  canvas.GetFont()->SetColor(clNavy);
  canvas.TextOut(200, 200, AnsiString(std::to_string(number).c_str()) + AnsiString(" ページ"));
  // A class box with its name, and a note tied to it.
  canvas.GetPen()->SetWidth(4);
  canvas.GetBrush()->SetStyle(bsSolid);
  canvas.GetBrush()->SetColor(TColor(0xE0F0FF));
  canvas.Rectangle(400, 800, 1800, 1400);
  // The line at 1090 parts the name, written at 870, from the entry at 1130.
  canvas.MoveTo(400, 1090);
  canvas.LineTo(1800, 1090);
  canvas.GetFont()->SetSize(16);
  canvas.GetFont()->SetColor(clBlack);
  canvas.TextOut(500, 870, "印刷ジョブ①");
  canvas.TextOut(500, 1130, "+ 用紙: A4/A5");
  canvas.GetBrush()->SetColor(TColor(0xC0FFFF));
  canvas.Ellipse(2200, 800, 3000, 1400);
  // The connector runs from the box's right edge at 1800 to the ellipse's left edge at 2200, at
  // 1100, halfway between 800 and 1400.
  canvas.MoveTo(1800, 1100);
  canvas.LineTo(2200, 1100);
}

// StartPage and EndPage fail with the very text of CheckPrinting, so callers can't tell from the
// message which of them was called.
TEST(VqPrinterJob, PageOperationsNeedAJob) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_FALSE(printer.GetPrinting());
  for (const vqtest::Call& call : std::vector<vqtest::Call>{[&] { printer.StartPage(); }, [&] { printer.EndPage(); },
                                                            [&] { printer.CheckPrinting(); }})
    EXPECT_EQ(Raised<EVqNoPrinting>(call), "CheckPrinting : 印刷中ではないためエラー");
}

TEST(VqPrinterJob, PageChangesNeedTheirCapability) {
  TDoublePrinter bare = PdfPrinter("Bare");
  // Only the copies field is left, so the printer offers neither orientation nor paper size. No
  // job is running either, yet the capability error is the one raised.
  bare.Description.Defaults.dmFields = Printers::DM_COPIES;
  TPrinterDoublesScope scope({bare});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(Raised<EVqPrinterNotSupported>([&] { printer.SetPrintingOrientation(vpLandscape); }),
            "TVqPrinter.SetPrintingOrientation: Orientation is not Supported");
  EXPECT_EQ(Raised<EVqPrinterNotSupported>([&] { printer.SetPrintingPageSize(11); }),
            "TVqPrinter.SetPrintingPageSize: PaperSize is not Supported");
}

TEST(VqPrinterJob, PrintJobWithPageChangesBetweenPages) {
  const testsupport::TempFolder temp;
  const char* keep = std::getenv("ZEL_PRINT_DIR");
  // An unset or empty variable falls back to the temporary folder, which is declared before the
  // scope and so outlives it.
  const std::string file = (keep && *keep ? std::string(keep) : temp.Path()) + "/job.pdf";
  TPrinterDoublesScope scope({PdfPrinter("PDF", file, 600)});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetDPI(), TSize(600, 600));
  printer.BeginDoc("印刷ジョブ①");
  EXPECT_TRUE(printer.GetPrinting());
  // No StartPage is needed here, since BeginDoc has already opened page one.
  DrawPage(printer, 1);
  printer.EndPage();
  // The change is made between EndPage and StartPage, so it shapes the page about to be opened:
  // page 2 becomes A4 landscape.
  printer.SetPrintingOrientation(vpLandscape);
  printer.StartPage();
  DrawPage(printer, 2);
  printer.EndPage();
  // Two changes can be gathered before one StartPage. Number 11 gives A5 and portrait replaces the
  // landscape of page 2, so page 3 comes out as A5 portrait.
  printer.SetPrintingPageSize(11);
  printer.SetPrintingOrientation(vpPortrait);
  printer.StartPage();
  DrawPage(printer, 3);
  // The page changes left the settings alone.
  EXPECT_EQ(printer.GetOrientation(), vpPortrait);
  EXPECT_EQ(printer.GetPaperSizeNumber(), 9);
  // The layer's own device mode also still holds paper 9, although the open page was made with 11.
  EXPECT_EQ(vqtest::PrinterMode().dmPaperSize, 9);
  // EndDoc also finishes page 3, which had no EndPage of its own. The file is read only after
  // this.
  printer.EndDoc();
  EXPECT_FALSE(printer.GetPrinting());
  EXPECT_EQ(testsupport::PdfPageSizes(file), (Pages{kA4Portrait, kA4Landscape, kA5Portrait}));
  EXPECT_EQ(testsupport::PdfTitle(file), QStringLiteral("印刷ジョブ①").toStdU16String());
}

TEST(VqPrinterJob, NewPageAndAbortPassToTheLayer) {
  const testsupport::TempFolder temp;
  const std::string file = temp / "aborted.pdf";
  TPrinterDoublesScope scope({PdfPrinter("PDF", file)});
  TVqPrinter& printer = *VqPrinter();
  printer.BeginDoc("中止");
  // The second BeginDoc raises the layer's own exception type and leaves the first job running, as
  // the NewPage after it relies on.
  EXPECT_THROW(printer.BeginDoc("二重"), EPrinter);
  printer.NewPage();
  EXPECT_EQ(printer.GetHandle(), Printers::Printer()->GetHandle());
  EXPECT_EQ(printer.GetCanvas(), Printers::Printer()->GetCanvas());
  printer.Abort();
  EXPECT_FALSE(printer.GetPrinting());
  // An aborted job leaves no readable pages, even though NewPage had already closed one.
  EXPECT_TRUE(testsupport::PdfPageSizes(file).empty());
}

}  // namespace
