// The common part of every figure's list: refusals, value readings, the
// colours, the saved order, and the hierarchy parent through the mediator.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>

#include "FigureTestSupport.h"
#include "ModelTestSupport.h"
#include "drawing/DrawRoundRect.h"
#include "sysutils/Exception.h"

using namespace figuretest;
using modeltest::Bytes;
using modeltest::CUserDouble;

namespace {

// A figure that has restored something of its own, to see that a refusal
// changes nothing.
CPlainFigure Restored() {
  // Sets values that differ from those in the lists under test, so a partial restore shows up in
  // the saved text.
  CPlainFigure f;
  f.SetID("before");
  f.SetLeft(5);
  f.SetTop(6);
  f.comment_ = "old";
  f.hierarchyParentID_ = "parent";
  return f;
}

// Uses saving as a snapshot: two figures count as equal when their lists have the same text. A
// change to something that is not saved would go unseen.
std::string State(CPlainFigure& f) {
  TZelPropertyDataList list;
  EXPECT_TRUE(f.OnSaveInstance(&list));
  return Text(list);
}

}  // namespace

TEST(DrawUMLBaseTest, ARefusedListChangesNothing) {
  const char* required[] = {"ObjectID", "ObjectType", "x", "y", "Selected", "Locked", "CnnPntDrawFlag", "Comment"};
  CPlainFigure reference = Restored();
  const std::string before = State(reference);
  // Each turn leaves out one required key and supplies the other seven, so the refusal can be
  // traced to that key.
  for (const char* key : required) {
    SCOPED_TRACE(key);
    std::string body;
    for (const char* other : required)
      if (std::string(other) != key) body += P(other, "1");
    // A fresh figure for each key keeps one turn's outcome from hiding in the next.
    CPlainFigure f = Restored();
    TZelPropertyDataList list = List(Item(body));
    EXPECT_FALSE(f.RestoreInstance(&list));
    EXPECT_EQ(before, State(f));
  }
  // A property without its value counts as missing; a root of another name refuses all.
  const std::string withoutValue = P("ObjectID", "A") + P("ObjectType", "CDrawRoundRect") + P("x", "1") + P("y", "1") +
                                   P("Selected", "true") + P("Locked", "true") + P("CnnPntDrawFlag", "true") +
                                   S("Comment", "");
  // The first text has a "Comment" element without a value, which differs from the empty value
  // accepted in the next test. The second holds the common properties under the wrong root.
  for (const std::string& text : {Item(withoutValue), "<Other>" + Common() + "</Other>"}) {
    SCOPED_TRACE(text);
    CPlainFigure f = Restored();
    TZelPropertyDataList list = List(text);
    EXPECT_FALSE(f.RestoreInstance(&list));
    EXPECT_EQ(before, State(f));
  }
}

TEST(DrawUMLBaseTest, AnEmptyCommentAndAMissingParentAreFine) {
  CPlainFigure f = Restored();
  // "Comment" is present with an empty value, and "HierarchyParentID" is absent. Only the first is
  // a required key, and its value may be empty.
  TZelPropertyDataList list = List(Item(P("ObjectID", "A") + P("ObjectType", "CDrawRoundRect") + P("x", "1") +
                                        P("y", "2") + P("Selected", "true") + P("Locked", "true") +
                                        P("CnnPntDrawFlag", "true") + P("Comment", "")));
  ASSERT_TRUE(f.RestoreInstance(&list));
  EXPECT_EQ("A", Bytes(f.ID()));
  EXPECT_EQ(TPoint(1, 2), TPoint(f.Left(), f.Top()));
  EXPECT_TRUE(f.selected_);
  EXPECT_TRUE(f.locked_);
  EXPECT_TRUE(f.CnnPntView());
  EXPECT_TRUE(f.comment_.IsEmpty());
  // The parent it had is gone.
  EXPECT_TRUE(f.hierarchyParentID_.IsEmpty());
}

