// The print dialogs that make the printer object forget what it had read,
// and the log settings forwarded to the base library.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/log/FileLogger.h"
#include "dialogs/ModalHook.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempFolder.h"
#include "ui/docking/FileLoggerSettings.h"
#include "ui/docking/VqPrintDialogs.h"
#include "VqPrinterTestSupport.h"

namespace {

using namespace zel::vp;
using testsupport::PdfPrinter;
using testsupport::TDoublePrinter;
using testsupport::TPrinterDoublesScope;

// The user picks `choice` (a printer name; empty keeps the current one)
// and confirms or cancels.
struct TUser : testsupport::TModalScript {
  // The script answers each dialog by running this callback, which holds the pointer and not a
  // copy of the text, so `choice` must live as long as the object. String literals do.
  TUser(const char* choice, int answer)
      : TModalScript([choice, answer](Vcl::TModalRequest& request) {
          // The name is written even when the answer is mrCancel, so a cancelled dialog still
          // carries a new choice that its caller has to ignore.
          if (*choice) request.Text = choice;
          return answer;
        }) {}
  // Comparing the whole list with a single kind checks both which dialog came up and that it came
  // up once.
  std::vector<Vcl::TModalRequest::TKind> Kinds() const {
    std::vector<Vcl::TModalRequest::TKind> kinds;
    for (const Vcl::TModalRequest& request : seen) kinds.push_back(request.Kind);
    return kinds;
  }
};

// The shorter paper list tells the printers apart: a count of 4 means the plain one was read, 2
// means this one.
TDoublePrinter Smaller(const AnsiString& name) {
  TDoublePrinter printer = PdfPrinter(name);
  printer.Description.Capabilities.Papers.resize(2);
  return printer;
}

TEST(VqPrintDialogs, AConfirmedDialogMakesThePrinterObjectReadTheChosenPrinter) {
  TPrinterDoublesScope scope({PdfPrinter("A"), Smaller("B")});
  TVqPrinter& printer = *VqPrinter();
  TVqPrintDialog print(nullptr);
  print.SetMinPage(1);
  print.SetMaxPage(2);
  print.SetOptions(TPrintDialogOptions() << poPageNums << poWarning);
  // Asking for the count here loads the lists of "A" before the dialog runs, so the 2 expected
  // later has to come from a new reading.
  EXPECT_EQ(printer.GetNumPaperSizes(), 4);
  // Three copies are set in the printer object's settings copy only, as a mark that shows whether
  // that copy survives each dialog.
  printer.SetCopies(3);
  {
    // Each script has its own block, so this one is destroyed before the next is set up.
    TUser user("B", mrCancel);
    EXPECT_FALSE(print.Execute());
    EXPECT_EQ(printer.GetIndex(), 0);
    EXPECT_EQ(printer.GetCopies(), 3);
  }
  {
    TUser user("B", mrOk);
    EXPECT_TRUE(print.Execute(nullptr));
    EXPECT_EQ(user.Kinds(), std::vector<Vcl::TModalRequest::TKind>{Vcl::TModalRequest::mkPrint});
  }
  // Index 1 is "B". The copy count is back at 1 because the edited settings of "A" went away with
  // the reading of the new printer.
  EXPECT_EQ(printer.GetIndex(), 1);
  EXPECT_EQ(printer.GetNumPaperSizes(), 2);
  EXPECT_EQ(printer.GetCopies(), 1);
}

// The empty choice keeps the same printer, so the loss of the three copies comes from the
// confirmation itself and not from a change of printer.
TEST(VqPrintDialogs, TheSetupDialogDropsTheCopyOnlyWhenConfirmed) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  TVqPrinter& printer = *VqPrinter();
  TVqPrinterSetupDialog setup(nullptr);
  printer.SetCopies(3);
  {
    TUser user("", mrCancel);
    EXPECT_FALSE(setup.Execute());
  }
  EXPECT_EQ(printer.GetCopies(), 3);
  {
    TUser user("", mrOk);
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(user.Kinds(), std::vector<Vcl::TModalRequest::TKind>{Vcl::TModalRequest::mkPrinterSetup});
  }
  EXPECT_EQ(printer.GetCopies(), 1);
}

// The scope is built with no printers, so confirming leaves nothing to read and the exception
// travels out of Execute to the caller.
TEST(VqPrintDialogs, AConfirmedDialogWithoutAPrinterLeftRaises) {
  TPrinterDoublesScope scope;
  TUser user("", mrOk);
  TVqPrinterSetupDialog setup(nullptr);
  EXPECT_THROW(setup.Execute(), EVqPrinterNoPrinter);
}

// This dialog is opened through the printer object itself, and ShowDlg returns true only for mrOk.
// The edited copy count stays at 3 after either answer.
TEST(VqPrintDialogs, ThePageSetupDialogLeavesTheCopyAlone) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  TVqPrinter& printer = *VqPrinter();
  printer.SetCopies(3);
  for (int answer : {mrCancel, mrOk}) {
    TUser user("", answer);
    EXPECT_EQ(printer.ShowDlg(nullptr), answer == mrOk);
    EXPECT_EQ(user.Kinds(), std::vector<Vcl::TModalRequest::TKind>{Vcl::TModalRequest::mkPageSetup});
    EXPECT_EQ(printer.GetCopies(), 3);
  }
}

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// in the caller.
std::string Contents(const std::string& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(FileLoggerSettings, ValuesReachTheProcessLog) {
  const testsupport::TempFolder folder;
  const std::string log = folder / "main.log";
  EXPECT_TRUE(TUML::FileLogger::SetLogFileName(log.c_str()));
  EXPECT_TRUE(TUML::FileLogger::SetGenerationNumber(2));
  TUML::FileLogger::SetLogFileSize(0);  // rotates after every line
  FileLogger_PutLine("one");
  FileLogger_PutLine("two");
  // With two generations kept, "one" is first moved to .1, then pushed on to .2 when "two" is
  // rotated into .1.
  EXPECT_NE(Contents(log + ".2").find("one"), std::string::npos);
  EXPECT_NE(Contents(log + ".1").find("two"), std::string::npos);
  TUML::FileLogger::SetIsAutoFuncNameLogger(true);
  EXPECT_TRUE(FileLogger_IsAutoFuncNameLogger);
  TUML::FileLogger::SetIsAutoFuncNameLogger(false);
  EXPECT_FALSE(FileLogger_IsAutoFuncNameLogger);
  // The logger's settings are static and outlast this test, so rotation after every line is
  // switched off again. The file name is dropped below while the temporary folder still exists.
  TUML::FileLogger::SetLogFileSize(1024);
  TUML::FileLogger::SetGenerationNumber(1);
  // No file: the log goes to standard error.
  EXPECT_TRUE(TUML::FileLogger::SetLogFileName(nullptr));
}

}  // namespace
