// The printer object's settings accessors and page measurements on made-up
// printers: every message of a failed check, each read and write on the
// settings copy, and the sheet's measurements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VqPrinterTestSupport.h"

namespace {

using namespace zel::vp;
using testsupport::PdfPrinter;
using testsupport::TDoublePrinter;
using testsupport::TPrinterDoublesScope;
using vqtest::Call;
using vqtest::Raised;

struct TCase {
  std::string message;
  Call call;
};

// Every accessor, each with the message a printer lacking its capability
// gets.
std::vector<TCase> NotSupportedCases(TVqPrinter& p) {
  // Each lambda captures the printer object that p refers to, so the table stays usable after this
  // function returns, for as long as that object lives. The texts are compared whole, odd
  // spellings included, and some name another method than the one called: HasBinNumber reports
  // SetBin, and GetPaperSizeNumbers reports GetPaperSizeNumber. GetScale and GetUserPaperExtent
  // are left out because they answer a missing capability in their own ways, checked by the first
  // test.
  return {
      {"TVqPrinter.GetPaperSizeNumber: PaperSize is not Supported", [&] { p.GetPaperSizeNumber(); }},
      {"TVqPrinter.SetPaperSizeNumber: PaperSize is not Supported", [&] { p.SetPaperSizeNumber(9); }},
      {"TVqPrinter.HasPaperNumber: PaperSize is not Supported", [&] { p.HasPaperSizeNumber(9); }},
      {"TVqPrinter.GetNumPaperSize: PaperSize is not Supported", [&] { p.GetNumPaperSizes(); }},
      {"TVqPrinter.GetPaperSizeNumber: PaperSize is not Supported", [&] { p.GetPaperSizeNumbers(0); }},
      {"TVqPrinter.GetPaperSizeNames: PaperSize is not Supported", [&] { p.GetPaperSizeNames(); }},
      {"TVqPrinter.GetPaperSizeIndex: PaperSize is not Supported", [&] { p.GetPaperSizeIndex(); }},
      {"TVqPrinter.SetPaperSizeIndex: PaperSize is not Supported", [&] { p.SetPaperSizeIndex(0); }},
      {"TVqPrinter.GetBinNumber: Bin is not Supported", [&] { p.GetBinNumber(); }},
      {"TVqPrinter.SetBinNumber: Bin is not Supported", [&] { p.SetBinNumber(1); }},
      {"TVqPrinter.SetBin: Bin is not Supported", [&] { p.HasBinNumber(1); }},
      {"TVqPrinter.GetNumBins: Bin is not Supported", [&] { p.GetNumBins(); }},
      {"TVqPrinter.GetBunNumbers: Bin is not Supported", [&] { p.GetBinNumbers(0); }},
      {"TVqPrinter.GetBinNames: Bin is not Supported", [&] { p.GetBinNames(); }},
      {"TVqPrinter.GetBinIndex: Bin is not Supported", [&] { p.GetBinIndex(); }},
      {"TVqPrinter.SetBinIndex: Bin is not Supported", [&] { p.SetBinIndex(0); }},
      {"TVqPrinter.GetOrientation: Orientation is not Supported", [&] { p.GetOrientation(); }},
      {"TVqPrinter.SetOrientation: Orientation is not Supported", [&] { p.SetOrientation(vpLandscape); }},
      {"TVqPrinter.SetpaperExtent: PaperSize is not Supported", [&] { p.SetUserPaperExtent(TSize(1000, 1000)); }},
      {"TVqPrinter.GetMaxCopies: Copies is not Supported", [&] { p.GetMaxCopies(); }},
      {"TVqPrinter.GetCopies: Copies not Supported", [&] { p.GetCopies(); }},
      {"TVqPrinter.SetCopies: Copies not Supported", [&] { p.SetCopies(2); }},
      {"TVqPrinter.GetCollate: Collate is not Supported", [&] { p.GetCollate(); }},
      {"TVqPrinter.SetCollate: Collate is not Supported", [&] { p.SetCollate(true); }},
      {"TVqPrinter.GetColor: Color is not Supported", [&] { p.GetColor(); }},
      {"TVqPrinter.SetColor: Color is not Supported", [&] { p.SetColor(true); }},
      {"TVqPrinter.GetDuplex: Duplex is not Supported", [&] { p.GetDuplex(); }},
      {"TVqPrinter.SetDuplex: Duplex is not Supported", [&] { p.SetDuplex(vdVertical); }},
      {"TVqPrinter.SetScale: Scale is not Supported", [&] { p.SetScale(50); }},
      {"TVqPrinter.GetQuality: PrintQuality is not Supported", [&] { p.GetQuality(); }},
      {"TVqPrinter.SetQuality: PrintQuality is not Supported", [&] { p.SetQuality(TSize(300, 300)); }},
      {"TVqPrinter.GetNumQualities: PrintQuality is not Supported", [&] { p.GetNumQualities(); }},
      {"TVqPrinter.GetQualities: PrintQuality is not Supported", [&] { p.GetQualities(0); }},
  };
}

// Every list accessor, with the message a printer that gives no list gets.
std::vector<TCase> NoInfoCases(TVqPrinter& p) {
  // A missing setting and a missing list are separate refusals, so the same call can have a text
  // in both tables. HasBinNumber(1) reports SetBin when the bin setting is missing, and
  // HasBinNumber when only the list is. GetMaxCopies stands among the list accessors since its
  // limit comes from the same capabilities.
  return {
      {"TVqPrinter.HasPapserSizeNumber: No PaperSize Info Available", [&] { p.HasPaperSizeNumber(9); }},
      {"TVqPrinter.GetNumPaperSizes: No Papersize Info Available", [&] { p.GetNumPaperSizes(); }},
      {"TVqPrinter.GetNumPaperSizeNumbers: No Papersize Info Available", [&] { p.GetPaperSizeNumbers(0); }},
      {"TVqPrinter.GetPaperSizeNames: No Papersize Info Available", [&] { p.GetPaperSizeNames(); }},
      {"TVqPrinter.GetPaperSizeIndex: No Papersize Info Available", [&] { p.GetPaperSizeIndex(); }},
      {"TVqPrinter.SetPaperSizeIndex: No Papersize Info Available", [&] { p.SetPaperSizeIndex(0); }},
      {"TVqPrinter.HasBinNumber: No Bin Info Available", [&] { p.HasBinNumber(1); }},
      {"TVqPrinter.GetNumBins: No Bin Info Available", [&] { p.GetNumBins(); }},
      {"TVqPrinter.GetBinNumbers: No Bin Info Available", [&] { p.GetBinNumbers(0); }},
      {"TVqPrinter.GetBinNames: No Bin Info Available", [&] { p.GetBinNames(); }},
      {"TVqPrinter.GetBinIndex: No Bin Info Available", [&] { p.GetBinIndex(); }},
      {"TVqPrinter.SetBinIndex: No Bin Info Available", [&] { p.SetBinIndex(0); }},
      {"TVqPrinter.GetMaxCopies: No MaxCopies Info Available", [&] { p.GetMaxCopies(); }},
      {"TVqPrinter.GetNumQualities: No Quality Info Available", [&] { p.GetNumQualities(); }},
      {"TVqPrinter.GetQualities: No Quality Info Available", [&] { p.GetQualities(0); }},
  };
}

// dmFields is the bit set that tells which settings a driver supports. Replacing it leaves the
// lists and the copy limit of FullPrinter in place, so a refusal with fields 0 comes from the
// missing bits and not from a missing list.
TDoublePrinter WithFields(const AnsiString& name, std::uint32_t fields) {
  TDoublePrinter printer = vqtest::FullPrinter(name);
  printer.Description.Defaults.dmFields = fields;
  return printer;
}

TEST(VqPrinterSettings, APrinterWithoutACapabilityRefusesItsAccessors) {
  TPrinterDoublesScope scope({WithFields("Bare", 0)});
  TVqPrinter& printer = *VqPrinter();
  for (const TCase& c : NotSupportedCases(printer))
    EXPECT_EQ(Raised<EVqPrinterNotSupported>(c.call), c.message);
  // Without the scale bit the getter answers 100 percent instead of refusing, while SetScale in
  // the table does refuse.
  EXPECT_EQ(printer.GetScale(), 100);
  EXPECT_EQ(Raised<EVqPrinterNoUserPaperExtent>([&] { printer.GetUserPaperExtent(); }),
            "TVqPrinter.GetUserpaperExtent: Cannot Get User paper Extent");
}

TEST(VqPrinterSettings, APrinterThatGivesNoListsRefusesTheListAccessors) {
  TDoublePrinter listless = vqtest::FullPrinter("Listless");
  // Empty capabilities take away the lists and the copy limit but leave dmFields full, so each
  // call gets past the capability check and fails for want of its list.
  listless.Description.Capabilities = {};
  TPrinterDoublesScope scope({listless});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetAvailInfos(), 0);
  for (const TCase& c : NoInfoCases(printer)) EXPECT_EQ(Raised<EVqPrinterNoInfo>(c.call), c.message);
  // What needs no list still works.
  EXPECT_EQ(printer.GetPaperSizeNumber(), 9);
  // 7 is the dmDefaultSource that FullPrinter stores. The current number is read from the
  // settings, so it is known even when no bin list can name it.
  EXPECT_EQ(printer.GetBinNumber(), 7);
}