TEST(DrawUMLBaseTest, IntegersAndFlagsAreReadAsStored) {
  const struct {
    const char* x;
    int left;
  } numbers[] = {{"010", 8},          {"0x10", 16},         {"0X1f", 31},         {"-20", -20},
                 {"12abc", 12},       {"abc", 0},           {"", 0},              {" 7", 7},
                 {"2147483648", 2147483647},                {"-99999999999", -2147483647 - 1}};
  // The prefix chooses the base, so "010" is 8 and "0x10" is 16. Reading stops at the first
  // character that does not fit ("12abc" is 12), and text without digits gives 0. Values out of
  // range are clamped: 2147483648 becomes 2147483647.
  for (const auto& c : numbers) {
    SCOPED_TRACE(c.x);
    CPlainFigure f;
    TZelPropertyDataList list = List(Item(Common(c.x)));
    ASSERT_TRUE(f.RestoreInstance(&list));
    EXPECT_EQ(c.left, f.Left());
  }
  const struct {
    const char* text;
    bool selected;
  } flags[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"1", false}, {"true ", false}, {"false", false}};
  for (const auto& c : flags) {
    SCOPED_TRACE(c.text);
    CPlainFigure f;
    // Starts from the opposite value, so a restore that left the flag alone would fail. Just the
    // exact text "true" sets it; "True", "1" and "true " all read as false.
    f.selected_ = !c.selected;
    TZelPropertyDataList list = List(Item(Common("0", "0", c.text)));
    ASSERT_TRUE(f.RestoreInstance(&list));
    EXPECT_EQ(c.selected, f.selected_);
  }
}

TEST(DrawUMLBaseTest, EveryColourComesBackUnchanged) {
  // Each twice, in turn: colours stored again come from the texts kept of
  // the last ones, and kept ones give way to others.
  const unsigned colours[] = {0x00FFFFFF, 0x000000FF, 0x8000000F, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0,
                              0x00FFFFFF, 0x000000FF, 0x8000000F, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0};
  for (unsigned colour : colours) {
    SCOPED_TRACE(colour);
    CPlainFigure f;
    f.SetInnerColor(TColor(static_cast<int>(colour)));
    // Flipping the low 24 bits keeps the two colours different, so mixing them up is noticed:
    // 0x000000FF pairs with 0x00FFFF00. The top byte stays the same.
    f.SetOuterColor(TColor(static_cast<int>(colour ^ 0x00FFFFFF)));
    TZelPropertyDataList list;
    ASSERT_TRUE(f.OnSaveInstance(&list));
    CPlainFigure back;
    ASSERT_TRUE(back.RestoreInstance(&list));
    EXPECT_EQ(f.InnerColor(), back.InnerColor());
    EXPECT_EQ(f.OuterColor(), back.OuterColor());
  }
  // How other texts read: as a 32-bit strtoul.
  const struct {
    const char* text;
    unsigned colour;
  } readings[] = {{"0x8000000F", 0x8000000F}, {"4294967295", 0xFFFFFFFF}, {"0x100000000", 0xFFFFFFFF},
                  {"-1", 0xFFFFFFFF},         {"255", 0xFF},              {"0377", 0xFF},
                  {"red", 0},                 {"- 1", 0},                 {"+0x10", 0x10}};
  // Too large a number is clamped, so 0x100000000 gives 0xFFFFFFFF, whereas "-1" wraps round to
  // the same value. In "- 1" no digit follows the sign, so nothing is read and the colour is 0.
  for (const auto& c : readings) {
    SCOPED_TRACE(c.text);
    CPlainFigure f;
    TZelPropertyDataList list = List(Item(Common() + P("InnerColorRGB", c.text)));
    ASSERT_TRUE(f.RestoreInstance(&list));
    EXPECT_EQ(TColor(static_cast<int>(c.colour)), f.InnerColor());
  }
}

TEST(DrawUMLBaseTest, MissingColoursAreWhiteAndBlack) {
  CPlainFigure f;
  // Red is neither default, so finding white and black afterwards proves that the restore assigned
  // them.
  f.SetInnerColor(clRed);
  f.SetOuterColor(clRed);
  TZelPropertyDataList list = List(Item(Common()));
  ASSERT_TRUE(f.RestoreInstance(&list));
  EXPECT_EQ(clWhite, f.InnerColor());
  EXPECT_EQ(clBlack, f.OuterColor());
  TZelPropertyDataList saved;
  ASSERT_TRUE(f.OnSaveInstance(&saved));
  // Searching for both properties joined together also requires the outer colour to follow the
  // inner one directly.
  EXPECT_NE(std::string::npos, Text(saved).find(P("InnerColorRGB", "0x00FFFFFF") + P("OuterColorRGB", "0x00000000")));
}

