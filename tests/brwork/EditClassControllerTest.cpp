// The class edit dialog's decisions without its window: OK against the
// dictionary, the guard on the name cells, the enable rules, the signs of
// new members and the member actions on the working copy.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EditClassTestSupport.h"
#include "forms/dialogs/EditClassController.h"
#include "model/classes/UmlClassDictionary.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace editclasstest;
using TUML::CEditClassController;
using TUML::CMemberRef;

namespace editclasscontrollertest {

// The grid's list as it holds the class fields of model.
TZelPropertyDataList GridOf(const TUML::CUmlClassModel& model) {
  // SaveInstance runs on a local copy, so the const argument of the caller is not touched by the
  // saving.
  TUML::CUmlClassModel copy(model);
  const TUML::CDrawSerializeIF::TPropertyListHandle list = copy.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  // The list is returned by value because the handle from SaveInstance is local to this function;
  // the caller needs a list that lives on after it.
  return *list.Get();
}

// Sets nothing but the two name parts. A grid built from it therefore carries names and otherwise
// default class fields, which keeps the OK cases about the name alone.
TUML::CUmlClassModel Named(const char* package, const char* name) {
  TUML::CUmlClassModel model;
  model.SetPackageName(package);
  model.SetClassName(name);
  return model;
}

// Joins each name with its sign, so "kept" with "-" becomes "kept-". One vector comparison then
// checks the number of operations, their order, their names and their signs.
std::vector<std::string> MethodNames(const TUML::CUmlClassModel& model) {
  std::vector<std::string> names;
  for (const auto& method : model._methods) names.push_back(Text(method._name) + Text(method._visibility));
  return names;
}

TEST(EditClassController, OkChecksTheNameAgainstTheDictionary) {
  TUML::CUmlClassDictionary dictionary;
  // The first entry has the same full name as the class being edited, the second belongs to
  // another class. That pair separates "found itself" from a real clash.
  dictionary._items.Add(Named("geo", "Shape"));
  dictionary._items.Add(Named("geo", "Circle"));
  const char* const kClash = "既に同名の名前空間::クラス名(geo::Circle)が存在します。\n名前を変更してください。";
  struct {
    // Passed on as the controller's third argument. With false, the name the class started with is
    // let through although the dictionary holds it; with true, the same geo::Shape is refused like
    // any other entry.
    bool always;
    const char* package;
    const char* name;
    const char* refusal;  // null: accepted
  } const cases[] = {
      {false, "geo", "Shape", nullptr},  // the class itself
      {false, "geo", "Circle", kClash},
      {false, "geo", "Square", nullptr},
      {false, "other", "Circle", nullptr},  // the whole object name counts
      {true, "geo", "Shape", "既に同名の名前空間::クラス名(geo::Shape)が存在します。\n名前を変更してください。"},
      {true, "geo", "Circle", kClash},
      {true, "geo", "Square", nullptr},
      {true, "", "Square", nullptr},
  };
  for (const auto& c : cases) {
    const TUML::CUmlClassModel start = SampleClass();
    // Each row gets a fresh controller, because an accepted OK writes m_resultModel and would
    // change the starting point of the next row.
    CEditClassController controller(start, TUML::CPrjDataNameID("prj", "dic"), c.always, true);
    const auto result = controller.Accept(GridOf(Named(c.package, c.name)), &dictionary);
    const std::string label = std::string(c.always ? "always " : "") + c.package + "::" + c.name;
    if (c.refusal) {
      EXPECT_EQ(CEditClassController::okMessage, result.verdict) << label;
      EXPECT_EQ(c.refusal, Text(result.text)) << label;
      // A refusal must leave the whole result as it was given, not just its name: the text of all
      // fields is compared first, then the name that the refused grid tried to replace.
      EXPECT_EQ(ClassText(start), ClassText(controller.m_resultModel)) << label;
      EXPECT_EQ("geo::Shape", Text(controller.m_resultModel.GetName())) << label;
    } else {
      EXPECT_EQ(CEditClassController::okAccepted, result.verdict) << label;
      // The separator stays even when the package is empty: the last row, "" with "Square", is
      // expected as "::Square".
      EXPECT_EQ(std::string(c.package) + "::" + c.name, Text(controller.m_resultModel.GetName())) << label;
    }
  }
}

// The class fields come from the grid, the members only from the working copy.
TEST(EditClassController, OkBuildsOneModelFromGridAndWorkingCopy) {
  // An empty dictionary rules out a name clash, so the outcome depends on how the two sources are
  // merged.
  TUML::CUmlClassDictionary dictionary;
  CEditClassController controller(SampleClass(), TUML::CPrjDataNameID("prj", "dic"), false, true);
  // The working copy now differs from both the sample and the grid: one operation, no typedefs,
  // and the sample's two attributes untouched. Each list in the result can thus be traced to its
  // source.
  controller.m_workModel._methods = {Method("kept", "-")};
  controller.m_workModel._typedefs.clear();
  // Class fields in the working copy have to lose against the grid. If they were taken from here,
  // the result would be called geo::IgnoredName.
  controller.m_workModel.SetClassName("IgnoredName");
  TUML::CUmlClassModel edited = Named("geo", "Shape");
  edited.SetStereotype("interface");
  // Decoys: the grid's list is built from a model that has members too, and neither "fromGrid"
  // entry may reach the result.
  edited._methods = {Method("fromGrid", "+")};
  edited._attributes = {Attribute("fromGrid", "+")};
  TUML::CUmlClassModelTemplateArg arg;
  arg._name = "T";
  edited._templateArgs = {arg};
  // Asserted, not just expected, since the checks below read a result that exists in this form
  // only after an accepted OK.
  ASSERT_EQ(CEditClassController::okAccepted, controller.Accept(GridOf(edited), &dictionary).verdict);
  const TUML::CUmlClassModel& result = controller.m_resultModel;
  EXPECT_EQ("geo::Shape", Text(result.GetName()));
  EXPECT_EQ("interface", Text(result.Stereotype()));
  ASSERT_EQ(1u, result._templateArgs.size());
  EXPECT_EQ("T", Text(result._templateArgs[0]._name));
  EXPECT_EQ(std::vector<std::string>{"kept-"}, MethodNames(result));
  // Two attributes prove the working copy as the source, as the grid's model had one. The count is
  // asserted because index 1 is read next.
  ASSERT_EQ(2u, result._attributes.size());
  EXPECT_EQ(MemberText(controller.m_workModel._attributes[1]), MemberText(result._attributes[1]));
  EXPECT_TRUE(result._typedefs.empty());
}

TEST(EditClassController, OkWithoutDictionaryIsRefusedAndChangesNothing) {
  CEditClassController controller(SampleClass(), TUML::CPrjDataNameID("prj", "none"), false, true);
  // This change makes a partial takeover visible: if the refused OK had already copied members,
  // the result would lack the sample's operations.
  controller.m_workModel._methods.clear();
  const auto result = controller.Accept(GridOf(Named("geo", "Other")), nullptr);
  // The verdict is the same as for a name clash; just the text tells the two refusals apart. The
  // caller needs a single path to show either.
  EXPECT_EQ(CEditClassController::okMessage, result.verdict);
  EXPECT_EQ("ディクショナリの取得に失敗", Text(result.text));
  EXPECT_EQ(ClassText(SampleClass()), ClassText(controller.m_resultModel));
}

// The last constructor argument decides whether the names may change; the guard then goes by the
// property name alone and needs no dictionary, which is why the id is left at its default.
TEST(EditClassController, OnlyTheTwoNameCellsOfAFixedClassAreGuarded) {
  CEditClassController fixed(SampleClass(), TUML::CPrjDataNameID(), false, false);
  CEditClassController free(SampleClass(), TUML::CPrjDataNameID(), false, true);
  for (const char* name : {"ClassName", "PackageName"}) {
    EXPECT_TRUE(fixed.RefusesCellChange(name)) << name;
    EXPECT_FALSE(free.RefusesCellChange(name)) << name;
  }
  // The match is exact. A different case, a trailing blank or an empty name is not one of the
  // guarded cells, and neither is a different property.
  for (const char* name : {"Stereotype", "Comment", "classname", "ClassName ", ""})
    EXPECT_FALSE(fixed.RefusesCellChange(name)) << name;
  EXPECT_STREQ("クラス名とパッケージ名は変更できません", CEditClassController::kNamesFixed);
}

TEST(EditClassController, MemberActionsNeedTheClassInfoPageAndTheirNodeLevel) {
  struct {
    bool classInfo;
    // Level 0 is a group node and level 1 a member below it. A group is enough for adding, whereas
    // changing needs a member; -1 enables neither, and off the class info page the level does not
    // matter.
    int level;
    bool newEnabled;
    bool memberEnabled;
  } const cases[] = {
      {false, -1, false, false}, {false, 0, false, false}, {false, 1, false, false},
      {true, -1, false, false},  {true, 0, true, false},   {true, 1, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.newEnabled, CEditClassController::NewMemberEnabled(c.classInfo, c.level)) << c.classInfo << c.level;
    EXPECT_EQ(c.memberEnabled, CEditClassController::MemberActionEnabled(c.classInfo, c.level))
        << c.classInfo << c.level;
  }
}

// Kinds are numbered 0 for operations, 1 for attributes and 2 for typedefs. Attributes start as
// "-", the other two as "+".
TEST(EditClassController, NewMembersGetTheirTextsAndSignAndGoLast) {
  EXPECT_EQ("+", Text(CEditClassController::DefaultSign(0)));
  EXPECT_EQ("-", Text(CEditClassController::DefaultSign(1)));
  EXPECT_EQ("+", Text(CEditClassController::DefaultSign(2)));
  CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
  // Starts filled on purpose: NewMember must clear what the slot held before, or the comparison
  // with a bare NewMethod fails.
  TUML::CUmlClassModelMethod method = FullMethod();
  TUML::CUmlClassModelAttribute attribute;
  TUML::CUmlClassModelTypedef typedefModel;
  // The slots are pointers to the three locals, and the kind selects which one is read or written.
  // The locals must outlive each call that gets the slots.
  const TUML::CMemberSlots fields{&method, &attribute, &typedefModel};
  CEditClassController::NewMember(0, "~", fields);
  EXPECT_EQ(MemberText(Method("NewMethod", "~")), MemberText(method));
  CEditClassController::NewMember(1, "#", fields);
  EXPECT_EQ(MemberText(Attribute("NewAttribute", "#")), MemberText(attribute));
  CEditClassController::NewMember(2, "-", fields);
  EXPECT_EQ(MemberText(Typedef("OldType", "NewType", "-")), MemberText(typedefModel));
  EXPECT_THROW(CEditClassController::NewMember(3, "+", fields), std::logic_error);

  // The returned id is the index of the new last entry: the sample has three operations, two
  // attributes and one typedef, so the appended ones get 3, 2 and 1.
  const CMemberRef added = controller.AppendMember(0, fields);
  EXPECT_EQ(3, added.id);
  EXPECT_EQ(0, added.nodeType);
  EXPECT_EQ("NewMethod~", MethodNames(controller.m_workModel).back());
  EXPECT_EQ(2, controller.AppendMember(1, fields).id);
  EXPECT_EQ(1, controller.AppendMember(2, fields).id);
  // Appending works on the working copy. The result keeps the given class until an OK is accepted.
  EXPECT_EQ(ClassText(SampleClass()), ClassText(controller.m_resultModel));
}

TEST(EditClassController, ModifyCopiesTheMemberAndPutsItBackInPlace) {
  CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
  TUML::CUmlClassModelMethod method;
  TUML::CUmlClassModelAttribute attribute;
  TUML::CUmlClassModelTypedef typedefModel;
  const TUML::CMemberSlots fields{&method, &attribute, &typedefModel};
  // A reference is written as {id, nodeType}, so {1, 1} is the second attribute. Modify takes a
  // copy out, lets it be edited, and puts it back under the same reference.
  controller.CopyMember({1, 1}, fields);
  EXPECT_EQ(MemberText(Attribute("size", "+", "double")), MemberText(attribute));
  // At this point the copy alone is renamed; the working copy still says "size" until
  // ReplaceMember.
  attribute._name = "width";
  controller.ReplaceMember({1, 1}, fields);
  EXPECT_EQ("width", Text(controller.m_workModel._attributes[1]._name));
  EXPECT_EQ(2u, controller.m_workModel._attributes.size());
}

// Operations A "+", B "-", C "+".
TEST(EditClassController, MovesSkipOtherSignsAndNameTheMemberToSelect) {
  struct {
    bool up;
    int id;
    // Moving C (id 2) up passes B, whose sign differs, and swaps with A: C, B, A. B has no partner
    // of its own sign in either direction, so its moves change nothing.
    std::vector<std::string> order;
    // The index where the moved member ends up, so the caller can select it again; without a move
    // it equals the id passed in.
    int selected;
  } const cases[] = {
      {true, 2, {"C+", "B-", "A+"}, 0},  {true, 0, {"A+", "B-", "C+"}, 0},  {true, 1, {"A+", "B-", "C+"}, 1},
      {false, 0, {"C+", "B-", "A+"}, 2}, {false, 2, {"A+", "B-", "C+"}, 2}, {false, 1, {"A+", "B-", "C+"}, 1},
  };
  for (const auto& c : cases) {
    CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
    const CMemberRef moved = c.up ? controller.MoveUp({c.id, 0}) : controller.MoveDown({c.id, 0});
    EXPECT_EQ(c.order, MethodNames(controller.m_workModel)) << c.up << c.id;
    EXPECT_EQ(c.selected, moved.id) << c.up << c.id;
    EXPECT_EQ(0, moved.nodeType);
  }
  // Two public operations: the second one up becomes the first.
  CEditClassController two(SampleClass(), TUML::CPrjDataNameID(), false, true);
  two.m_workModel._methods = {Method("A", "+"), Method("B", "+")};
  EXPECT_EQ(0, two.MoveUp({1, 0}).id);
  EXPECT_EQ((std::vector<std::string>{"B+", "A+"}), MethodNames(two.m_workModel));
}

TEST(EditClassController, CloneAppendsACopyAndKeepsTheSourceDeleteAsksNothing) {
  CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
  // The copy goes to the end, which leaves the indexes of the existing members valid. The returned
  // reference is that of the source, not of the copy at index 2.
  const CMemberRef source = controller.Clone({0, 1});
  EXPECT_EQ(0, source.id);
  EXPECT_EQ(1, source.nodeType);
  ASSERT_EQ(3u, controller.m_workModel._attributes.size());
  EXPECT_EQ(MemberText(controller.m_workModel._attributes[0]), MemberText(controller.m_workModel._attributes[2]));
  EXPECT_EQ("count", Text(controller.m_workModel._attributes[2]._name));

  controller.Delete({0, 2});
  EXPECT_TRUE(controller.m_workModel._typedefs.empty());
  // Removing the middle operation closes the gap: C moves from index 2 to 1, so references taken
  // before a delete may point elsewhere.
  controller.Delete({1, 0});
  EXPECT_EQ((std::vector<std::string>{"A+", "C+"}), MethodNames(controller.m_workModel));
}

// An index outside its list or a kind that is none of the three changes nothing.
TEST(EditClassController, BadIndexesAndKindsAreRefusedBeforeAnyChange) {
  TUML::CUmlClassModelMethod method;
  TUML::CUmlClassModelAttribute attribute;
  TUML::CUmlClassModelTypedef typedefModel;
  // The copy and replace lambdas below capture this by reference, hence it is declared ahead of
  // them and shared by all rounds.
  const TUML::CMemberSlots fields{&method, &attribute, &typedefModel};
  using Action = std::function<void(CEditClassController&, const CMemberRef&)>;
  const std::vector<std::pair<const char*, Action>> actions = {
      {"up", [](CEditClassController& c, const CMemberRef& m) { c.MoveUp(m); }},
      {"down", [](CEditClassController& c, const CMemberRef& m) { c.MoveDown(m); }},
      {"clone", [](CEditClassController& c, const CMemberRef& m) { c.Clone(m); }},
      {"delete", [](CEditClassController& c, const CMemberRef& m) { c.Delete(m); }},
      {"copy", [&](CEditClassController& c, const CMemberRef& m) { c.CopyMember(m, fields); }},
      {"replace", [&](CEditClassController& c, const CMemberRef& m) { c.ReplaceMember(m, fields); }},
  };
  // Just outside each list of the sample: three operations make 3 the first bad id, two attributes
  // 2, one typedef 1. The entry {0, 2} would be valid and relies on the list being emptied first.
  const CMemberRef outside[] = {{3, 0}, {-1, 0}, {2, 1}, {1, 2}, {0, 2}};
  for (const auto& action : actions) {
    for (const CMemberRef& member : outside) {
      CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
      if (member.id == 0) controller.m_workModel._typedefs.clear();
      // Taken after the typedefs may have been cleared, so that this preparation does not count as
      // a change made by the action.
      const std::string before = ClassText(controller.m_workModel);
      try {
        action.second(controller, member);
        ADD_FAILURE() << action.first << " " << member.id << "/" << member.nodeType;
      } catch (const std::out_of_range& e) {
        EXPECT_STREQ("invalid deque<T> subscript", e.what()) << action.first;
      }
      EXPECT_EQ(before, ClassText(controller.m_workModel)) << action.first;
    }
    CEditClassController controller(SampleClass(), TUML::CPrjDataNameID(), false, true);
    try {
      // Id 0 exists in each of the sample's lists, so nothing but the kind can be the reason for
      // the refusal.
      action.second(controller, {0, 3});
      ADD_FAILURE() << action.first;
    } catch (const std::logic_error& e) {
      // std::out_of_range derives from std::logic_error and would land in this handler as well;
      // the text is what proves that the kind was refused and not the index.
      EXPECT_STREQ("ノードのタイプが不正です", e.what()) << action.first;
    }
    EXPECT_EQ(ClassText(SampleClass()), ClassText(controller.m_workModel)) << action.first;
  }
}

}  // namespace editclasscontrollertest
