// The printer object's selection, settings copy, capabilities and its look
// for changed printers and ports when the program becomes active, on
// made-up printers.
#include <gtest/gtest.h>

#include <vector>

#include "VqPrinterTestSupport.h"

namespace {

using namespace zel::vp;
using testsupport::PdfPrinter;
using testsupport::TDoublePrinter;
using testsupport::TPrinterDoublesScope;
using vqtest::Raised;

// The attribute is assigned, not added, so being hidden is the only attribute the entry has.
TDoublePrinter Hidden(const AnsiString& name) {
  TDoublePrinter printer = PdfPrinter(name);
  printer.Entry.Attributes = Printers::PRINTER_ATTRIBUTE_HIDDEN;
  return printer;
}

std::vector<std::string> Names(Classes::TStrings* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->GetCount(); ++i) names.emplace_back(list->GetStrings(i).c_str());
  return names;
}

// Having no printers at all and having only hidden ones must look the same to callers: both give
// the same exception and text from all five calls.
TEST(VqPrinterSelection, WithoutAVisiblePrinterEverythingSaysSo) {
  for (const std::vector<TDoublePrinter>& printers :
       {std::vector<TDoublePrinter>{}, std::vector<TDoublePrinter>{Hidden("X"), Hidden("Y")}}) {
    // The scope is made anew for each list, and the printer object is fetched only after it, so no
    // state is carried from one case to the next.
    TPrinterDoublesScope scope(printers);
    TVqPrinter& printer = *VqPrinter();
    const std::string noPrinter = "TVqPrinter::CheckNoPrinter: No Printer";
    for (const vqtest::Call& call :
         std::vector<vqtest::Call>{[&] { printer.GetIndex(); }, [&] { printer.SetIndex(0); },
                                   [&] { printer.GetPrinterNames(); }, [&] { printer.GetPrintCaps(); },
                                   [&] { printer.CheckNoPrinter(); }})
      EXPECT_EQ(Raised<EVqPrinterNoPrinter>(call), noPrinter) << printers.size();
    // The ports need no printer.
    EXPECT_NO_THROW(printer.GetPortNames());
  }
}

