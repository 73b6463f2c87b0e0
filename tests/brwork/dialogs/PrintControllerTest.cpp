// The print dialog's decisions over made-up printers: what it shows, how the
// collation and copies follow a picked printer, and the checks with their
// refusals, in the order the dialog makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "PrintDialogTestSupport.h"
#include "forms/dialogs/IsIntegerInRange.h"
#include "forms/dialogs/PrintController.h"
#include "ui/docking/VqPrinter.h"

namespace {

using modeltest::Bytes;
using TUML::CPrintController;
using TUML::CFieldRefusal;
using TUML::CPrintView;
using TUML::TPrintField;

// One text and whether it passes for the bounds 1 to 2147483647 in base 10.
struct IntegerCase {
  const char* text;
  bool passes;
};

TEST(IsIntegerInRange, ReadsAsStrtolDoesAndKeepsToTheBounds) {
  // Leading blanks and a sign are read over, but a rest after the digits refuses the text: " 5"
  // passes, "5 " and "5a" do not. The empty text reads as 0 and fails at the lower bound 1. A
  // number too large for the conversion must be refused, not clamped to the upper bound.
  const IntegerCase cases[] = {{"", false},          {"0", false},     {"5 ", false},       {" 5", true},
                               {"+5", true},         {"5a", false},    {"2147483647", true}, {"2147483648", false},
                               {"-1", false},        {"\t7", true},    {"+", false},        {"99999999999999999999", false},
                               {"1", true},          {"--1", false}};
  for (const IntegerCase& c : cases)
    EXPECT_EQ(IsIntegerInRange(c.text, 1, 2147483647, 10), c.passes) << "[" << c.text << "]";
  EXPECT_TRUE(IsIntegerInRange("", 0, 5, 10)) << "an empty text reads as 0";
  // The lowest int is written as a difference because 2147483648 does not fit an int, so its
  // negation would have a wider type.
  EXPECT_TRUE(IsIntegerInRange("-2147483648", -2147483647 - 1, 0, 10));
  // Both bounds belong to the range: ff is 255, which is lower and upper bound at once.
  EXPECT_TRUE(IsIntegerInRange("ff", 255, 255, 16));
  // The literal is split because "\01" would be read as one octal escape. The length 3 is passed
  // so that the zero byte and the "1" behind it become part of the text.
  EXPECT_FALSE(IsIntegerInRange(AnsiString("5\0" "1", 3), 1, 100, 10)) << "a zero byte is a rest";
}

class PrintController : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so the printer doubles of scope are in
  // place before VqPrinter() is asked for the printer. Keep scope declared first; it is then also
  // destroyed last.
  PrintController() : scope(printtest::PrintPrinters()), printer(*VqPrinter()), project(printtest::PrintProject()) {}

  // Shows the dialog, then the user's choices: the lines checked, the range.
  void Show() { ASSERT_TRUE(controller.Show(view, &project)); }
  // Checks the given lines but clears none, so lines that Show checked from the stored choice stay
  // checked. The range and its two texts are overwritten on each call.
  void Choose(std::vector<int> lines, bool range = false, const char* from = "", const char* to = "") {
    for (int line : lines) view.diagrams[static_cast<size_t>(line)].checked = true;
    view.pageRange = range;
    view.pageFrom = from;
    view.pageTo = to;
  }
  // Runs the controller's check and collects what it reports as "item|field|reason". The list is
  // cleared first, so it holds the refusals of this call alone.
  bool Check() {
    refusals.clear();
    return controller.Check(view, [this](const CFieldRefusal& refusal) {
      refusals.push_back(Bytes(refusal.Item) + "|" + std::to_string(refusal.Field) + "|" + Bytes(refusal.Reason));
      // Taken inside the callback because the controller selects the earlier printer again before
      // Check returns; afterwards the picked index could no longer be seen.
      indexWhileReported = printer.GetIndex();
    });
  }
  // Reads the stored pairs, not the view, so it shows what a check has really kept.
  std::string Chosen() const {
    std::string out;
    for (const TUML::CProjectDataName& pair : controller.PrintInfo()._diagrams)
      out += (out.empty() ? "" : "|") + Bytes(pair.GetDataType()) + ":" + Bytes(pair.GetDataName());
    return out;
  }

