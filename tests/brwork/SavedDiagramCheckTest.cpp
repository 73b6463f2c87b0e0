// The checks of a diagram's saved objects before they go on a screen: the
// connection lines whose ends no figure can take, and the parent links
// that close loops or reach too deep.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FigureTestSupport.h"
#include "HostileFileText.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/PropertyValue.h"
#include "drawing/SavedDiagramCheck.h"
#include "graphics/TFont.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace hostiletext;

namespace {

// The objects of the texts, each under the ID its text gives.
class CSaved {
 public:
  // Takes pairs of ID and file text. The lists are all built before the first address is taken,
  // because a growing vector moves its elements and would leave the pointers in m_Objects
  // dangling.
  explicit CSaved(const std::vector<std::pair<std::string, std::string>>& objects) {
    for (const auto& object : objects) m_Lists.push_back(figuretest::List(object.second));
    for (std::size_t i = 0; i < objects.size(); ++i)
      m_Objects.push_back({AnsiString(objects[i].first.c_str()), &m_Lists[i]});
  }
  const std::vector<TUML::TSavedObject>& Objects() const { return m_Objects; }
  // Reads the parent from the list at the time of the call, so it shows what a check has changed
  // there. The index is the position in the constructor's argument.
  std::string Parent(std::size_t i) const {
    return TUML::PropertyValue::Text(m_Lists[i].FindPropDataElement("HierarchyParentID")).c_str();
  }

 private:
  // m_Objects points into this vector: it must not grow after construction, and a copy of the
  // whole object would still point at the lists of the original.
  std::vector<TZelPropertyDataList> m_Lists;
  std::vector<TUML::TSavedObject> m_Objects;
};

// A figure with connection points 0 to 7, which a line can take as its end.
std::pair<std::string, std::string> Node(const char* id, const char* parent = "") {
  return {id, Figure("CDrawStart", id, parent)};
}
// A figure without connection points: fit for the hierarchy tests and as an end that no line may
// have.
std::pair<std::string, std::string> Box(const char* id, const std::string& parent = "") {
  return {id, Figure("CDrawRoundRect", id, parent)};
}
// A line between two IDs. The change is a pair of old and new text applied to the finished line;
// an empty old text means no change.
std::pair<std::string, std::string> Link(const char* id, const char* from, const char* to,
                                         const std::pair<std::string, std::string>& change = {}) {
  std::string text = Line(id, from, to);
  if (!change.first.empty()) text = Replaced(text, change.first, change.second);
  return {id, text};
}

// An entry with all its keys and the valid point number 0, so that only the given end number or
// object can be at fault. An entry lacking keys would be skipped and never checked.
std::string EndEntry(const char* id, const char* object) {
  return "<dpdData>" + P("CnctID", id) + P("ObjectName", object) + P("ConnectPointNumber", "0") +
         P("MultiplicityFrom", "") + P("MultiplicityTo", "") + P("Role", "") + "</dpdData>";
}

// The ends of the line as the file holds them, with one more entry.
std::pair<std::string, std::string> WithEnd(const std::string& entry) {
  // The end of the last connection entry together with the property that follows it. This text
  // marks the one place where another entry joins the list of ends, and it relies on MiddlePoint
  // coming right after that list.
  const std::string close = "</dpdData></gpdProperty><gpdProperty Name=\"MiddlePoint\">";
  return {close, "</dpdData>" + entry + "</gpdProperty><gpdProperty Name=\"MiddlePoint\">"};
}

}  // namespace