TEST(VqPrinterSelection, HiddenPrintersAreSkippedEverywhere) {
  TPrinterDoublesScope scope({PdfPrinter("A"), Hidden("B"), PdfPrinter("C")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(Names(printer.GetPrinterNames()), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(printer.GetIndex(), 0);
  printer.SetIndex(1);
  // Visible indexes skip hidden entries: "C" is 1 for the printer object but 2 for the layer,
  // where "B" takes up 1.
  EXPECT_EQ(Printers::Printer()->GetPrinterIndex(), 2);
  EXPECT_EQ(printer.GetIndex(), 1);
  // The layer pointed at the hidden printer by somebody else.
  Printers::Printer()->SetPrinterIndex(1);
  // The layer now stands on "B", which has no visible index. GetIndex raises instead of returning
  // a neighbour's number, so callers must expect it to throw.
  EXPECT_EQ(Raised<EVqPrinterIllegalIndex>([&] { printer.GetIndex(); }),
            "TVqPrinter.GetIndex: Printers.PrinterIndex is Illegal");
}

TEST(VqPrinterSelection, IndexesOutsideTheVisiblePrintersAreRefused) {
  TPrinterDoublesScope scope({PdfPrinter("A"), PdfPrinter("B"), Hidden("H")});
  // The default is changed on the doubles after the scope was built, so Renew has to run before
  // the printer object is fetched.
  scope.Doubles().Default = 1;
  scope.Renew();
  TVqPrinter& printer = *VqPrinter();
  // Index 0 is chosen first so that the 1 read afterwards can only come from -1, which selects the
  // default printer "B".
  printer.SetIndex(0);
  printer.SetIndex(-1);
  EXPECT_EQ(printer.GetIndex(), 1);
  // Three printers are installed but two are visible. Index 2 is therefore refused although the
  // layer has an entry there, and -2 shows that -1 is the only negative value taken.
  for (int bad : {-2, 2, 3})
    EXPECT_EQ(Raised<EVqPrinterRangeError>([&] { printer.SetIndex(bad); }), "TVqPrinter.SetIndex: Index is out of Range")
        << bad;
  // The refused calls left the earlier selection as it was.
  EXPECT_EQ(printer.GetIndex(), 1);
}

// The layer's printer is matched by name, and the first match wins, so layer index 1 is reported
// as 0 when both entries share a name.
TEST(VqPrinterSelection, ThePrinterOfOneNameIsItsFirst) {
  TPrinterDoublesScope scope({PdfPrinter("Same"), PdfPrinter("Same")});
  Printers::Printer()->SetPrinterIndex(1);
  EXPECT_EQ(VqPrinter()->GetIndex(), 0);
}

TEST(VqPrinterSelection, TheSettingsCopyLivesUntilAppliedDiscardedOrAnotherPrinterIsChosen) {
  TPrinterDoublesScope scope({PdfPrinter("A"), PdfPrinter("B")});
  TVqPrinter& printer = *VqPrinter();
  printer.SetCopies(3);
  // Choosing the printer that is already chosen must not throw away pending edits.
  printer.SetIndex(printer.GetIndex());
  EXPECT_EQ(printer.GetCopies(), 3);
  // Until ApplySettings runs, the edit lives in the copy alone and the layer still has 1.
  EXPECT_EQ(vqtest::PrinterMode().dmCopies, 1);
  printer.ApplySettings();
  EXPECT_EQ(vqtest::PrinterMode().dmCopies, 3);
  EXPECT_EQ(printer.GetCopies(), 3);

  printer.SetCopies(4);
  printer.DiscardModification();
  // Discarding goes back to the settings last applied, which are 3 copies, and not to the 1 the
  // printer started with.
  EXPECT_EQ(printer.GetCopies(), 3);

  printer.SetCopies(5);
  // Moving to "B" drops the pending 5 without writing it anywhere: both the new copy and the
  // layer's mode for "B" show 1.
  printer.SetIndex(1);
  EXPECT_EQ(printer.GetCopies(), 1);
  EXPECT_EQ(vqtest::PrinterMode().dmCopies, 1);

  // The port is handed to the layer by ApplySettings in the same way as the other settings.
  printer.SetPortA("/tmp/elsewhere.pdf");
  printer.ApplySettings();
  AnsiString device, driver, port;
  Printers::TDeviceMode mode;
  Printers::Printer()->GetPrinter(device, driver, port, mode);
  EXPECT_EQ(std::string(port.c_str()), "/tmp/elsewhere.pdf");
  EXPECT_EQ(std::string(printer.GetPort().c_str()), "/tmp/elsewhere.pdf");
}

TEST(VqPrinterSelection, AnUnchangedCopyIsNotWrittenBack) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  TVqPrinter& printer = *VqPrinter();
  // The lists are loaded now, so any later rise in DescribeCalls means they were read a second
  // time.
  printer.GetAvailInfos();
  // Setting the value that is already there must not mark the copy as modified, or ApplySettings
  // below would write it back.
  printer.SetCopies(printer.GetCopies());
  // Somebody changes the printer behind the copy's back.
  Printers::TDeviceMode behind = vqtest::PrinterMode();
  behind.dmCopies = 5;
  AnsiString device, driver, port;
  Printers::TDeviceMode ignored;
  Printers::Printer()->GetPrinter(device, driver, port, ignored);
  Printers::Printer()->SetPrinter(device, driver, port, &behind);
  // The count is taken after the outside change, so describing done by SetPrinter itself is not
  // blamed on ApplySettings.
  const int described = scope.Doubles().DescribeCalls;
  printer.ApplySettings();
  // Writing the copy back would have put 1 here and lost the outside change. The copy and the
  // layer now differ, 1 against 5, and stay so.
  EXPECT_EQ(vqtest::PrinterMode().dmCopies, 5);
  // The copy and the lists stay: nothing is read again.
  EXPECT_EQ(printer.GetCopies(), 1);
  printer.GetAvailInfos();
  EXPECT_EQ(scope.Doubles().DescribeCalls, described);
}

TEST(VqPrinterSelection, CapabilityListsAreReadOncePerPrinter) {
  TDoublePrinter bare = PdfPrinter("Bare");
  // With empty capabilities no list is available, which GetAvailInfos reports as 0 further down.
  bare.Description.Capabilities = {};
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full"), bare});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetAvailInfos(), viPaperSizes | viBins | viResolutions | viMaxCopies);
  const int described = scope.Doubles().DescribeCalls;
  printer.GetNumPaperSizes();
  printer.GetNumBins();
  printer.GetNumQualities();
  // The three counts are answered from the lists GetAvailInfos had loaded, so the printer is not
  // described again.
  EXPECT_EQ(scope.Doubles().DescribeCalls, described);
  printer.ForceUpdate();
  // ForceUpdate reads again at once, without waiting for the next question.
  EXPECT_GT(scope.Doubles().DescribeCalls, described);

  printer.SetIndex(1);
  EXPECT_EQ(printer.GetAvailInfos(), 0);
  // A missing list is an error and not a count of 0, so callers should look at GetAvailInfos
  // before asking.
  EXPECT_EQ(Raised<EVqPrinterNoInfo>([&] { printer.GetNumPaperSizes(); }),
            "TVqPrinter.GetNumPaperSizes: No Papersize Info Available");
}

TEST(VqPrinterSelection, TheCapabilitySetFollowsTheCopy) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  TVqPrinter& printer = *VqPrinter();
  TVqPrintCaps caps = printer.GetPrintCaps();
  for (TVqPrintCap cap : {pcOrientation, pcPaperSize, pcPaperLength, pcPaperWidth, pcCopies, pcPrintQuality,
                          pcYResolution, pcCollate})
    EXPECT_TRUE(caps.Contains(cap)) << cap;
  for (TVqPrintCap cap : {pcScale, pcDefaultSource, pcColor, pcDuplex, pcTTOption, pcDitherType})
    EXPECT_FALSE(caps.Contains(cap)) << cap;
  // Picking a numbered paper removes the free length and width from the set. No ApplySettings is
  // needed, because the set is worked out from the pending copy.
  printer.SetPaperSizeNumber(11);
  caps = printer.GetPrintCaps();
  EXPECT_FALSE(caps.Contains(pcPaperLength));
  EXPECT_FALSE(caps.Contains(pcPaperWidth));
  EXPECT_TRUE(caps.Contains(pcPaperSize));
  // A value that is not in the set is refused like any unsupported one, and the second argument
  // becomes the exception's text unchanged.
  EXPECT_EQ(Raised<EVqPrinterNotSupported>([&] { printer.CheckSupport(static_cast<TVqPrintCap>(17), "beyond"); }),
            "beyond");
  // Discarding the paper choice brings back the width that it had removed.
  printer.DiscardModification();
  EXPECT_TRUE(printer.GetPrintCaps().Contains(pcPaperWidth));
}

TEST(VqPrinterSelection, PortsAreListedOnceIgnoringCase) {
  TPrinterDoublesScope scope({PdfPrinter("A")});
  scope.Doubles().Ports = {"lp", "/tmp/a.pdf", "LP", "lp", "office"};
  // The first spelling of a port is kept along with its place: "LP" and the second "lp" fall away
  // against the first "lp", leaving three of five.
  EXPECT_EQ(Names(VqPrinter()->GetPortNames()), (std::vector<std::string>{"lp", "/tmp/a.pdf", "office"}));
}

TEST(VqPrinterSelection, ActivationTellsOfChangedPrintersAndPorts) {
  TPrinterDoublesScope scope({PdfPrinter("A"), PdfPrinter("B")});
  TVqPrinter& printer = *VqPrinter();
  int changes = 0;
  printer.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &printer);
    ++changes;
  };
  // The port list is read and an edit is left pending before the first activation, which finds
  // nothing different and so stays silent.
  printer.GetPortNames();
  printer.SetCopies(2);
  testsupport::ActivateApplication();
  EXPECT_EQ(changes, 0);
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(changes, 0);

  scope.Doubles().Ports.push_back("/tmp/new.pdf");
  testsupport::ActivateApplication();
  EXPECT_EQ(changes, 1);
  // A new port is announced but leaves the pending edit of 2 copies in place.
  EXPECT_EQ(printer.GetCopies(), 2);

  scope.Doubles().Printers.push_back(PdfPrinter("C"));
  testsupport::ActivateApplication();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Names(printer.GetPrinterNames()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Printers::Printer()->GetPrinters()->GetCount(), 3);
  // A change in the printers goes further than one in the ports: the layer's list is renewed as
  // well, and the pending 2 copies are lost, giving 1 again.
  EXPECT_EQ(printer.GetCopies(), 1);

  // Hiding "C" counts as a change although the entry is still installed, because the visible list
  // shrinks from three names to two.
  scope.Doubles().Printers[2].Entry.Attributes = Printers::PRINTER_ATTRIBUTE_HIDDEN;
  testsupport::ActivateApplication();
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Names(printer.GetPrinterNames()), (std::vector<std::string>{"A", "B"}));
  // The handler holds a reference to the local counter, so it is removed before the test returns.
  // A later activation would otherwise write to a variable that is gone.
  printer.OnChange = nullptr;
}

}  // namespace