  testsupport::TPrinterDoublesScope scope;
  zel::vp::TVqPrinter& printer;
  TUML::CUmlProject project;
  CPrintController controller{*VqPrinter()};
  CPrintView view;
  std::vector<std::string> refusals;
  // Starts at a value that is neither a printer index nor the -1 for no printer, so a callback
  // that did not run shows up.
  int indexWhileReported = -9;
};

TEST_F(PrintController, ShowsThePrintersAndTheDiagramsByKindInContainerOrder) {
  view.copiesText = "typed";
  Show();
  std::vector<std::string> printers;
  for (const AnsiString& name : view.printerNames) printers.push_back(Bytes(name));
  EXPECT_EQ(printers, (std::vector<std::string>{"全機能", "部数なし", "用紙なし", "方向なし"}));
  EXPECT_EQ(view.printerIndex, 0);
  std::vector<std::string> lines;
  for (const TUML::CPrintLine& line : view.diagrams) lines.push_back(Bytes(line.name) + (line.checked ? "+" : ""));
  EXPECT_EQ(lines, (std::vector<std::string>{"ユース①", "活動②", "クラス③", "クラス④"}));
  // DataNames runs parallel to the lines of the view: entry 1 belongs to the line 活動②.
  ASSERT_EQ(controller.DataNames().size(), 4u);
  EXPECT_EQ(Bytes(controller.DataNames()[1].GetDataType()), "CUmlActivityDgm");
  EXPECT_TRUE(view.copiesEnabled);
  EXPECT_EQ(Bytes(view.copiesText), "1");
  EXPECT_TRUE(view.collateEnabled);
  EXPECT_FALSE(view.collateChecked);
  EXPECT_FALSE(view.pageRange);
}

TEST_F(PrintController, WithoutTheProjectTheListStaysEmptyAndTheRestUntouched) {
  Show();
  view.copiesText = "typed";
  view.collateChecked = true;
  EXPECT_FALSE(controller.Show(view, nullptr));
  EXPECT_TRUE(view.diagrams.empty());
  EXPECT_EQ(controller.DataNames().size(), 4u) << "the pairs of the last showing stay";
  EXPECT_EQ(Bytes(view.copiesText), "typed");
  EXPECT_TRUE(view.collateChecked);
  // The check goes by the empty list of the view, although four pairs are still held from the
  // showing before, and so refuses for want of a chosen line.
  EXPECT_FALSE(Check());
  EXPECT_EQ(refusals, std::vector<std::string>{"印刷対象|1|１つも選択されていません"});
}

// A printer picked in the list: the collation box follows what it can do,
// both ways, and so do the copies.
TEST_F(PrintController, TheCollationAndCopiesFollowThePickedPrinterBothWays) {
  Show();
  view.collateChecked = true;
  // Setting the index alone changes nothing else in the view; PrinterPicked selects the printer
  // and then adjusts the boxes.
  view.printerIndex = 1;
  controller.PrinterPicked(view);
  EXPECT_EQ(printer.GetIndex(), 1);
  EXPECT_FALSE(view.collateEnabled);
  EXPECT_FALSE(view.collateChecked);
  EXPECT_FALSE(view.copiesEnabled);
  EXPECT_EQ(view.copiesColor, clBtnFace);
  Choose({0});
  EXPECT_TRUE(Check()) << "a printer without collation is not asked to collate";
}

// The other way: from a printer without collation to one whose own setting
// collates.
TEST(PrintControllerPick, TheCollationBoxTakesThePickedPrintersOwnSetting) {
  // The doubles are altered before the scope installs them, which the fixture leaves no room for.
  // A plain TEST also needs another suite name, as GoogleTest does not allow TEST and TEST_F to
  // share one.
  std::vector<testsupport::TDoublePrinter> printers = printtest::PrintPrinters();
  printers[0].Description.Defaults.dmCollate = Printers::DMCOLLATE_TRUE;
  testsupport::TPrinterDoublesScope scope(printers);
  // Printer 1 is made current before the showing, so the view opens with collation and copies
  // disabled and the pick of printer 0 has something to enable.
  VqPrinter()->SetIndex(1);
  CPrintController controller(*VqPrinter());
  TUML::CUmlProject project = printtest::PrintProject();
  CPrintView shown;
  ASSERT_TRUE(controller.Show(shown, &project));
  EXPECT_FALSE(shown.collateEnabled);
  EXPECT_FALSE(shown.copiesEnabled);
  shown.printerIndex = 0;
  controller.PrinterPicked(shown);
  EXPECT_TRUE(shown.collateEnabled);
  EXPECT_TRUE(shown.collateChecked) << "checked from the printer's own setting";
  EXPECT_TRUE(shown.copiesEnabled);
  EXPECT_EQ(shown.copiesColor, clWindow);
}

