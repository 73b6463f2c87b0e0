// Payloads no instance of ours writes, as any program may put them on the
// clipboard: each is pasted or refused with nothing changed; never a hang,
// a crash, or an object that is its own ancestor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "FigureTestSupport.h"

namespace cbtest {
namespace {

// No chain of parents on the screen comes back to where it started.
void ExpectNoParentLoops(TZelUmlScreen& screen) {
  // Walks up from each object with a fresh set, so a loop is found even when the start only leads
  // into it: for X under Y and Y under Y, the walk from X meets Y twice.
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
    std::set<const TUML::CDrawObject*> seen;
    // The walk ends at an object with no parent ID or with a parent ID that no object on the
    // screen has.
    for (const TUML::CDrawObject* at = screen.GetDrawObject(i); at && !at->hierarchyParentID_.IsEmpty();
         at = screen.FindDrawObject(at->hierarchyParentID_)) {
      if (!seen.insert(at).second) {
        ADD_FAILURE() << "a loop of parents through " << Bytes(at->ID());
        // Leaving here is what ends the walk; a loop would otherwise keep it going for ever.
        return;
      }
    }
  }
}

// The plain pointers only borrow the figures, which must stay alive until ObjectsPayload returns.
std::wstring Payload(const std::vector<std::unique_ptr<TUML::CDrawUMLBase>>& figures) {
  std::vector<const TUML::CDrawUMLBase*> raw;
  for (const auto& figure : figures) raw.push_back(figure.get());
  return ObjectsPayload(raw);
}

using Figures = std::vector<std::unique_ptr<TUML::CDrawUMLBase>>;

// Each parent is stored as an ID without a lookup, so it may name the figure itself or one further
// down the list.
Figures Packages(const std::vector<std::pair<const char*, const char*>>& idAndParent) {
  Figures figures;
  int left = 0;
  for (const auto& [id, parent] : idAndParent) {
    figures.push_back(Package(id, left += 1000));
    figures.back()->hierarchyParentID_ = parent;
  }
  return figures;
}

// K0 has no parent and each later figure names the one before it: a length of 150 gives K0 to
// K149, the last with 149 ancestors.
Figures Chain(int length) {
  Figures figures;
  for (int i = 0; i < length; ++i) {
    figures.push_back(Package(("K" + std::to_string(i)).c_str(), i * 10));
    if (i > 0) figures.back()->hierarchyParentID_ = ("K" + std::to_string(i - 1)).c_str();
  }
  return figures;
}

// All the lines join the same two figures, so 2000 lines make 2002 objects.
Figures Star(int lines) {
  Figures figures;
  figures.push_back(Shape("Hub", 0));
  figures.push_back(Shape("Spoke", 20000));
  for (int i = 0; i < lines; ++i) figures.push_back(apptest::Line(("L" + std::to_string(i)).c_str(), "Hub", "Spoke"));
  return figures;
}

// Objects of the eight keys every figure needs, and nothing else.
std::wstring Minimal(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    std::string object = figuretest::Common();
    // Only the first quoted A is replaced, its three characters including the quotes, which gives
    // the objects the distinct IDs M0, M1 and so on. The text must contain it, or replace throws.
    object.replace(object.find("\"A\""), 3, "\"M" + std::to_string(i) + "\"");
    list += "<GeneralPropertyData>" + object + "</GeneralPropertyData>";
  }
  const std::string text =
      "<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList>" + list +
      "</UmlObjList></ClipboardData>";
  // Widens char by char, which keeps the text only while it is ASCII.
  return std::wstring(text.begin(), text.end());
}

// Every opened element is closed again, so the depth is the only unusual thing about the text.
std::wstring Nested(int depth) {
  std::wstring text = L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList>";
  for (int i = 0; i < depth; ++i) text += L"<a>";
  for (int i = 0; i < depth; ++i) text += L"</a>";
  return text + L"</UmlObjList></ClipboardData>";
}

TEST(ClipboardHostile, EveryPayloadIsPastedOrRefusedAndNoObjectIsItsOwnAncestor) {
  Figures twice;
  // The two differ in their left edge, so the check can tell that the later one, at 9000, is the
  // one left.
  twice.push_back(Shape("B", 0));
  twice.push_back(Shape("B", 9000));
  Figures selfLine;
  selfLine.push_back(Shape("A", 0));
  // The line's first end names the line's own ID.
  selfLine.push_back(apptest::Line("Self", "Self", "A"));
  const struct {
    // The counts expected by the checks include T, which is in the diagram before the paste: 150
    // chained figures give 151 IDs.
    const char* name;
    std::wstring payload;
    bool pasted;
    std::function<void(CClipboardWorld&)> check;
  } cases[] = {
      {"own parent", Payload(Packages({{"S", "S"}})), true,
       [](CClipboardWorld& w) { EXPECT_EQ("", w.Parent("Target", "S")); }},
      {"parent loop", Payload(Packages({{"C1", "C2"}, {"C2", "C3"}, {"C3", "C1"}})), true,
       [](CClipboardWorld& w) { EXPECT_EQ(4u, w.IDs("Target").size()); }},
      {"chain deeper than kept", Payload(Chain(150)), true,
       [](CClipboardWorld& w) { EXPECT_EQ(151u, w.IDs("Target").size()); }},
      {"one ID twice", Payload(twice), true,
       [](CClipboardWorld& w) {
         EXPECT_EQ(Texts({"B", "T"}), w.IDs("Target"));
         EXPECT_EQ(9000, w.Screen("Target").FindDrawObject("B")->Left());
       }},
      {"a line on itself", Payload(selfLine), true,
       [](CClipboardWorld& w) { EXPECT_EQ(Texts({"A", "T"}), w.IDs("Target")); }},
      {"many lines on one figure", Payload(Star(2000)), true,
       [](CClipboardWorld& w) { EXPECT_EQ(2003u, w.IDs("Target").size()); }},
      {"deep nesting", Nested(10000), false, nullptr},
      {"100,000 objects", Minimal(100000), false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the world, which is given a plain pointer to it, and so destroyed after it.
    auto target = Shape("T", 90000);
    CClipboardWorld w;
    w.OpenDiagrams({{"Target", {target.get()}}});
    const std::wstring before = w.Document("Target");
    try {
      w.Paste("Target", c.payload);
      // Reached only when the paste threw nothing; a refusal goes to the handler below, and an
      // exception of another kind fails the test.
      EXPECT_TRUE(c.pasted);
      if (c.check) c.check(w);
    } catch (const std::runtime_error& e) {
      EXPECT_FALSE(c.pasted);
      EXPECT_EQ("クリップボードデータが異常です", std::string(e.what()));
      EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
    }
    // Checked after a refusal too, and before the undo takes the pasted objects away.
    ExpectNoParentLoops(w.Screen("Target"));
    // What was pasted can be stored, and undone to the diagram before.
    if (c.pasted) {
      // A single undo has to take back the whole paste, however many objects it brought.
      ASSERT_TRUE(w.app.UndoRedoList().Undo());
      EXPECT_EQ("", dgmtest::FirstDifference(before, w.Document("Target")));
    }
  }
}

}  // namespace
}  // namespace cbtest
