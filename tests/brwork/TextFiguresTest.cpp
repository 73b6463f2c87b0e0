// The text box and the one-line text as stored lists: a box written to a
// file equals a file laid out by hand and that file comes back unchanged;
// missing keys refuse a list without touching the figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoxStrFileText.h"
#include "FigureTestSupport.h"
#include "ModelTestSupport.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawLineStr.h"
#include "drawing/PropertyValue.h"
#include "graphics/TFont.h"
#include "model/UmlData.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

using figuretest::Common;
using figuretest::Entry;
using figuretest::Item;
using figuretest::List;
using figuretest::P;
using figuretest::S;
using modeltest::ReadFile;
using modeltest::TempFolder;
using modeltest::WriteFile;
using TUML::CDrawBoxStr;
using TUML::CDrawLineStr;

namespace {

// Reads the saved file back from disk, so a comparison covers the written bytes and not just the
// list. The checks are EXPECT because ASSERT cannot be used in a function that returns a value;
// the early return keeps a null list from being used.
std::string SavedFile(CDrawBoxStr& box, const std::string& path) {
  TUML::CDrawSerializeIF::TPropertyListHandle list = box.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  if (!list.Get()) return std::string();
  EXPECT_TRUE(list->SaveToFile(path.c_str()));
  return ReadFile(path);
}

// The keys of a text figure after the common ones, AlignV left out when asked.
std::string TextKeys(const std::string& size, bool withAlignV) {
  // The size is taken as text so that a test can pass a fraction such as 10.7. Name and Size go
  // inside the Font entry, one level below the other keys.
  return P("FillBG", "true") + P("Width", "700") + P("Height", "300") + P("String", "abc") +
         S("Font", Entry(P("Name", "Serif") + P("Size", size))) + P("AlignH", "2") + (withAlignV ? P("AlignV", "1") : "");
}

}  // namespace

TEST(TextFiguresTest, ATextBoxSavesAsTheFileLaidOutByHand) {
  TempFolder dir;
  CDrawBoxStr box;
  box.SetID("テキスト 1");
  box.SetLeft(1000);
  box.SetTop(2000);
  box.SetWidth(5000);
  box.SetHeight(3000);
  // TColor keeps red in the lowest byte: 0x00C0FFFF is red 255, green 255 and blue 192, and
  // 0x00800000 is blue 128 alone.
  box.SetInnerColor(TColor(0x00C0FFFF));
  box.SetOuterColor(TColor(0x00800000));
  box.TextFont().SetFillBG(true);
  // The line break and the Japanese characters both have to survive the file; the next test reads
  // the same text back.
  box.SetText("一行目\r\n二行目");
  box.TextFont().Font()->SetName("ＭＳ ゴシック");
  box.TextFont().Font()->SetSize(10);
  box.SetAlignH(1);
  box.SetAlignV(2);
  EXPECT_EQ(figuretest::kTextBoxFile, SavedFile(box, dir / "built.xml"));
}

TEST(TextFiguresTest, TheTextBoxFileRestoresAndSavesBackUnchanged) {
  TempFolder dir;
  WriteFile(dir / "in.xml", figuretest::kTextBoxFile);
  std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile((dir / "in.xml").c_str()));
  ASSERT_TRUE(doc && doc->GetErrList().GetCount() == 0);
  TUML::CUmlData data;
  // The counted handle gets a new element built from the root, not one that the document,
  // destroyed by its unique_ptr, still holds.
  ASSERT_TRUE(data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(doc->m_root))));

  CDrawBoxStr box;
  ASSERT_TRUE(box.RestoreInstance(&data.GetPropertyDataList()));
  EXPECT_EQ(AnsiString("一行目\r\n二行目"), box.GetText());
  EXPECT_EQ(AnsiString("ＭＳ ゴシック"), box.FontName());
  EXPECT_EQ(10, box.TextFont().Font()->GetSize());
  EXPECT_TRUE(box.TextFont().FillBG());
  EXPECT_EQ(1, box.AlignH());
  EXPECT_EQ(2, box.AlignV());
  // Comparing with the input catches a key that is lost, added or written differently between
  // restoring and saving.
  EXPECT_EQ(figuretest::kTextBoxFile, SavedFile(box, dir / "out.xml"));
}