TEST(DrawUMLBaseTest, EachLevelRewritesTheKindInTheSecondPlace) {
  TUML::CDrawRoundRect r;
  r.SetID("R");
  // The top and the selection are left alone, so the expected text also covers their defaults, 0
  // and false.
  r.SetLeft(-3);
  r.locked_ = true;
  r.comment_ = "三角";
  r.hierarchyParentID_ = "P";
  r.SetSize(30, 40);
  r.corner_ = TPoint(5, 6);
  TZelPropertyDataList list;
  ASSERT_TRUE(r.OnSaveInstance(&list));
  // The kind appears once, in second place, with the name of the most derived class, although
  // several levels write to the list. The base's keys come first, then the size, then the corner.
  EXPECT_EQ(Item(P("ObjectID", "R") + P("ObjectType", "CDrawRoundRect") + P("x", "-3") + P("y", "0") +
                 P("Selected", "false") + P("Locked", "true") + P("CnnPntDrawFlag", "false") +
                 P("Comment", "三角") + P("HierarchyParentID", "P") + P("InnerColorRGB", "0x00FFFFFF") +
                 P("OuterColorRGB", "0x00000000") + P("Width", "30") + P("Height", "40") + P("CornerW", "5") +
                 P("CornerH", "6")),
            Text(list));
}

TEST(DrawUMLBaseTest, TheHierarchyParentIsFollowedByteForByte) {
  CPlainFigure f;
  // The call empties the list it is given even when the figure has no parent to report, so callers
  // cannot use it to collect the parents of several figures.
  std::deque<AnsiString> ids = {"stale", "entries"};
  f.Relationship(ids);
  EXPECT_TRUE(ids.empty());

  f.hierarchyParentID_ = "Package 1";
  f.Relationship(ids);
  ASSERT_EQ(1u, ids.size());
  EXPECT_EQ("Package 1", Bytes(ids[0]));

  const struct {
    const char* oldID;
    const char* expected;
  } renames[] = {{"package 1", "Package 1"}, {"Package 1 ", "Package 1"}, {"Package 1", "Package 2"}};
  for (const auto& c : renames) {
    SCOPED_TRACE(c.oldID);
    // Set again in each turn, because a matching rename replaces it. A difference in case or a
    // trailing space means another ID, and the parent stays.
    f.hierarchyParentID_ = "Package 1";
    f.OnChangedID(nullptr, c.oldID, "Package 2", nullptr);
    EXPECT_EQ(c.expected, Bytes(f.hierarchyParentID_));
  }
}

TEST(DrawUMLBaseTest, WhatAHookThrowsIsShownAndAnsweredFalse) {
  const struct {
    void (*thrower)();
    const char* shown;
  } cases[] = {
      {[] { throw std::runtime_error("壊れた値"); }, "壊れた値"},
      {[] { throw Sysutils::Exception("VCLの例外"); }, "VCLの例外."},
      {[] { throw 42; }, "何らかのエラー発生"},
  };
  // A standard exception shows its text as it is, a Sysutils::Exception gets a full stop added,
  // and any other type gives a fixed message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Has to exist before the restore, since it records the message that would otherwise go to the
    // user.
    CUserDouble user(1);
    CPlainFigure f;
    f.throwOnMove = c.thrower;
    TZelPropertyDataList list = List(Item(Common("7")));
    EXPECT_FALSE(f.RestoreInstance(&list));
    ASSERT_EQ(1u, user.Requests.size());
    // There is no rollback here, unlike for a refused list: the ID "A" from the list was already
    // stored when the move threw.
    EXPECT_EQ(c.shown, Bytes(user.Requests[0].Text));
    // What was set before the throw stays.
    EXPECT_EQ("A", Bytes(f.ID()));
  }
}
