// The stored lists of the shapes of use case and activity diagrams and the annotations:
// their keys in order, round trips, refused lists and sizes raised on the
// way back.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "ShapeKinds.h"
#include "StoredListText.h"

using shapetest::Join;
using shapetest::kBase;
using shapetest::kFont;
using shapetest::Saved;
using shapetest::ShapeKinds;
using shapetest::TShapeKind;
using namespace storedlist;

namespace {

// Expected after the font keys of the two kinds that also store bold, italic, underline and
// strike-out. Names gives nested properties in one flat sequence, so a group and its members are
// listed side by side here.
const std::vector<std::string> kStyle = {"FontAttr", "FontAttrBold", "FontAttrItalic", "FontAttrUnderline",
                                         "FontAttrStrikeOut"};

}  // namespace

// Saves a configured shape, restores the text into a blank one and saves again. Comparing the two
// whole texts covers every stored value and not just the key names.
TEST(ShapeSaveRestoreTest, EachKindWritesItsKeysInItsOrderAndComesBackTheSame) {
  // Matched to ShapeKinds() by position, so a new or moved kind needs its row at the same index.
  // Repeated names are kept: the sixth row has x, y and Type twice, once after each arrow.
  const std::vector<std::vector<std::string>> orders = {
      Join({kBase, {"Width", "Height", "ActorName"}, kFont}),
      Join({kBase, {"Width", "Height", "ServiceName"}, kFont}),
      Join({kBase, {"ActorBoxName", "Width", "Height", "AlignHolizon", "AlignVertical"}, kFont}),
      Join({kBase, {"Width", "Height", "MemoContent", "AlignHolizon", "AlignVertical"}, kFont, kStyle}),
      Join({kBase, {"Width", "Height", "Text", "AlignHolizon", "AlignVertical"}, kFont, kStyle}),
      Join({kBase, {"LineType", "StartArrow", "x", "y", "Type", "EndArrow", "x", "y", "Type", "LineWidth"}}),
      Join({kBase, {"ActivityName", "Width", "Height"}, kFont}),
      kBase,
      kBase,
      kBase,
      Join({kBase, {"SwimlaneName", "Width", "Height", "AlignHolizon", "AlignVertical"}, kFont}),
      Join({kBase, {"Width"}}),
      Join({kBase, {"Height"}}),
      Join({kBase, {"SignalName", "Width", "Height"}, kFont}),
      Join({kBase, {"SignalName", "Width", "Height"}, kFont}),
  };
  // Stops the test here on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(orders.size(), ShapeKinds().size());
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const TShapeKind& k = ShapeKinds()[i];
    SCOPED_TRACE(k.type);
    const std::string saved = Saved(*k.configured());
    EXPECT_EQ(orders[i], Names(saved));
    EXPECT_EQ(k.type, Value(saved, "ObjectType"));
    const auto back = k.blank();
    const TZelPropertyDataList list = figuretest::List(saved);
    ASSERT_TRUE(back->RestoreInstance(&list));
    EXPECT_EQ(saved, Saved(*back));
  }
  // Values as the configured shapes hold them.
  const std::string memo = Saved(*ShapeKinds()[3].configured());
  // Value returns the text as it stands in the XML, so the CR LF between the two lines is still in
  // its escaped form.
  EXPECT_EQ("一行目&#13;&#10;二行目～", Value(memo, "MemoContent"));
  EXPECT_EQ("2", Value(memo, "AlignHolizon"));
  EXPECT_EQ("true", Value(memo, "FontAttrBold"));
  EXPECT_EQ("0x000000FF", Value(memo, "FontColor"));
  const std::string actor = Saved(*ShapeKinds()[0].configured());
  EXPECT_EQ("7000", Value(actor, "Width"));
  EXPECT_EQ("利用者①", Value(actor, "ActorName"));
  EXPECT_EQ("14", Value(actor, "FontSize"));
}