// Runs both tables plus accessors that neither table holds, and expects one class and one text
// from all of them: the missing printer is reported whatever else the call would have complained
// about. The texts stored in the tables serve only as labels for a failed check here.
void ExpectNoPrinterEverywhere(TVqPrinter& printer) {
  std::vector<TCase> cases = NotSupportedCases(printer);
  for (const TCase& c : NoInfoCases(printer)) cases.push_back(c);
  for (const Call& call : std::vector<Call>{
           [&] { printer.GetScale(); }, [&] { printer.GetPort(); }, [&] { printer.SetPortA("lp"); },
           [&] { printer.GetUserPaperExtent(); }, [&] { printer.GetPageExtent(); }, [&] { printer.GetMMPageExtent(); },
           [&] { printer.GetDPI(); }, [&] { printer.GetPaperExtent(); }, [&] { printer.GetMMPaperExtent(); },
           [&] { printer.GetOffset(); }, [&] { printer.GetColorBitCount(); }, [&] { printer.GetAvailInfos(); },
           [&] { printer.ForceUpdate(); }, [&] { printer.SetPrintingOrientation(vpLandscape); },
           [&] { printer.SetPrintingPageSize(9); }})
    cases.push_back({"", call});
  for (const TCase& c : cases)
    EXPECT_EQ(Raised<EVqPrinterNoPrinter>(c.call), "TVqPrinter::CheckNoPrinter: No Printer") << c.message;
}