TEST(SavedDiagramCheck, LinesWhoseEndsNoFigureCanTakeAreFound) {
  // Each row has one fault at most, and the reason is compared in full, including the offending
  // value. In the row with -1, the changed number belongs to the second end, so the message names
  // E and its range 0 to 7.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> objects;
    const char* faulty;  // null: none
    const char* reason;
  } cases[] = {
      {"sound", {Node("S"), Node("E"), Link("L", "S", "E")}, nullptr, ""},
      {"an entry lacking a key is skipped, as the restore skips it",
       {Node("S"), Node("E"), Link("L", "S", "E", WithEnd("<dpdData>" + P("CnctID", "5") + "</dpdData>"))},
       nullptr, ""},
      {"the line itself", {Node("S"), Link("L", "S", "L")}, "L", "接続線の端が接続線自身を指しています"},
      {"another line", {Node("S"), Node("E"), Link("L1", "S", "E"), Link("L2", "L1", "E")}, "L2",
       "接続線の端が別の接続線を指しています(ObjectName=L1)"},
      {"no object", {Node("S"), Link("L", "S", "X")}, "L",
       "接続線の端が存在しないオブジェクトを指しています(ObjectName=X)"},
      {"an empty name", {Node("S"), Link("L", "S", "")}, "L",
       "接続線の端が存在しないオブジェクトを指しています(ObjectName=)"},
      {"a figure without connection points", {Node("S"), Box("R"), Link("L", "S", "R")}, "L",
       "接続線の端が接続点のないオブジェクトを指しています(ObjectName=R)"},
      {"a connection point the figure lacks",
       {Node("S"), Node("E"), Link("L", "S", "E", {P("ConnectPointNumber", "3"), P("ConnectPointNumber", "-1")})},
       "L", "接続線の端の接続点番号が範囲外です(ObjectName=E, ConnectPointNumber=-1)：0～7 です"},
      {"a third end", {Node("S"), Node("E"), Link("L", "S", "E", WithEnd(EndEntry("2", "S")))}, "L",
       "接続線の端の番号が不正です(CnctID=2)：端は 0 と 1 の二つです"},
      {"one end twice", {Node("S"), Node("E"), Link("L", "S", "E", WithEnd(EndEntry("1", "S")))}, "L",
       "接続線の同じ端が二つあります(CnctID=1)"},
      {"a line kind outside 0-3", {Node("S"), Node("E"), Link("L", "S", "E", {P("LineKind", "3"), P("LineKind", "4")})},
       "L", "接続線の線の結び方が範囲外です(LineKind=4)：0～3 のいずれかです"},
      {"a relationship kind outside 0-8",
       {Node("S"), Node("E"), Link("L", "S", "E", {P("RerationshipKind", "4"), P("RerationshipKind", "-1")})}, "L",
       "接続線の関係の種類が範囲外です(RerationshipKind=-1)：0～8 のいずれかです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CSaved saved(c.objects);
    TUML::TSavedObjectFault fault;
    // The function returns true when it finds nothing wrong, hence the comparison with a missing
    // culprit.
    EXPECT_EQ(c.faulty == nullptr, TUML::FindConnectionFault(saved.Objects(), fault));
    // For sound objects the content of the fault is left unchecked.
    if (!c.faulty) continue;
    EXPECT_STREQ(c.faulty, fault.objectID.c_str());
    EXPECT_STREQ(c.reason, fault.reason.c_str());
  }
}

TEST(SavedDiagramCheck, ParentLoopsAndChainsTooDeepAreCut) {
  // A loop of three, an object its own parent, one beside them under a
  // parent that is not there, a chain deeper than the limit.
  std::vector<std::pair<std::string, std::string>> objects = {Box("A", "C"), Box("B", "A"), Box("C", "B"),
                                                              Box("D", "D"), Box("F", "missing")};
  // Long enough for exactly two cuts. With a limit of 100 there would be 210 objects, R0 to R209;
  // R101 and R202 lose their parents, and a third cut would only fall at R303.
  const int chain = 2 * TUML::kMaxHierarchyDepth + 10;
  std::vector<std::string> ids;
  for (int i = 0; i < chain; ++i) ids.push_back("R" + std::to_string(i));
  // R0 has no parent, and each later object hangs under the one before it.
  for (int i = 0; i < chain; ++i) objects.push_back(Box(ids[i].c_str(), i == 0 ? "" : ids[i - 1]));
  // Up to here the order matters: A, B, C, D and F take places 0 to 4, and the chain begins at
  // place 5.
  const CSaved saved(objects);

  std::vector<std::string> cut;
  // The cuts are made in the lists themselves, which the objects reach by pointer; the returned
  // IDs name the objects that lost their parent.
  for (const AnsiString& id : TUML::CutHierarchyLoops(saved.Objects())) cut.push_back(id.c_str());
  // The loop is cut at the last link met going up from its first object;
  // the first object of the chain below the limit starts a chain of its own.
  const std::string past = "R" + std::to_string(TUML::kMaxHierarchyDepth + 1);
  // The first cut makes R(limit + 1) a new top, and the same distance below it comes the next: 2 *
  // limit + 2.
  const std::string pastAgain = "R" + std::to_string(2 * TUML::kMaxHierarchyDepth + 2);
  // From A the way up goes to C, then to B, and the link from B back to A closes the loop, so B is
  // cut. D is its own parent and loses that link.
  EXPECT_EQ((std::vector<std::string>{"B", "D", past, pastAgain}), cut);
  EXPECT_EQ("C", saved.Parent(0));
  EXPECT_EQ("", saved.Parent(1));
  EXPECT_EQ("B", saved.Parent(2));
  EXPECT_EQ("", saved.Parent(3));
  // A parent that does not exist is no loop, so the name stays in place.
  EXPECT_EQ("missing", saved.Parent(4));
  EXPECT_EQ("", saved.Parent(5 + TUML::kMaxHierarchyDepth + 1));
  // The object exactly at the limit keeps its parent; only the one after it is cut.
  EXPECT_EQ("R" + std::to_string(TUML::kMaxHierarchyDepth - 1), saved.Parent(5 + TUML::kMaxHierarchyDepth));
  // Cut once, nothing is left to cut.
  EXPECT_TRUE(TUML::CutHierarchyLoops(saved.Objects()).empty());
}

