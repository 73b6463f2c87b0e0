// A class model's names, its indexed setters, reordering and copies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/classes/UmlClassModel.h"

using namespace modeltest;
using TUML::CUmlClassModel;

namespace {

// The sign goes through the setter while the name is a plain field; the sign is what the move
// tests below depend on.
TUML::CUmlClassModelMethod Method(const char* name, const char* sign) {
  TUML::CUmlClassModelMethod method;
  method._name = name;
  method.SetVisibility(sign);
  return method;
}

// Reduces the operations to their names in list order, so a test can compare order and count in
// one step.
std::vector<std::string> Names(const CUmlClassModel& model) {
  std::vector<std::string> names;
  for (const auto& method : model._methods) names.push_back(Bytes(method._name));
  return names;
}

// Operations a, b, c with the signs "+", "-", "+".
CUmlClassModel ThreeMethods() {
  // The middle sign differs, so "a" and "c" are each other's nearest partner although they are not
  // adjacent, and "b" has no partner at all.
  CUmlClassModel model;
  model._methods = {Method("a", "+"), Method("b", "-"), Method("c", "+")};
  return model;
}

}  // namespace

// Each setter rebuilds the object name as package, "::" and class. An empty package still gives
// "::Shape", and an empty class gives "geo::". Before any setter has run the name is "", not "::".
TEST(UmlClassModel, TheObjectNameFollowsPackageAndClass) {
  CUmlClassModel model;
  EXPECT_EQ("", Bytes(model.GetName()));
  // GetClassName gives the name of the model type, although SetClassName sets the class part of
  // the object name.
  EXPECT_EQ("CUmlClassModel", Bytes(model.GetClassName()));
  EXPECT_EQ("+", Bytes(model._visibility));
  model.SetClassName("Shape");
  EXPECT_EQ("::Shape", Bytes(model.GetName()));
  model.SetPackageName("geo");
  EXPECT_EQ("geo::Shape", Bytes(model.GetName()));
  model.SetClassName("");
  EXPECT_EQ("geo::", Bytes(model.GetName()));
}

TEST(UmlClassModel, RenamingReKeysTheModelInItsContainer) {
  COwner owner;
  TUML::CUmlObjectContainer models(&owner, "CUmlClassModel");
  CUmlClassModel model;
  model.SetClassName("A");
  auto* held = static_cast<CUmlClassModel*>(models.Add(model));
  // The container holds its own copy, so the rename must be made on the held object. The container
  // has to follow: the same pointer is found under "p::A" and the old key "::A" is gone.
  held->SetPackageName("p");
  EXPECT_EQ(held, models.Find("p::A"));
  EXPECT_EQ(nullptr, models.Find("::A"));
}

// The text before the last "::" is the package and the rest is the class. Without a separator the
// whole id is the class. In "a:::b" the colons are paired from the left, giving "a" and ":b"; a
// plain search for "::" from the end would give "a:" and "b".
TEST(UmlClassModel, SplitObjectIdAtTheLastScope) {
  const struct {
    const char* id;
    const char* package;
    const char* className;
  } cases[] = {{"a::b::C", "a::b", "C"}, {"C", "", "C"},      {"::C", "", "C"},
               {"a::", "a", ""},         {"a:::b", "a", ":b"}, {"", "", ""},
               {"表::ソ", "表", "ソ"}};
  for (const auto& c : cases) {
    // Both outputs start as "old", so a case that should deliver "" fails if the function just
    // leaves the argument alone.
    AnsiString package = "old", className = "old";
    CUmlClassModel::SplitObjectID(c.id, &package, &className);
    EXPECT_EQ(std::string(c.package), Bytes(package)) << c.id;
    EXPECT_EQ(std::string(c.className), Bytes(className)) << c.id;
  }
  AnsiString className = "old";
  // Either output pointer may be null, or both, and the remaining one is still filled.
  CUmlClassModel::SplitObjectID("a::b", nullptr, &className);
  EXPECT_EQ("b", Bytes(className));
  CUmlClassModel::SplitObjectID("a::b", nullptr, nullptr);
}

