// The layer's printer over made-up printers: the list and the default, the
// settings record on the device, measurements, jobs into PDF files with page
// changes, aborting, the dialogs through the modal hook, and the main
// window's hooks hearing of activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "Forms.h"
#include "Graphics.h"
#include "Printers.h"
#include "dialogs/ModalHook.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrinterDoubles.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::PdfPrinter;
using testsupport::TPrinterDoublesScope;
using Pages = testsupport::PdfPages;
using testsupport::kA4Landscape;
using testsupport::kA4Portrait;
using testsupport::kA5Portrait;
using testsupport::TModalScript;

TEST(Printer, ListsThePrintersAndStartsOnTheDefault) {
  TPrinterDoublesScope scope({PdfPrinter("A"), PdfPrinter("B"), PdfPrinter("C")});
  // The default is changed before Renew, so that the printer fetched afterwards starts on index 1.
  scope.Doubles().Default = 1;
  scope.Renew();
  TPrinter* printer = Printer();
  ASSERT_EQ(printer->GetPrinters()->GetCount(), 3);
  EXPECT_EQ(printer->GetPrinters()->GetStrings(2), AnsiString("C"));
  EXPECT_EQ(printer->GetPrinterIndex(), 1);
  printer->SetPrinterIndex(2);
  EXPECT_EQ(printer->GetPrinterIndex(), 2);
  // Setting -1 goes back to the default printer, here index 1.
  printer->SetPrinterIndex(-1);
  EXPECT_EQ(printer->GetPrinterIndex(), 1);
  // With three printers -1 to 2 are accepted, so -2 and 3 are the nearest values outside. A
  // refused index leaves the selection as it was, which the line after the loop checks.
  for (int bad : {-2, 3}) EXPECT_THROW(printer->SetPrinterIndex(bad), EPrinter) << bad;
  EXPECT_EQ(printer->GetPrinterIndex(), 1);
}

TEST(Printer, WithoutPrintersThereIsNothingToPrintOn) {
  TPrinterDoublesScope scope;
  TPrinter* printer = Printer();
  EXPECT_EQ(printer->GetPrinters()->GetCount(), 0);
  // Read back, -1 means that no printer is selected, since there is not even a default.
  EXPECT_EQ(printer->GetPrinterIndex(), -1);
  AnsiString device, driver, port;
  Printers::TDeviceMode mode;
  EXPECT_THROW(printer->GetPrinter(device, driver, port, mode), EPrinter);
  // The refused start must not leave a job open, so GetPrinting is asked afterwards.
  EXPECT_THROW(printer->BeginDoc(), EPrinter);
  EXPECT_FALSE(printer->GetPrinting());
}

TEST(Printer, SettingsReachTheDeviceAndItsMeasurements) {
  TPrinterDoublesScope scope({PdfPrinter("PDF")});
  TPrinter* printer = Printer();
  AnsiString device, driver, port;
  Printers::TDeviceMode mode;
  printer->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, AnsiString("PDF"));
  EXPECT_EQ(driver, AnsiString("Zelmo PDF"));
  EXPECT_EQ(mode, scope.Doubles().Printers[0].Description.Defaults);

  // A4 at 600 dots per inch with 5 mm edges: 118 pixels each.
  EXPECT_EQ(printer->GetDeviceCaps(Printers::LOGPIXELSX), 600);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::LOGPIXELSY), 600);
  // 210 mm are 210 / 25.4 * 600 = 4960.6 pixels and 297 mm are 7015.7; the tolerance leaves room
  // for rounding.
  EXPECT_NEAR(printer->GetDeviceCaps(Printers::PHYSICALWIDTH), 4961, 4);
  EXPECT_NEAR(printer->GetDeviceCaps(Printers::PHYSICALHEIGHT), 7016, 4);
  EXPECT_NEAR(printer->GetDeviceCaps(Printers::PHYSICALOFFSETX), 118, 1);
  EXPECT_NEAR(printer->GetDeviceCaps(Printers::PHYSICALOFFSETY), 118, 1);
  // The page is the sheet less the offset on both sides, about 4961 - 2 * 118 = 4725 pixels.
  EXPECT_EQ(printer->GetPageWidth(), printer->GetDeviceCaps(Printers::PHYSICALWIDTH) -
                                         2 * printer->GetDeviceCaps(Printers::PHYSICALOFFSETX));
  // These two are in millimetres and cover the printable area: 210 - 10 = 200 and 297 - 10 = 287.
  EXPECT_EQ(printer->GetDeviceCaps(Printers::HORZSIZE), 200);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::VERTSIZE), 287);
  EXPECT_GT(printer->GetDeviceCaps(Printers::BITSPIXEL), 0);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::PLANES), 1);
  // A font keeps its size in points at the printer's resolution.
  printer->GetCanvas()->GetFont()->SetSize(12);
  // 12 points at 600 dots per inch are 12 * 600 / 72 = 100 pixels; a height that comes from a size
  // in points is negative.
  EXPECT_EQ(printer->GetCanvas()->GetFont()->GetHeight(), -100);

  mode.dmOrientation = Printers::DMORIENT_LANDSCAPE;
  mode.dmPaperSize = 11;
  mode.dmPrintQuality = 300;
  printer->SetPrinter(device, driver, port, &mode);
  Printers::TDeviceMode now;
  printer->GetPrinter(device, driver, port, now);
  // The whole record reads back as it was set, and the measurements below already follow it
  // without a job being started.
  EXPECT_EQ(now, mode);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::LOGPIXELSX), 300);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::HORZSIZE), 200);  // A5 across: 210 mm less the edges
  // A5 is 148 mm high when it lies across, and 148 - 10 = 138.
  EXPECT_EQ(printer->GetDeviceCaps(Printers::VERTSIZE), 138);

  // A user paper size, in tenths of a millimetre.
  mode.dmOrientation = Printers::DMORIENT_PORTRAIT;
  mode.dmPaperSize = Printers::DMPAPER_USER;
  // 100 by 150 mm; less 5 mm at each edge this gives the 90 and 140 below.
  mode.dmPaperWidth = 1000;
  mode.dmPaperLength = 1500;
  printer->SetPrinter(device, driver, port, &mode);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::HORZSIZE), 90);
  EXPECT_EQ(printer->GetDeviceCaps(Printers::VERTSIZE), 140);

  // Without settings the printer starts from its defaults again.
  printer->SetPrinter(device, driver, port, nullptr);
  printer->GetPrinter(device, driver, port, now);
  EXPECT_EQ(now, scope.Doubles().Printers[0].Description.Defaults);
  // An unknown device name is refused, with no falling back on the current printer.
  EXPECT_THROW(printer->SetPrinter(AnsiString("nobody"), driver, port, nullptr), EPrinter);
}