TEST(TextFiguresTest, RestoringReadsEveryKeyAndCutsAFractionalSize) {
  const TZelPropertyDataList list = List(Item(Common() + P("InnerColorRGB", "0x000000FF") + TextKeys("10.7", true)));
  CDrawBoxStr box;
  ASSERT_TRUE(box.RestoreInstance(&list));
  // 10.7 becomes 10: the fraction is dropped, where rounding would give 11.
  EXPECT_EQ(10, box.TextFont().Font()->GetSize());
  EXPECT_EQ(AnsiString("Serif"), box.FontName());
  EXPECT_EQ(AnsiString("abc"), box.GetText());
  EXPECT_EQ(TSize(700, 300), TSize(box.Width(), box.Height()));
  EXPECT_EQ(2, box.AlignH());
  EXPECT_EQ(1, box.AlignV());
  EXPECT_TRUE(box.TextFont().FillBG());
  EXPECT_EQ(clRed, box.InnerColor());
}

TEST(TextFiguresTest, AMissingKeyRefusesTheListAndLeavesTheTextFieldsAlone) {
  struct Case {
    const char* name;
    std::string keys;
    bool box;
    bool line;
  };
  // Here the missing key lies inside the Font entry, so the refusal must also reach nested keys.
  const std::string withoutFontSize = P("FillBG", "true") + P("Width", "700") + P("Height", "300") +
                                      P("String", "abc") + S("Font", Entry(P("Name", "Serif"))) + P("AlignH", "2") +
                                      P("AlignV", "1");
  const Case cases[] = {
      {"complete", TextKeys("12", true), true, true},
      // The one-line text keeps no vertical code.
      {"no AlignV", TextKeys("12", false), false, true},
      {"no font size", withoutFontSize, false, false},
      {"no String", P("FillBG", "true") + P("Width", "700") + P("Height", "300") +
                        S("Font", Entry(P("Name", "Serif") + P("Size", "12"))) + P("AlignH", "2") + P("AlignV", "1"),
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TZelPropertyDataList list = List(Item(Common() + c.keys));
    CDrawBoxStr box;
    // The marker text tells a refused list from an accepted one: it must still be there after a
    // refusal.
    box.SetText("before");
    CDrawLineStr line;
    line.SetText("before");
    EXPECT_EQ(c.box, box.RestoreInstance(&list));
    EXPECT_EQ(c.line, line.RestoreInstance(&list));
    EXPECT_EQ(AnsiString(c.box ? "abc" : "before"), box.GetText());
    // The test never sets the width or AlignV, so 100 and 0 are what a new box starts with; 700
    // and 1 come from the list.
    EXPECT_EQ(c.box ? 700 : 100, box.Width());
    EXPECT_EQ(c.box ? 1 : 0, box.AlignV());
    EXPECT_EQ(AnsiString(c.line ? "abc" : "before"), line.GetText());
    // Stays 0 even for the complete list, which carries AlignV 1.
    EXPECT_EQ(0, line.AlignV());
  }
}

TEST(TextFiguresTest, TheOneLineTextWritesNoAlignVAndItsOwnType) {
  CDrawLineStr line;
  // A value other than the starting 0, so the key cannot be missing merely because the value is a
  // default.
  line.SetAlignV(1);
  TZelPropertyDataList list;
  ASSERT_TRUE(line.OnSaveInstance(&list));
  EXPECT_EQ(nullptr, list.FindPropDataElement("AlignV"));
  EXPECT_EQ(AnsiString("CDrawLineStr"), TUML::PropertyValue::Text(list.FindPropDataElement("ObjectType")));
}

TEST(TextFiguresTest, HitTestTakesTheEdgesOfTheRectangle) {
  CDrawLineStr line;
  line.SetLeft(1000);
  line.SetTop(2000);
  line.SetWidth(500);
  line.SetHeight(300);
  struct Case {
    int x, y;
    bool hit;
  };
  // The left and top edges count as inside, the right and bottom ones do not: x hits from 1000 to
  // 1000 + 500 - 1 = 1499, y from 2000 to 2299. The four misses lie just past the left, right,
  // bottom and top edges.
  const Case cases[] = {{1000, 2000, true}, {1499, 2299, true}, {999, 2000, false},
                        {1500, 2100, false}, {1200, 2300, false}, {1200, 1999, false}};
  for (const Case& c : cases) EXPECT_EQ(c.hit, line.HitTest(c.x, c.y)) << c.x << "," << c.y;
  EXPECT_FALSE(line.CanSelect());
  EXPECT_FALSE(line.CanMove());
}