TEST(UmlClassModel, SettersReplaceAppendOrRefuseWithTheirLogLine) {
  // One row per kind of member, so the four setters share the same checks. The log line is a
  // format taking the refused index and the current count, and its wording must match the setter's
  // exactly.
  struct TSetter {
    const char* logLine;
    std::function<void(CUmlClassModel&, int)> set;
    std::function<int(const CUmlClassModel&)> count;
  };
  const TSetter setters[] = {
      {"CUmlClassModel::SetMethod: i=%d, MethodCount=%d",
       [](CUmlClassModel& m, int i) { m.SetMethod(i, Method("x", "+")); },
       [](const CUmlClassModel& m) { return static_cast<int>(m._methods.size()); }},
      {"CUmlClassModel::SetAttribute: i=%d, AttributeCount=%d",
       [](CUmlClassModel& m, int i) { m.SetAttribute(i, TUML::CUmlClassModelAttribute()); },
       [](const CUmlClassModel& m) { return static_cast<int>(m._attributes.size()); }},
      {"CUmlClassModel::SetTemplateArg: i=%d, TemplateArgCount=%d",
       [](CUmlClassModel& m, int i) { m.SetTemplateArg(i, TUML::CUmlClassModelTemplateArg()); },
       [](const CUmlClassModel& m) { return static_cast<int>(m._templateArgs.size()); }},
      {"CUmlClassModel::SetTypedef: i=%d, TpedefCount=%d",
       [](CUmlClassModel& m, int i) { m.SetTypedef(i, TUML::CUmlClassModelTypedef()); },
       [](const CUmlClassModel& m) { return static_cast<int>(m._typedefs.size()); }},
  };
  for (const TSetter& setter : setters) {
    SCOPED_TRACE(setter.logLine);
    LogToTempFile log;
    CUmlClassModel model;
    // Each index equals the current count, so four calls append four entries. The call at 1 that
    // follows replaces one, and the count stays 4.
    for (int i = 0; i < 4; ++i) setter.set(model, i);
    setter.set(model, 1);
    ASSERT_EQ(4, setter.count(model));
    // With four entries, 4 would still append, so 5 is the first index refused.
    for (int i : {5, -1}) {
      try {
        setter.set(model, i);
        // Reached when the setter did not throw. Without it a missing exception would pass
        // unnoticed, as the text check sits in the handler.
        ADD_FAILURE() << i;
      } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("引数が大きい", e.what());
      }
      char line[128];
      // The count in the log is the one before the refused call, which must not have changed it: 4
      // both times.
      std::snprintf(line, sizeof line, setter.logLine, i, 4);
      EXPECT_NE(std::string::npos, log.Text().find(std::string(line) + "\n")) << log.Text();
    }
    EXPECT_EQ(4, setter.count(model));
  }
  // Replacing in the middle must change that place alone and keep the order of its neighbours.
  CUmlClassModel model = ThreeMethods();
  model.SetMethod(1, Method("x", "#"));
  EXPECT_EQ((std::vector<std::string>{"a", "x", "c"}), Names(model));
}

// A move skips members with another sign and returns the index where the member ends up. Moving
// "c" up from 2 passes "b" and swaps with "a", giving c, b, a and 0. "b" finds no partner, so it
// stays and its own index 1 comes back.
TEST(UmlClassModel, MovesSwapWithTheNearestMemberOfTheSameSign) {
  const struct {
    bool up;
    int index;
    int result;
    std::vector<std::string> order;
  } cases[] = {
      {true, 2, 0, {"c", "b", "a"}},  {true, 1, 1, {"a", "b", "c"}},  {true, 0, 0, {"a", "b", "c"}},
      {false, 0, 2, {"c", "b", "a"}}, {false, 1, 1, {"a", "b", "c"}}, {false, 2, 2, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.up ? "up " : "down ") + std::to_string(c.index));
    CUmlClassModel model = ThreeMethods();
    EXPECT_EQ(c.result, c.up ? model.MoveUpMethod(c.index) : model.MoveDownMethod(c.index));
    EXPECT_EQ(c.order, Names(model));
  }
}