TEST(Printer, JobsWritePagesAndLaterPagesTakeTheirOwnLayout) {
  // Declared before the scope and so destroyed after it: the folder exists for as long as the
  // printers that write into it.
  const testsupport::TempFolder folder;
  const std::string file = folder / "job.pdf";
  TPrinterDoublesScope scope({PdfPrinter("PDF", file)});
  TPrinter* printer = Printer();
  printer->SetTitle("図");
  printer->BeginDoc();
  EXPECT_TRUE(printer->GetPrinting());
  // The second start throws but does not disturb the running job, which goes on drawing below.
  EXPECT_THROW(printer->BeginDoc(), EPrinter);
  printer->GetCanvas()->Rectangle(0, 0, 100, 100);
  // BeginDoc has already opened page one. NewPage ends it and opens page two, and EndPage closes
  // that without opening another, so ResetPage comes between two pages.
  printer->NewPage();
  printer->EndPage();
  Printers::TDeviceMode landscape;
  // Only the members named in dmFields are taken over: the orientation changes and the paper stays
  // A4.
  landscape.dmFields = Printers::DM_ORIENTATION;
  landscape.dmOrientation = Printers::DMORIENT_LANDSCAPE;
  printer->ResetPage(landscape);
  printer->StartPage();
  printer->GetCanvas()->Rectangle(0, 0, 100, 100);
  printer->StartPage();  // no page ended: the same page
  printer->EndPage();
  Printers::TDeviceMode a5;
  // The orientation is named as well as the paper, because the page before was landscape and this
  // one is to be upright.
  a5.dmFields = Printers::DM_PAPERSIZE | Printers::DM_ORIENTATION;
  a5.dmPaperSize = 11;
  a5.dmOrientation = Printers::DMORIENT_PORTRAIT;
  printer->ResetPage(a5);
  printer->StartPage();
  // The fourth page is still open here. EndDoc closes it, and it counts although nothing was drawn
  // on it.
  printer->EndDoc();
  EXPECT_FALSE(printer->GetPrinting());
  EXPECT_FALSE(printer->GetAborted());
  EXPECT_EQ(testsupport::PdfPageSizes(file), (Pages{kA4Portrait, kA4Portrait, kA4Landscape, kA5Portrait}));
  // With the job over, each of these calls throws, since they need one that is running.
  for (auto call : {&TPrinter::EndDoc, &TPrinter::NewPage, &TPrinter::Abort, &TPrinter::StartPage, &TPrinter::EndPage})
    EXPECT_THROW((printer->*call)(), EPrinter);
}