TEST(VqPrinterSettings, WithoutAPrinterEveryAccessorSaysSo) {
  TPrinterDoublesScope scope;
  ExpectNoPrinterEverywhere(*VqPrinter());
}

// The system's own list: empty on a machine without print queues (no
// print server is needed to find that out).
TEST(VqPrinterSettings, OnAMachineWithoutPrintQueuesTheRealListIsEmpty) {
  if (!Printers::GetPrinterSource().EnumPrinters().empty()) GTEST_SKIP() << "this machine has print queues";
  // SetPrinter hands back the printer object used so far, which the caller then has to free. With
  // none set, the next call of Printers::Printer() makes a new one, so the list is read afresh and
  // not taken over from an earlier test. Deleting null does nothing, so this also works when no
  // printer object exists yet.
  delete Printers::SetPrinter(nullptr);
  testsupport::ActivateApplication();
  EXPECT_EQ(Printers::Printer()->GetPrinters()->GetCount(), 0);
  ExpectNoPrinterEverywhere(*VqPrinter());
}

TEST(VqPrinterSettings, PositionsAndNumbersOutsideTheListsAreRefused) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  const int papers = printer.GetNumPaperSizes();
  const int bins = printer.GetNumBins();
  const int qualities = printer.GetNumQualities();
  // Duplicates count. FullPrinter appends a second entry for paper 9 to the four papers it starts
  // from, which makes 5, and its four bins count as 4 although two of them share number 7.
  EXPECT_EQ(papers, 5);
  EXPECT_EQ(bins, 4);
  EXPECT_EQ(qualities, 2);
  // Valid positions run from 0 to papers - 1, so with 5 papers the loop tries -1 and 5, the
  // nearest values outside on either side.
  for (int bad : {-1, papers}) {
    EXPECT_EQ(Raised<EVqPrinterRangeError>([&] { printer.GetPaperSizeNumbers(bad); }),
              "TVqPrinter.GetPaperNumbers: Index is our of range");
    EXPECT_EQ(Raised<EVqPrinterPaperSizeError>([&] { printer.SetPaperSizeIndex(bad); }),
              "TVqPrinter:SetPaperSizeIndex: No such PaperSize Index");
  }
  for (int bad : {-1, bins}) {
    EXPECT_EQ(Raised<EVqPrinterRangeError>([&] { printer.GetBinNumbers(bad); }),
              "TVqPrinter.GetBunNumbers: Index is our of range");
    EXPECT_EQ(Raised<EVqPrinterBinError>([&] { printer.SetBinIndex(bad); }), "TVqPrinter:SetBinIndex: No such Bin Index");
  }
  for (int bad : {-1, qualities})
    EXPECT_EQ(Raised<EVqPrinterRangeError>([&] { printer.GetQualities(bad); }),
              "TVqPrinter.GetQualities: Index is our of range");
  // Too few copies are refused, but too many are not: 300 goes through in a later test though the
  // limit of this printer is 99.
  EXPECT_EQ(Raised<EVqPrinterRangeError>([&] { printer.SetCopies(0); }), "TVqPrinter.SetCopies: Too Small Copies");
  // Numbers the lists do not hold.
  printer.SetPaperSizeNumber(70);
  // The setter stored 70 without looking it up, so only the search for its position in the list
  // fails.
  EXPECT_EQ(Raised<EVqPrinterPaperSizeError>([&] { printer.GetPaperSizeIndex(); }),
            "TVqPrinter.GetPaperSizeIndex: Cannot Get Paper Index");
  printer.SetBinNumber(15);
  EXPECT_EQ(Raised<EVqPrinterBinError>([&] { printer.GetBinIndex(); }), "TVqPrinter.GetBinIndex: Cannot Get Bin Index");
  EXPECT_FALSE(printer.HasPaperSizeNumber(-1));
  EXPECT_FALSE(printer.HasBinNumber(-1));
}