struct CheckCase {
  const char* name;
  // Index into the printer list; -1 stands for no choice.
  int printer;
  std::vector<int> lines;
  bool range;
  const char* from;
  const char* to;
  const char* copies;
  // The refusal as "item|field|reason"; empty when the check passes.
  const char* refusal;
};

TEST_F(PrintController, ChecksInOrderAndReportsTheFirstRefusal) {
  // The order of rows matters, as the controller lives through them and Show checks the stored
  // lines again. "no line" has to come before the first row that gets past the line check. The
  // copies go up to 65535, so 70000 is refused; "abc" passes with printer 1, which takes no
  // copies, and "x" and "y" pass because the range is off.
  const CheckCase cases[] = {
      {"no printer", -1, {0}, false, "", "", "1", "プリンタ名|0|プリンタを選択してください"},
      {"no paper size", 2, {0}, false, "", "", "1",
       "プリンタ名|0|選択したプリンタは用紙サイズの機能が提供されていないため使用できません"},
      {"no orientation", 3, {0}, false, "", "", "1",
       "プリンタ名|0|選択したプリンタは用紙方向の機能が提供されていないため使用できません"},
      {"no line", 0, {}, false, "", "", "1", "印刷対象|1|１つも選択されていません"},
      {"from 0", 0, {0}, true, "0", "2", "1", "ページ指定（開始ページ）|2|1以上の整数のみ有効です"},
      {"from empty", 0, {0}, true, "", "2", "1", "ページ指定（開始ページ）|2|1以上の整数のみ有効です"},
      {"from 5 blank", 0, {0}, true, "5 ", "6", "1", "ページ指定（開始ページ）|2|1以上の整数のみ有効です"},
      {"to 5a", 0, {0}, true, "1", "5a", "1", "ページ指定（終了ページ）|3|1以上の整数のみ有効です"},
      {"to too big", 0, {0}, true, "1", "2147483648", "1", "ページ指定（終了ページ）|3|1以上の整数のみ有効です"},
      {"to below from", 0, {0}, true, "3", "2", "1",
       "ページ指定（終了ページ）|3|開始ページより終了ページの方が値が小さい"},
      {"copies 0", 0, {0}, false, "", "", "0", "印刷部数|4|1以上の整数のみ有効です"},
      {"copies beyond the field", 0, {0}, false, "", "", "70000", "印刷部数|4|65535以下の整数のみ有効です"},
      {"copies at the field's end", 0, {0}, false, "", "", "65535", ""},
      {"blank and sign", 0, {0, 3}, true, " 5", "+5", "2", ""},
      {"one page", 0, {1}, true, "2", "2", "1", ""},
      {"all pages skip the texts", 0, {2}, false, "x", "y", "1", ""},
      {"no copies to check", 1, {0}, false, "", "", "abc", ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    CPrintView fresh;
    view = fresh;
    Show();
    view.printerIndex = c.printer;
    if (c.printer >= 0) {
      // The list's pick as the user makes it, before the check.
      controller.PrinterPicked(view);
      // Puts printer 0 back after the pick, so that a reported index equal to the row's printer
      // proves that Check selected it by itself.
      printer.SetIndex(0);
    }
    Choose(c.lines, c.range, c.from, c.to);
    view.copiesText = c.copies;
    const bool passed = Check();
    EXPECT_EQ(passed, *c.refusal == '\0');
    EXPECT_EQ(refusals, *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    if (!passed) {
      // Without a choice nothing is selected, so printer 0 is still current while the refusal is
      // reported.
      EXPECT_EQ(indexWhileReported, c.printer < 0 ? 0 : c.printer) << "reported before the reselection";
    }
    EXPECT_EQ(printer.GetIndex(), 0) << "the printer current at the start is current again";
  }
}

TEST_F(PrintController, StoresStepByStepSoARefusalKeepsWhatPassedBefore) {
  Show();
  Choose({0, 2}, true, "2", "3");
  ASSERT_TRUE(Check());
  EXPECT_EQ(Chosen(), "CUmlUseCaseDgm:ユース①|CUmlClassDgm:クラス③");
  EXPECT_EQ(controller.PrintInfo()._printRange, 1);

  // New lines are stored although the range fails after them.
  Show();
  view.diagrams[0].checked = false;
  Choose({3}, true, "3", "2");
  EXPECT_FALSE(Check());
  EXPECT_EQ(Chosen(), "CUmlClassDgm:クラス③|CUmlClassDgm:クラス④");
  // The range 3 to 2 is refused as a whole: even its valid start 3 is not stored, and 2 to 3
  // remain from the first check.
  EXPECT_EQ(controller.PrintInfo()._pageFrom, 2);
  EXPECT_EQ(controller.PrintInfo()._pageTo, 3);

  // All pages keep the page numbers, which the next showing offers again.
  Show();
  Choose({}, false, "", "");
  ASSERT_TRUE(Check());
  EXPECT_EQ(controller.PrintInfo()._printRange, 0);
  EXPECT_EQ(controller.PrintInfo()._pageFrom, 2);
  view.pageFrom = "";
  Show();
  EXPECT_FALSE(view.pageRange);
  EXPECT_EQ(Bytes(view.pageFrom), "") << "with all pages the texts stay as they are";
  Choose({}, true, "4", "9");
  ASSERT_TRUE(Check());
  CPrintView again;
  ASSERT_TRUE(controller.Show(again, &project));
  EXPECT_TRUE(again.pageRange);
  EXPECT_EQ(Bytes(again.pageFrom) + "-" + Bytes(again.pageTo), "4-9");
}

TEST_F(PrintController, ASecondShowingChecksExactlyTheStoredPairs) {
  Show();
  Choose({1, 3});
  ASSERT_TRUE(Check());
  TUML::CUmlProject renamed = printtest::PrintProject();
  // Stored pairs are found again by type and name, not by position: the line at index 3 is now
  // クラス⑤, so it comes up unchecked, while 活動② keeps its check.
  ASSERT_TRUE(renamed.GetContainer("CUmlClassDgm")->Rename("クラス④", "クラス⑤"));
  CPrintView again;
  ASSERT_TRUE(controller.Show(again, &renamed));
  std::vector<std::string> lines;
  for (const TUML::CPrintLine& line : again.diagrams) lines.push_back(Bytes(line.name) + (line.checked ? "+" : ""));
  EXPECT_EQ(lines, (std::vector<std::string>{"ユース①", "活動②+", "クラス③", "クラス⑤"}));
}

TEST_F(PrintController, CopiesAndCollationGoToThePickedPrinter) {
  Show();
  view.printerIndex = 0;
  Choose({0});
  view.copiesText = "3";
  view.collateChecked = true;
  ASSERT_TRUE(Check());
  EXPECT_EQ(printer.GetCopies(), 3);
  EXPECT_TRUE(printer.GetCollate());
}

// A box left enabled for a printer without collation (the dialog's code as
// first written) meets the printer object's refusal, which is no input
// error: it goes to the caller and the printer is not selected back.
TEST_F(PrintController, ThePrinterObjectsErrorPassesWithoutTheReselection) {
  Show();
  // PrinterPicked is left out on purpose, so collateEnabled still holds the value for printer 0
  // when Check turns to printer 1.
  view.printerIndex = 1;
  Choose({0});
  EXPECT_THROW(Check(), zel::vp::EVqPrinterNotSupported);
  EXPECT_TRUE(refusals.empty());
  // The exception leaves Check before the step that selects the earlier printer again, so a caller
  // that catches it finds the picked printer current.
  EXPECT_EQ(printer.GetIndex(), 1);
}

}  // namespace