TEST(Printer, AnAbortedJobLeavesNoDocumentAndDrawingOutsideAJobGoesNowhere) {
  const testsupport::TempFolder folder;
  const std::string file = folder / "aborted.pdf";
  TPrinterDoublesScope scope({PdfPrinter("PDF", file)});
  TPrinter* printer = Printer();
  {
    // Outside a job the canvas accepts the session and the drawing, but no file comes of it.
    TPaintSession session(*printer->GetCanvas());
    printer->GetCanvas()->Rectangle(0, 0, 100, 100);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  printer->BeginDoc();
  {
    // A paint session within a job leaves the job open.
    TPaintSession session(*printer->GetCanvas());
    printer->GetCanvas()->TextOut(0, 0, "中止");
  }
  EXPECT_TRUE(printer->GetPrinting());
  // Abort closes the job like EndDoc, but sets the aborted flag, and no file may remain although
  // text was drawn.
  printer->Abort();
  EXPECT_FALSE(printer->GetPrinting());
  EXPECT_TRUE(printer->GetAborted());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Printer, AJobThatCannotStartIsRefused) {
  const testsupport::TempFolder folder;
  // The file's folder does not exist, so the output cannot be opened; BeginDoc has to report this
  // as EPrinter and leave no job behind.
  TPrinterDoublesScope scope({PdfPrinter("PDF", folder / "no/such/folder/job.pdf")});
  EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer()->GetPrinting());
}

TEST(Printer, DialogsGoThroughTheModalHookAndTakeTheChosenPrinter) {
  TPrinterDoublesScope scope({PdfPrinter("A"), PdfPrinter("B")});
  TPrintDialog print(nullptr);
  print.SetMinPage(1);
  print.SetMaxPage(2);
  print.SetOptions(TPrintDialogOptions() << poPageNums << poWarning);
  TPrinterSetupDialog setup(nullptr);
  {
    // The script answers in place of a user: its return value is the modal result, and Text
    // carries the printer's name both in and out.
    TModalScript script([](Vcl::TModalRequest& request) {
      request.Text = "B";
      return mrCancel;
    });
    EXPECT_FALSE(print.Execute());
    EXPECT_FALSE(setup.Execute());
    // Both answers named B, but a name given with mrCancel is dropped and the selection stays on
    // A.
    EXPECT_EQ(Printer()->GetPrinterIndex(), 0);
    // This must stop the test on failure, as the lines below index into the list.
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].Kind, Vcl::TModalRequest::mkPrint);
    EXPECT_EQ(script.seen[0].Source, &print);
    EXPECT_EQ(script.seen[0].Text, AnsiString("A"));
    EXPECT_EQ(script.seen[1].Kind, Vcl::TModalRequest::mkPrinterSetup);
  }
  {
    TModalScript script([](Vcl::TModalRequest& request) {
      request.Text = "B";
      return mrOk;
    });
    EXPECT_TRUE(print.Execute());
    // With mrOk the name is looked up in the list, and B becomes index 1.
    EXPECT_EQ(Printer()->GetPrinterIndex(), 1);
    EXPECT_TRUE(Printer()->ExecuteDialog(Printers::pdPageSetup, nullptr, nullptr));
    EXPECT_EQ(script.seen.back().Kind, Vcl::TModalRequest::mkPageSetup);
  }
  {
    TModalScript script([](Vcl::TModalRequest& request) {
      request.Text = "nobody";
      return mrOk;
    });
    // An accepted name that belongs to no printer comes out of Execute as an exception.
    EXPECT_THROW(setup.Execute(), EPrinter);
  }
}