TEST(VqPrinterSettings, ListsAnswerByPositionAndNumber) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetPaperSizeNumbers(1), 11);
  EXPECT_EQ(std::string(printer.GetPaperSizeNames()->GetStrings(3).c_str()), "Letter");
  EXPECT_TRUE(printer.HasPaperSizeNumber(13));
  EXPECT_FALSE(printer.HasPaperSizeNumber(70));
  // A4 stands at 0 and 4: the first counts. Bin 7 at 1 and 3: the last.
  EXPECT_EQ(printer.GetPaperSizeIndex(), 0);
  EXPECT_EQ(printer.GetBinIndex(), 3);
  EXPECT_EQ(printer.GetBinNumbers(2), 4);
  EXPECT_TRUE(printer.HasBinNumber(4));
  EXPECT_EQ(std::string(printer.GetBinNames()->GetStrings(0).c_str()), "Upper");
  EXPECT_EQ(printer.GetQualities(1), TSize(300, 300));
  EXPECT_EQ(printer.GetMaxCopies(), 99);

  // Setting by position stores the number found there, so position 1 turns into paper 11 and bin
  // position 2 into source 4. Those numbers, not the positions, reach the printer with
  // ApplySettings.
  printer.SetPaperSizeIndex(1);
  EXPECT_EQ(printer.GetPaperSizeNumber(), 11);
  printer.SetBinIndex(2);
  EXPECT_EQ(printer.GetBinNumber(), 4);
  printer.ApplySettings();
  EXPECT_EQ(vqtest::PrinterMode().dmPaperSize, 11);
  EXPECT_EQ(vqtest::PrinterMode().dmDefaultSource, 4);
}