TEST(UmlClassModel, MovesAtTheEndsOfAListAndOutsideIt) {
  CUmlClassModel model;
  // Moving up from 0 returns 0 even on an empty list, so the first place is answered before any
  // range check. Moving down from 0 on the same empty list throws.
  EXPECT_EQ(0, model.MoveUpMethod(0));
  EXPECT_EQ(0, model.MoveUpAttribute(0));
  EXPECT_EQ(0, model.MoveUpTypedef(0));
  EXPECT_THROW(model.MoveDownMethod(0), std::out_of_range);
  model._attributes.resize(2);
  // The two attributes now differ in sign, so neither can move and each call returns the index it
  // was given.
  model._attributes[1].SetVisibility("-");
  EXPECT_EQ(0, model.MoveDownAttribute(0));
  EXPECT_EQ(1, model.MoveUpAttribute(1));
  EXPECT_THROW(model.MoveUpAttribute(2), std::out_of_range);
  EXPECT_THROW(model.MoveDownAttribute(-1), std::out_of_range);
  // Here the swap is with the direct neighbour. "first" goes from 0 to 1, then moving entry 2 up
  // pushes it on to 2.
  model._typedefs.resize(3);
  model._typedefs[0]._newType = "first";
  EXPECT_EQ(1, model.MoveDownTypedef(0));
  EXPECT_EQ("first", Bytes(model._typedefs[1]._newType));
  EXPECT_EQ(1, model.MoveUpTypedef(2));
  EXPECT_EQ("first", Bytes(model._typedefs[2]._newType));
}

TEST(UmlClassModel, RemovalAtAnIndexIsCheckedAndClearingEmptiesOneKind) {
  CUmlClassModel model = ThreeMethods();
  model._attributes.resize(2);
  model._typedefs.resize(1);
  model.DeleteMethod(1);
  EXPECT_EQ((std::vector<std::string>{"a", "c"}), Names(model));
  // Two operations are left after the removal, so 2 is the first index out of range.
  for (int bad : {-1, 2, 99}) {
    try {
      model.DeleteMethod(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      // The message is part of what is checked, so a bare standard exception with another text
      // would fail here.
      EXPECT_STREQ("invalid deque<T> subscript", e.what());
    }
  }
  EXPECT_THROW(model.DeleteTypedef(1), std::out_of_range);
  // The refused removals must have left the operations untouched.
  EXPECT_EQ((std::vector<std::string>{"a", "c"}), Names(model));
  model.DeleteAttribute(1);
  model.DeleteTypedef(0);
  EXPECT_EQ(1u, model._attributes.size());
  EXPECT_TRUE(model._typedefs.empty());

  model.ClearAttributes();
  EXPECT_TRUE(model._attributes.empty());
  // Clearing the attributes must not reach the other lists: both remaining operations are still
  // there.
  EXPECT_EQ(2u, model._methods.size());
  model.ClearMethods();
  model.ClearTypedefs();
  EXPECT_TRUE(model._methods.empty());
}

TEST(UmlClassModel, ClonesAndCopiesShareNothingAndBelongNowhere) {
  COwner owner;
  TUML::CUmlObjectContainer models(&owner, "CUmlClassModel");
  CUmlClassModel source = ThreeMethods();
  source.SetClassName("A");
  // Gives one operation an argument, so the copy can be checked one level below the operations
  // themselves.
  source._methods[0]._args.resize(1);
  auto* held = static_cast<CUmlClassModel*>(models.Add(source));

  std::unique_ptr<TUML::CUmlObject> clone(held->Clone());
  auto* cloned = dynamic_cast<CUmlClassModel*>(clone.get());
  ASSERT_NE(nullptr, cloned);
  // The held object has a parent, but its clone must not: it belongs to the caller, here through
  // the unique_ptr.
  EXPECT_EQ(nullptr, cloned->GetParent());
  EXPECT_EQ("::A", Bytes(cloned->GetName()));
  // Changes both an operation and an argument nested in one. A copy sharing either level would
  // show the change in the held object.
  cloned->_methods[0]._args[0]._name = "changed";
  cloned->_methods[1]._name = "changed";
  EXPECT_EQ("", Bytes(held->_methods[0]._args[0]._name));
  EXPECT_EQ("b", Bytes(held->_methods[1]._name));

  CUmlClassModel assigned;
  assigned = *held;
  assigned._attributes.resize(1);
  EXPECT_TRUE(held->_attributes.empty());
  *held = *held;
  // Self-assignment must not empty the lists, which would happen if the target were cleared before
  // the source was read.
  EXPECT_EQ(3u, held->_methods.size());
  *held = *cloned;
  // Assignment takes over the contents but not the place: the clone has no parent, yet the held
  // object stays in its container.
  EXPECT_EQ(&models, held->GetParent());
  EXPECT_EQ("changed", Bytes(held->_methods[1]._name));
}