// The preview runs the job into its pages: the hook hears how many; mrOk
// prints them by running the job again on the printer. A job that throws
// ends the preview, is thrown on, and leaves the printer idle.
TEST(Printer, PreviewShowsTheJobsPagesAndPrintsThemOnRequest) {
  const testsupport::TempFolder folder;
  const std::string file = folder / "preview.pdf";
  TPrinterDoublesScope scope({PdfPrinter("PDF", file)});
  TPrinter* printer = Printer();
  int runs = 0;
  // One job serves both preview and print, since it draws through the same printer object each
  // time. It makes two pages, and runs counts how often it was called.
  const auto job = [&] {
    ++runs;
    printer->BeginDoc();
    printer->GetCanvas()->Rectangle(0, 0, 100, 100);
    printer->NewPage();
    printer->GetCanvas()->TextOut(0, 0, "二");
    printer->EndDoc();
  };
  std::vector<int> pages;
  // The hook holds this by reference, so changing it later changes the answer to the next preview.
  int answer = mrCancel;
  TModalScript script([&](Vcl::TModalRequest& request) {
    EXPECT_EQ(Vcl::TModalRequest::mkPrintPreview, request.Kind);
    EXPECT_EQ("PDF", std::string(request.Text.c_str()));
    pages.push_back(request.Pages);
    return answer;
  });
  EXPECT_FALSE(printer->ExecutePreview(nullptr, nullptr, job));
  // A cancelled preview runs the job once, for its pages, and writes nothing to the printer's
  // file.
  EXPECT_EQ(1, runs);
  EXPECT_FALSE(std::filesystem::exists(file));
  answer = mrOk;
  EXPECT_TRUE(printer->ExecutePreview(nullptr, nullptr, job));
  // One run for the cancelled preview and two for this one, first for the pages and then for the
  // print. The hook is asked once per preview, hence two entries of 2 pages.
  EXPECT_EQ(3, runs);
  EXPECT_EQ((std::vector<int>{2, 2}), pages);
  EXPECT_EQ(testsupport::PdfPageSizes(file), (Pages{kA4Portrait, kA4Portrait}));

  // Removed so that the checks below can tell whether a failing job leaves a file.
  std::filesystem::remove(file);
  const auto failing = [&] {
    // The job throws without reaching EndDoc, so it is ExecutePreview that has to close it.
    printer->BeginDoc();
    throw std::runtime_error("描画失敗");
  };
  EXPECT_THROW(printer->ExecutePreview(nullptr, nullptr, failing), std::runtime_error);
  EXPECT_FALSE(printer->GetPrinting());
  // Still two entries: the job failed before there was anything to show, so the hook was not
  // asked.
  EXPECT_EQ(2u, pages.size());
  EXPECT_FALSE(std::filesystem::exists(file));

  // Shown whole, then failing half-way through the print it was asked for.
  int run = 0;
  // The answer is still mrOk. Run 1 completes and is shown; run 2, the print, throws with a page
  // already drawn.
  const auto failingPrint = [&] {
    printer->BeginDoc();
    printer->GetCanvas()->Rectangle(0, 0, 100, 100);
    if (++run == 2) throw std::runtime_error("印刷失敗");
    printer->EndDoc();
  };
  EXPECT_THROW(printer->ExecutePreview(nullptr, nullptr, failingPrint), std::runtime_error);
  EXPECT_FALSE(printer->GetPrinting());
  // The third entry proves that the preview was shown before the print failed.
  EXPECT_EQ(3u, pages.size());
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Without any printer the preview still shows the pages, as a PDF file's.
TEST(Printer, PreviewWithoutAnyPrinter) {
  TPrinterDoublesScope scope;
  std::vector<int> pages;
  TModalScript script([&](Vcl::TModalRequest& request) {
    pages.push_back(request.Pages);
    return static_cast<int>(mrCancel);
  });
  TPrinter* printer = Printer();
  printer->ExecutePreview(nullptr, nullptr, [&] {
    printer->BeginDoc();
    printer->GetCanvas()->Rectangle(0, 0, 100, 100);
    printer->EndDoc();
  });
  EXPECT_EQ(std::vector<int>{1}, pages);
  // BeginDoc worked inside the preview, which needs no printer; after it the same call throws
  // again.
  EXPECT_THROW(printer->BeginDoc(), EPrinter);
}

TEST(Printer, ThePrintDialogWarnsWhenNoPrinterIsInstalled) {
  TPrinterDoublesScope scope;
  TModalScript script([](Vcl::TModalRequest&) { return mrOk; });
  TPrintDialog print(nullptr);
  print.SetOptions(TPrintDialogOptions() << poWarning);
  // The script answers mrOk, but to the warning and not to a print dialog, so Execute still
  // returns false.
  EXPECT_FALSE(print.Execute());
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].Kind, Vcl::TModalRequest::mkMessage);
}

TEST(Application, MainWindowHooksHearOfActivationInOrderUntilOneHandlesIt) {
  std::vector<std::string> heard;
  const int first = Application->HookMainWindow([&](TMessage& message) {
    // WParam is 1 when the application becomes active, which gives the "first 1" expected below.
    heard.push_back("first " + std::to_string(message.WParam));
    return false;
  });
  const int second = Application->HookMainWindow([&](TMessage& message) {
    heard.push_back(message.Msg == WM_ACTIVATEAPP ? "second" : "?");
    // Returning true marks the message as handled and ends the round, so the third hook hears
    // nothing while this one is in place.
    return true;
  });
  const int third = Application->HookMainWindow([&](TMessage&) {
    heard.push_back("third");
    return false;
  });
  testsupport::ActivateApplication();
  Application->UnhookMainWindow(second);
  testsupport::ActivateApplication();
  // The hooks refer to a local list, so they must be gone before the test returns. The activation
  // after the last removal adds no entry.
  Application->UnhookMainWindow(first);
  Application->UnhookMainWindow(third);
  testsupport::ActivateApplication();
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second", "first 1", "third"}));
}

}  // namespace