TEST(SavedDiagramCheck, AnObjectTellsWhatTheChecksReadOfItsListAsTheListDoes) {
  using TUML::CDrawCnctLine;
  // Casts to a reference, so a case whose last object is not a line ends in an exception instead
  // of a null pointer.
  const auto line = [](TUML::CDrawUMLBase& object) -> CDrawCnctLine& {
    return dynamic_cast<CDrawCnctLine&>(object);
  };
  // The smallest value outside the range; the limit itself still counts as inside.
  const int far = TUML::kMaxCoordinate + 1;
  // The line of Link: freely routed through two middle points, end 0 at a
  // free position on its figure, labelled.
  const std::vector<std::pair<std::string, std::string>> linked = {Node("S"), Node("E"), Link("L", "S", "E")};
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> objects;
    // Empty where the object is tested as it was created.
    std::function<void(TUML::CDrawUMLBase&)> change;  // of the last object
    // False means only that the object has to be checked by its saved list, not that it is faulty:
    // the rounded rectangle and the empty label's offset are false here while their lists are in
    // range.
    bool answers;                                     // the last object, unsaved
    bool listInRange;                                 // the last object's saved list
  } cases[] = {
      {"a line", linked, nullptr, true, true},
      {"a middle point beyond the range", linked, [&](auto& o) { line(o).SetMiddlePoint(1, TPoint(0, -far)); },
       false, false},
      {"a label's offset", linked, [&](auto& o) { line(o).SetLabelOffset(0, TPoint(far, 0)); }, false, false},
      {"the offset of an empty label, which its list leaves out", linked,
       [&](auto& o) {
         CDrawCnctLine& l = line(o);
         // Only empty labels are moved, so the values out of range never reach the saved list.
         for (int i = 0; i < l.LabelCount(); ++i)
           if (l.LabelString(i).IsEmpty()) l.SetLabelOffset(i, TPoint(0, far));
       },
       false, true},
      {"the label font's size", linked,
       [&](auto& o) { line(o).LabelFont().Font()->SetSize(TUML::kMaxFontSize + 1); }, false, false},
      {"a free end's position", linked,
       [&](auto& o) { line(o).ChangeCnctPnt(0, TUML::CDrawCnctInfo("S", TPoint(far, 0))); }, false, false},
      {"a broken line", linked,
       [&](auto& o) {
         // Both steps are needed for a line in range: with the kind alone, as in the next case,
         // the middle point is not placed and the line is refused.
         line(o).SetLineKind(CDrawCnctLine::lkBreak);
         line(o).SetMiddlePoint(0, TPoint(100, 200));
       },
       true, true},
      {"a broken line whose middle point is not placed yet", linked,
       [&](auto& o) { line(o).SetLineKind(CDrawCnctLine::lkBreak); }, false, false},
      {"a broken line's middle point", linked,
       [&](auto& o) {
         line(o).SetLineKind(CDrawCnctLine::lkBreak);
         line(o).SetMiddlePoint(0, TPoint(far, 0));
       },
       false, false},
      {"a node at the range's edge", {Node("S")},
       [](auto& o) {
         // Both ends of the range are inclusive, the positive as well as the negative one.
         o.SetLeft(TUML::kMaxCoordinate);
         o.SetTop(-TUML::kMaxCoordinate);
       },
       true, true},
      {"a node beyond it", {Node("S")}, [&](auto& o) { o.SetTop(far); }, false, false},
      {"a decision", {{"D", Figure("CDrawDecision", "D")}}, nullptr, true, true},
      {"a rounded rectangle, which saves more", {Box("R")}, nullptr, false, true},
      {"a line on a figure not there", {Node("S"), Link("L", "S", "X")}, nullptr, true, true},
      {"a line on another line", {Node("S"), Node("E"), Link("L1", "S", "E"), Link("L2", "L1", "E")}, nullptr, true,
       true},
      {"a line on a figure without connection points", {Node("S"), Box("R"), Link("L", "S", "R")}, nullptr, true,
       true},
      {"a connection point the figure lacks",
       {Node("S"), Node("E"), Link("L", "S", "E", {P("ConnectPointNumber", "3"), P("ConnectPointNumber", "8")})},
       nullptr, true, true},
      {"a line on itself", {Node("S"), Link("L", "S", "L")}, nullptr, true, true},
      {"lines sharing Japanese figures, the last on one not there",
       {Node("親"), Node("子"), Link("線1", "親", "子"), Link("線2", "子", "親"), Link("線3", "子", "無")}, nullptr,
       true, true},
      {"names in Japanese and in bytes the tree's code cannot hold", {Node("親"), Node("子", "親"), Link("線", "親", "子")},
       [](auto& o) {
         // Set on the object directly, since these bytes are to reach the check without passing
         // through the file text first.
         o.hierarchyParentID_ = "\x81\xff";
         o.SetID("\xfe");
       },
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<TUML::CDrawUMLBase>> objects;
    for (const auto& object : c.objects) {
      // Built by the factory from the saved text, so the objects start out as they would after
      // loading.
      objects.push_back(TUML::CreateDrawObject(figuretest::List(object.second)));
      ASSERT_NE(nullptr, objects.back());
    }
    // The change comes before the question and before saving, so both routes see the same state.
    if (c.change) c.change(*objects.back());
    EXPECT_EQ(c.answers, TUML::AnswersUnsaved(*objects.back()));

    // Each object by its saved list, and by itself where it answers: the
    // same verdicts, the same fault.
    TUML::CConnectionCheck bySaved;
    // Gets the same objects in the same order as bySaved, so that both must name the same first
    // fault.
    TUML::CConnectionCheck byObjects;
    // Holds the handles until the end of the case, because the saved objects carry bare pointers
    // into these lists and Find runs only after the loop.
    std::vector<TUML::CDrawSerializeIF::TPropertyListHandle> lists;
    for (const auto& object : objects) {
      lists.push_back(object->SaveInstance());
      ASSERT_NE(nullptr, lists.back().Get());
      const TUML::TSavedObject saved{object->ID(), lists.back().Get()};
      TUML::TSavedObjectFault fault;
      const bool inRange = TUML::FindValueFault(saved, fault);
      // The table states the range only for the last object; the others are there as its ends.
      if (object == objects.back()) {
        EXPECT_EQ(c.listInRange, inRange) << fault.reason.c_str();
      }
      bySaved.Add(saved);
      // An object that cannot answer enters this check by its list too, so the check may hold a
      // mixture of both kinds.
      if (!TUML::AnswersUnsaved(*object)) {
        byObjects.Add(saved);
        continue;
      }
      // The rule that allows skipping the save: an object that answers for itself must never have
      // a list with a value out of range.
      EXPECT_TRUE(inRange) << fault.reason.c_str();
      byObjects.Add(object->ID(), *object);
      EXPECT_EQ(std::string(TUML::HierarchyParentIDOf(*lists.back().Get()).c_str()),
                TUML::HierarchyParentIDOf(*object).c_str());
    }
    TUML::TSavedObjectFault fromLists;
    TUML::TSavedObjectFault fromObjects;
    // Compares the two routes with each other only. Whether a line on itself or on a missing
    // figure is a fault is settled by the table of the first test.
    EXPECT_EQ(bySaved.Find(fromLists), byObjects.Find(fromObjects));
    EXPECT_STREQ(fromLists.objectID.c_str(), fromObjects.objectID.c_str());
    EXPECT_STREQ(fromLists.reason.c_str(), fromObjects.reason.c_str());
  }
}

