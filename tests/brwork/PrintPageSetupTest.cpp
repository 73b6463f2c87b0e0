/*
 * Checks the plain data behind a printed page: the values a new page setup and print choice start
 * with, how the setup's header and footer cells are read and replaced by index, and how a chosen
 * diagram is looked up. A setup has two rows of three cells, reached through Header and Footer
 * with an index from 0 to 2. Each test builds its own objects, so nothing carries over from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/uPrintInfo.h"
#include "model/uPrintPageSetup.h"

using modeltest::Bytes;
using modeltest::ExpectThrow;

TEST(PrintPageSetup, DefaultsAndCellsByIndex) {
  const zel::CPrintPageSetup setup;
  EXPECT_EQ(0, setup._orientation);
  EXPECT_EQ(0, setup._zoomType);
  EXPECT_EQ(100, setup._magnification);
  EXPECT_EQ(1, setup._pageNumHol);
  EXPECT_EQ(1, setup._pageNumVer);
  EXPECT_EQ(9, setup._pageSize);
  EXPECT_EQ(10, setup._marginHeader);
  EXPECT_EQ(10, setup._marginFooter);
  EXPECT_EQ(5, setup._marginTop);
  EXPECT_EQ(5, setup._marginBottom);
  EXPECT_EQ(5, setup._marginLeft);
  EXPECT_EQ(5, setup._marginRight);
  EXPECT_EQ(0, setup._printOrder);
  const char* headers[] = {"%DgmName%", "", ""};
  const char* footers[] = {"", "%CurrPage% / %TotalPage% ページ", ""};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(headers[i], Bytes(setup.Header(i)._text));
    EXPECT_EQ(footers[i], Bytes(setup.Footer(i)._text));
    // Both rows are checked at the same index, so cells with empty text must also start with the
    // default font and size.
    for (const zel::CHeaderFooterInfo* cell : {&setup.Header(i), &setup.Footer(i)}) {
      EXPECT_EQ("ＭＳ Ｐゴシック", Bytes(cell->_fontName));
      EXPECT_EQ(11, cell->_fontSize);
    }
  }
}

TEST(PrintPageSetup, CopiesAreIndependent) {
  zel::CPrintPageSetup first;
  zel::CPrintPageSetup copy(first);
  // Changes one cell and one plain field of the copy; if the two objects shared their cells, the
  // "%Date%" would show up in the first one's footer too.
  copy.SetFooter(2, zel::CHeaderFooterInfo("%Date%"));
  copy._pageSize = 8;
  EXPECT_EQ("", Bytes(first.Footer(2)._text));
  // Assignment has to carry the cells as well as the plain fields: the first setup held an empty
  // text and paper 9 until here.
  first = copy;
  EXPECT_EQ("%Date%", Bytes(first.Footer(2)._text));
  EXPECT_EQ(8, first._pageSize);
}

TEST(PrintPageSetup, IndexOutsideTheThreeCellsIsRefused) {
  zel::CPrintPageSetup setup;
  const zel::CHeaderFooterInfo cell("x");
  // The nearest index on each side of the valid range 0 to 2.
  for (int idx : {-1, 3}) {
    SCOPED_TRACE(idx);
    ExpectThrow<std::invalid_argument>([&] { setup.Header(idx); }, "CPrintPageSetup::Header : idxが異常です");
    ExpectThrow<std::invalid_argument>([&] { setup.Footer(idx); }, "CPrintPageSetup::Footer : idxが異常です");
    ExpectThrow<std::invalid_argument>([&] { setup.SetHeader(idx, cell); }, "CPrintPageSetup::SetHeader : idxが異常です");
    ExpectThrow<std::invalid_argument>([&] { setup.SetFooter(idx, cell); }, "CPrintPageSetup::SetFooter : idxが異常です");
  }
  // The setters must throw before storing anything, so no header may hold the "x" they were given.
  for (int i = 0; i < 3; ++i) EXPECT_NE("x", Bytes(setup.Header(i)._text));
}

TEST(PrintInfo, DefaultsAndChosenDiagrams) {
  TUML::CPrintInfo info;
  EXPECT_EQ(0, info._printRange);
  EXPECT_EQ(-1, info._pageFrom);
  EXPECT_EQ(-1, info._pageTo);
  EXPECT_EQ(1, info._copies);
  EXPECT_FALSE(info._collate);
  EXPECT_FALSE(info.IsExists(TUML::CProjectDataName("CUmlClassDgm", "Class")));
  info._diagrams.emplace_back("CUmlClassDgm", "Class");
  EXPECT_TRUE(info.IsExists(TUML::CProjectDataName("CUmlClassDgm", "Class")));
  // A match needs both the type and the name, and the name is compared with case: "class" does not
  // find "Class".
  EXPECT_FALSE(info.IsExists(TUML::CProjectDataName("CUmlClassDgm", "class")));
  EXPECT_FALSE(info.IsExists(TUML::CProjectDataName("CUmlUseCaseDgm", "Class")));
}

// The six cells as the reader and the writer of diagram files use them.
TEST(PrintPageSetup, CellsAreReadInPlaceAndReplacedOneAtATime) {
  zel::CPrintPageSetup setup;
  // Reads the setup afresh at each call, headers first and then footers, so Footer(2) is the sixth
  // text.
  auto cells = [&] {
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) texts.push_back(Bytes(setup.Header(i)._text));
    for (int i = 0; i < 3; ++i) texts.push_back(Bytes(setup.Footer(i)._text));
    return texts;
  };
  // The getters hand out the stored cells, not copies.
  EXPECT_EQ(&setup.Header(1), &setup.Header(1));
  EXPECT_NE(&setup.Header(1), &setup.Footer(1));
  zel::CHeaderFooterInfo cell("%Date%");
  cell._fontName = "Noto Sans CJK JP";
  cell._fontSize = 14;
  setup.SetFooter(2, cell);
  EXPECT_EQ((std::vector<std::string>{"%DgmName%", "", "", "", "%CurrPage% / %TotalPage% ページ", "%Date%"}), cells());
  EXPECT_EQ("Noto Sans CJK JP", Bytes(setup.Footer(2)._fontName));
  EXPECT_EQ(14, setup.Footer(2)._fontSize);
  setup.SetHeader(0, cell);
  EXPECT_EQ((std::vector<std::string>{"%Date%", "", "", "", "%CurrPage% / %TotalPage% ページ", "%Date%"}), cells());
  // Header 0 now has size 14; the footer at the same index must keep its 11.
  EXPECT_EQ(11, setup.Footer(0)._fontSize);
  // A cell given back to its own place stays as it was.
  setup.SetHeader(1, zel::CHeaderFooterInfo("中央"));
  // The argument refers to the very cell being replaced, so a setter that cleared its target
  // before copying would lose the text.
  setup.SetHeader(1, setup.Header(1));
  setup.SetFooter(2, setup.Footer(2));
  EXPECT_EQ("中央", Bytes(setup.Header(1)._text));
  EXPECT_EQ("ＭＳ Ｐゴシック", Bytes(setup.Header(1)._fontName));
  EXPECT_EQ("%Date%", Bytes(setup.Footer(2)._text));
  EXPECT_EQ(14, setup.Footer(2)._fontSize);
  // A refused index leaves both rows.
  const std::vector<std::string> before = cells();
  for (int idx : {-1, 3}) {
    EXPECT_THROW(setup.SetHeader(idx, zel::CHeaderFooterInfo("x")), std::invalid_argument);
    EXPECT_THROW(setup.SetFooter(idx, zel::CHeaderFooterInfo("x")), std::invalid_argument);
  }
  EXPECT_EQ(before, cells());
}