TEST(VqPrinterSettings, EachSettingIsReadAndWrittenOnTheCopy) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetOrientation(), vpPortrait);
  EXPECT_EQ(printer.GetCopies(), 1);
  EXPECT_TRUE(printer.GetCollate());
  EXPECT_TRUE(printer.GetColor());
  EXPECT_EQ(printer.GetDuplex(), vdSimplex);
  EXPECT_EQ(printer.GetScale(), 100);
  EXPECT_EQ(printer.GetQuality(), TSize(600, 600));

  printer.SetOrientation(vpLandscape);
  printer.SetCopies(300);  // above the maximum: the driver's business
  printer.SetCollate(false);
  printer.SetColor(false);
  printer.SetDuplex(vdHorizontal);
  printer.SetScale(50);
  // The width goes to dmPrintQuality and the height to dmYResolution. The two numbers differ, so a
  // swap would show in the checks after ApplySettings.
  printer.SetQuality(TSize(300, 150));
  EXPECT_EQ(printer.GetOrientation(), vpLandscape);
  EXPECT_EQ(printer.GetCopies(), 300);
  EXPECT_FALSE(printer.GetCollate());
  EXPECT_FALSE(printer.GetColor());
  EXPECT_EQ(printer.GetDuplex(), vdHorizontal);
  EXPECT_EQ(printer.GetScale(), 50);
  EXPECT_EQ(printer.GetQuality(), TSize(300, 150));
  // Nothing reaches the printer before ApplySettings.
  EXPECT_EQ(vqtest::PrinterMode().dmOrientation, Printers::DMORIENT_PORTRAIT);
  printer.ApplySettings();
  const Printers::TDeviceMode mode = vqtest::PrinterMode();
  EXPECT_EQ(mode.dmOrientation, Printers::DMORIENT_LANDSCAPE);
  EXPECT_EQ(mode.dmCopies, 300);
  EXPECT_EQ(mode.dmCollate, Printers::DMCOLLATE_FALSE);
  EXPECT_EQ(mode.dmColor, Printers::DMCOLOR_MONOCHROME);
  EXPECT_EQ(mode.dmDuplex, Printers::DMDUP_HORIZONTAL);
  EXPECT_EQ(mode.dmScale, 50);
  EXPECT_EQ(mode.dmPrintQuality, 300);
  EXPECT_EQ(mode.dmYResolution, 150);

  printer.SetDuplex(vdVertical);
  EXPECT_EQ(printer.GetDuplex(), vdVertical);
  printer.SetDuplex(vdSimplex);
  EXPECT_EQ(printer.GetDuplex(), vdSimplex);
  printer.SetOrientation(vpPortrait);
  EXPECT_EQ(printer.GetOrientation(), vpPortrait);
  // A named quality has no vertical resolution.
  printer.SetQuality(TSize(-4, 600));
  // Negative print qualities are names such as draft or high and not dots per inch, so the 600 is
  // dropped: it reads back as 0, and the vertical resolution leaves the capability set.
  EXPECT_EQ(printer.GetQuality(), TSize(-4, 0));
  EXPECT_FALSE(printer.GetPrintCaps().Contains(pcYResolution));
}