// What the checks take for a stored text is what the list gives back of it:
// cut at a NUL, Japanese converted there and back, bytes the tree's code
// cannot hold as the converter leaves them.
TEST(SavedDiagramCheck, AStoredTextIsWhatTheListGivesBack) {
  // Compares by length, so that bytes after a NUL would show up and not be dropped by the
  // comparison.
  const auto bytes = [](const AnsiString& s) { return std::string(s.c_str(), s.Length()); };
  // Texts with a NUL inside need their length stated, as a plain literal would end at the NUL.
  // "ab\0cd" goes in with 5 bytes, and both sides must give back "ab".
  const AnsiString cases[] = {"",         "Class 12",   AnsiString("ab\0cd", 5), "\x01\x7f~\\", "\x90\x65",
                              "\x81\xff", "ab\x82\xa0", AnsiString("\x90\x65\0x", 4)};
  for (const AnsiString& text : cases) {
    SCOPED_TRACE(bytes(text));
    TZelPropertyDataList list;
    TUML::PropertyValue::SetText(&list, "Key", text);
    // One side makes the full way through a list, the other predicts the result without one; the
    // prediction has to match for every text.
    EXPECT_EQ(bytes(TUML::PropertyValue::Text(list.FindPropDataElement("Key"))),
              bytes(TUML::PropertyValue::StoredText(text)));
  }
}