// Takes one required key at a time out of a full list and restores into a fresh blank shape. The
// restore must return false and leave the shape's own data as it was before.
TEST(ShapeSaveRestoreTest, AListWithoutARequiredKeyIsRefusedAndTheShapeKeepsItsOwnData) {
  for (const TShapeKind& k : ShapeKinds()) {
    const std::string saved = Saved(*k.configured());
    std::vector<std::string> keys = k.required;
    keys.push_back("x");  // a key of the base: nothing of the shape's own is read either
    for (const std::string& key : keys) {
      SCOPED_TRACE(k.type + " without " + key);
      const auto shape = k.blank();
      const std::string blank = Saved(*shape);
      // Without cuts the first property of that name. The base keys are written first, so for the
      // kind with arrows "x" removes the base's own and leaves those of the arrows.
      const TZelPropertyDataList list = figuretest::List(Without(saved, key));
      EXPECT_FALSE(shape->RestoreInstance(&list));
      const std::string after = Saved(*shape);
      if (key != "x") {
        // What the base read stays.
        EXPECT_EQ(Value(saved, "ObjectID"), Value(after, "ObjectID"));
        EXPECT_EQ(Value(saved, "InnerColorRGB"), Value(after, "InnerColorRGB"));
      }
      // The ellipse under the use case reads the size as base data.
      const bool sizeIsBase = k.type == "CDrawService" && key == "ServiceName";
      // With ServiceName missing, the use case has already taken the stored 15000 x 8000. In the
      // other cases the size must still be that of a blank shape.
      const auto expected = sizeIsBase ? k.configured() : k.blank();
      EXPECT_EQ(expected->Width(), shape->Width());
      EXPECT_EQ(expected->Height(), shape->Height());
      // One list serves all kinds: a key that a kind does not write gives "(none)" before and
      // after, so it compares equal.
      for (const char* own : {"ActorName", "ServiceName", "ActorBoxName", "MemoContent", "Text", "ActivityName",
                              "SwimlaneName", "SignalName", "AlignHolizon", "AlignVertical", "FontSize", "FontName"})
        EXPECT_EQ(Value(blank, own), Value(after, own)) << own;
    }
  }
}

TEST(ShapeSaveRestoreTest, StoredSizesBelowTheSmallestAreRaised) {
  // Each row changes one stored size of a configured shape and gives both sizes expected after the
  // restore. For kind 0, a width of 4500 is raised to 5000 while the height stays at its
  // configured 15000. The hexadecimal 0x1F40 is read as 8000, which is above the bar's smallest
  // length of 4000 and so is kept.
  const struct {
    std::size_t kind;
    const char* key;
    const char* stored;
    int width, height;
  } cases[] = {
      {0, "Width", "4500", 5000, 15000},  {0, "Height", "100", 7000, 10600},
      {1, "Height", "100", 15000, 6000},  {1, "Width", "-5", 10000, 8000},
      {2, "Width", "3000", 5000, 20000},  {2, "Height", "3000", 30000, 4000},
      {3, "Width", "1000", 4000, 7000},   {3, "Height", "1000", 12000, 3000},
      {4, "Width", "1000", 5000, 6000},   {4, "Height", "0", 9000, 4000},
      {6, "Width", "100", 7000, 6000},    {6, "Height", "100", 12000, 4000},
      {10, "Width", "1000", 5000, 40000}, {10, "Height", "0", 25000, 4000},
      // A bar keeps only its length; empty or no number reads as 0.
      {11, "Width", "100", 4000, 800},    {11, "Width", "", 4000, 800},
      {11, "Width", "0x1F40", 8000, 800}, {12, "Height", "-9000", 800, 4000},
      {13, "Width", "100", 7000, 5000},   {13, "Height", "abc", 9000, 4000},
      {14, "Width", "-1", 7000, 6000},    {14, "Height", "3999", 8000, 4000},
  };
  for (const auto& c : cases) {
    const TShapeKind& k = ShapeKinds()[c.kind];
    SCOPED_TRACE(k.type + " " + c.key + " " + c.stored);
    // The key must be one that the kind writes, since WithValue replaces the data of an existing
    // property and adds none.
    const TZelPropertyDataList list = figuretest::List(WithValue(Saved(*k.configured()), c.key, c.stored));
    const auto shape = k.blank();
    ASSERT_TRUE(shape->RestoreInstance(&list));
    EXPECT_EQ(c.width, shape->Width());
    EXPECT_EQ(c.height, shape->Height());
  }
}

// Unlike the required keys, a missing Font does not make the restore fail. The size of the font is
// then that of a blank shape, and the stored width is still taken over.
TEST(ShapeSaveRestoreTest, FontKeysAreOptionalAndAMissingOneFallsBackToTheDefault) {
  for (std::size_t i : {0u, 3u, 6u, 13u}) {
    const TShapeKind& k = ShapeKinds()[i];
    SCOPED_TRACE(k.type);
    const std::string saved = Saved(*k.configured());
    const std::string blankFont = Value(Saved(*k.blank()), "FontSize");
    const TZelPropertyDataList list = figuretest::List(Without(saved, "Font"));
    const auto shape = k.blank();
    ASSERT_TRUE(shape->RestoreInstance(&list));
    const std::string after = Saved(*shape);
    EXPECT_EQ(blankFont, Value(after, "FontSize"));
    EXPECT_EQ(Value(saved, "Width"), Value(after, "Width"));
  }
}