// Values a driver may store that no setter writes.
TEST(VqPrinterSettings, OddStoredValuesReadAsTheTablesSay) {
  TDoublePrinter odd = vqtest::FullPrinter("Odd");
  Printers::TDeviceMode& mode = odd.Description.Defaults;
  // The device mode numbers its orientations and duplex modes from 1, so 0 is none of the known
  // values. The getters still answer: such an orientation reads as landscape and such a duplex as
  // vertical.
  mode.dmOrientation = 0;
  mode.dmDuplex = 0;
  mode.dmCollate = 5;
  mode.dmColor = 3;
  mode.dmPrintQuality = -3;
  mode.dmYResolution = 600;
  TPrinterDoublesScope scope({odd});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetOrientation(), vpLandscape);
  EXPECT_EQ(printer.GetDuplex(), vdVertical);
  EXPECT_EQ(printer.GetQuality(), TSize(-3, 0));
  EXPECT_FALSE(printer.GetCollate());
  // Going to true and back to false leaves values the setters do not know as they were: after
  // ApplySettings the printer still holds 5 for collate and 3 for colour.
  printer.SetCollate(true);
  printer.SetCollate(false);
  printer.SetColor(true);
  printer.SetColor(false);
  printer.ApplySettings();  // unchanged: nothing written
  EXPECT_EQ(vqtest::PrinterMode().dmCollate, 5);
  EXPECT_EQ(vqtest::PrinterMode().dmColor, 3);
}

TEST(VqPrinterSettings, SettersWriteOnlyAChangeExceptTheAlwaysOnes) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  // Each pair: a setter given the stored value, and whether it marks the copy.
  const std::vector<std::pair<Call, bool>> writes = {
      {[&] { printer.SetCopies(printer.GetCopies()); }, false},
      {[&] { printer.SetOrientation(printer.GetOrientation()); }, false},
      {[&] { printer.SetPaperSizeNumber(printer.GetPaperSizeNumber()); }, false},
      {[&] { printer.SetBinNumber(printer.GetBinNumber()); }, false},
      {[&] { printer.SetCollate(printer.GetCollate()); }, false},
      {[&] { printer.SetColor(printer.GetColor()); }, false},
      {[&] { printer.SetDuplex(printer.GetDuplex()); }, false},
      {[&] { printer.SetScale(printer.GetScale()); }, false},
      {[&] { printer.SetPortA(printer.GetPort()); }, false},
      {[&] { printer.SetQuality(printer.GetQuality()); }, true},
      {[&] { printer.SetUserPaperExtent(TSize(2100, 2970)); }, true},
  };
  AnsiString device, driver, port;
  Printers::TDeviceMode mode;
  Printers::Printer()->GetPrinter(device, driver, port, mode);
  // Each round plants 1 as the number of copies, lets the printer object copy it, and then puts 42
  // into the printer behind its back. A setter that marks the copy makes ApplySettings write the
  // copy, which brings back the 1; a setter that saw no change leaves the 42 standing.
  for (std::size_t i = 0; i < writes.size(); ++i) {
    mode.dmCopies = 1;
    Printers::Printer()->SetPrinter(device, driver, port, &mode);
    // ForceUpdate drops the copy of the round before, and the read that follows takes a new one;
    // the value it returns is not needed. Without the two calls the copy might not hold the
    // planted 1.
    printer.ForceUpdate();
    printer.GetCopies();
    // A mark made after the copy was taken shows whether ApplySettings wrote it.
    mode.dmCopies = 42;
    Printers::Printer()->SetPrinter(device, driver, port, &mode);
    writes[i].first();
    printer.ApplySettings();
    EXPECT_EQ(vqtest::PrinterMode().dmCopies == 1, writes[i].second) << i;
  }
}

TEST(VqPrinterSettings, TheUserPaperExtentLastsUntilAPredefinedSize) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(Raised<EVqPrinterNoUserPaperExtent>([&] { printer.GetUserPaperExtent(); }),
            "TVqPrinter.GetUserpaperExtent: Cannot Get User paper Extent");
  printer.SetUserPaperExtent(TSize(2100, 2970));
  // Setting an extent also switches the paper number to the user size, which is why choosing
  // number 9 below ends the extent again.
  EXPECT_EQ(printer.GetPaperSizeNumber(), Printers::DMPAPER_USER);
  EXPECT_EQ(printer.GetUserPaperExtent(), TSize(2100, 2970));
  printer.SetPaperSizeNumber(9);
  EXPECT_EQ(Raised<EVqPrinterNoUserPaperExtent>([&] { printer.GetUserPaperExtent(); }),
            "TVqPrinter.GetUserpaperExtent: Cannot Get User paper Extent");
  // Lengths are tenths of a millimetre. The 5 mm edge is lost on both sides, 100 tenths in all, so
  // 1000 becomes 900 and 1480 becomes 1380.
  printer.SetUserPaperExtent(TSize(1000, 1480));
  printer.ApplySettings();
  // 100 x 148 mm less the 5 mm edges, at 600 dots per inch.
  EXPECT_EQ(printer.GetMMPageExtent(), TSize(900, 1380));
}

TEST(VqPrinterSettings, MeasurementsComeFromThePrinter) {
  TPrinterDoublesScope scope({vqtest::FullPrinter("Full")});
  TVqPrinter& printer = *VqPrinter();
  EXPECT_EQ(printer.GetDPI(), TSize(600, 600));
  const TSize paper = printer.GetPaperExtent();
  const TSize page = printer.GetPageExtent();
  const TSize offset = printer.GetOffset();
  // A4 is 210 x 297 mm. At 600 dots per inch the width is 210 / 25.4 * 600 = 4960.6 dots and the
  // height 7015.7; the tolerance leaves room for rounding.
  EXPECT_NEAR(paper.cx, 4961, 4);
  EXPECT_NEAR(paper.cy, 7016, 4);
  // An edge of 5 mm is 5 / 25.4 * 600 = 118.1 dots.
  EXPECT_NEAR(offset.cx, 118, 1);
  EXPECT_EQ(page.cx, paper.cx - 2 * offset.cx);
  EXPECT_EQ(page.cy, paper.cy - 2 * offset.cy);
  EXPECT_EQ(printer.GetMMPageExtent(), TSize(2000, 2870));
  EXPECT_GT(printer.GetColorBitCount(), 0);
  EXPECT_EQ(printer.GetMMPaperExtent(), TSize(TenthsOfMillimetre(paper.cx, 600, 100),
                                               TenthsOfMillimetre(paper.cy, 600, 100)));
  // The sheet at a scale.
  printer.SetScale(50);
  // No ApplySettings comes in between, so the scale is taken from the copy. paper.cx still holds
  // the dots measured at 100 percent, and half the scale gives half the length.
  EXPECT_EQ(printer.GetMMPaperExtent().cx, TenthsOfMillimetre(paper.cx, 600, 50));
  // A4 of 4960 x 7016 pixels at 600 dots per inch, cut toward zero.
  EXPECT_EQ(TenthsOfMillimetre(4960, 600, 100), 2099);
  // 7016 * 254 / 600 is 2970.1, which is cut to 2970; the width in the check before it is 2099.7
  // and becomes 2099, where rounding would give 2100.
  EXPECT_EQ(TenthsOfMillimetre(7016, 600, 100), 2970);
  EXPECT_EQ(TenthsOfMillimetre(4960, 600, 50), 1049);
}

}  // namespace
