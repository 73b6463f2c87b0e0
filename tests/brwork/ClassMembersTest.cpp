// The member value types of a class: display strings, directions, visibility
// keywords, the argument setter and copies.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/classes/UmlClassModelAttribute.h"
#include "model/classes/UmlClassModelMethod.h"
#include "model/classes/UmlClassModelTypedef.h"

using namespace modeltest;
using TUML::CUmlClassModelAttribute;
using TUML::CUmlClassModelMethod;
using TUML::CUmlClassModelMethodArg;

namespace {

CUmlClassModelMethodArg Arg(const char* io, const char* name, const char* type, const char* init) {
  CUmlClassModelMethodArg arg;
  // The direction goes through the setter, so a word that is not a direction would be stored as
  // empty; the other fields are taken as given.
  arg.SetIOKind(io);
  arg._name = name;
  arg._type = type;
  arg._initValue = init;
  return arg;
}

CUmlClassModelMethod Calc() {
  CUmlClassModelMethod method;
  method._name = "calc";
  method._retType = "bool";
  // The second argument has only a name, which shows how a missing direction and type affect the
  // spacing of the whole operation.
  method._args = {Arg("in", "a", "int", ""), Arg("", "b", "", "")};
  return method;
}

CUmlClassModelAttribute Attribute(const char* sign, const char* name, const char* type, const char* lower,
                                  const char* upper, const char* init) {
  CUmlClassModelAttribute attribute;
  attribute.SetVisibility(sign);
  attribute._name = name;
  attribute._type = type;
  attribute._multiplicity[0] = lower;
  attribute._multiplicity[1] = upper;
  attribute._initValue = init;
  return attribute;
}

}  // namespace

// Each part that is present brings its own spacing: "in " + "count " + ": int" + "= 0". An absent
// part adds nothing, so an argument with only a direction keeps its trailing space.
TEST(ClassMembers, ArgumentDisplayStrings) {
  const struct {
    CUmlClassModelMethodArg arg;
    const char* text;
  } cases[] = {
      {Arg("in", "count", "int", "0"), "in count : int= 0"},
      {Arg("", "", "int", ""), ": int"},
      {Arg("out", "", "", ""), "out "},
      {Arg("", "", "", "3"), "= 3"},
      {Arg("", "", "", ""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(c.text), Bytes(c.arg.ToDisplayString()));
}

// Arguments are joined by " , " between "( " and " ) ". The argument "b" displays as "b " with its
// own trailing space, hence the two spaces before the closing bracket in "b  ) : bool".
TEST(ClassMembers, OperationDisplayStrings) {
  CUmlClassModelMethod empty;
  empty.SetVisibility("");
  CUmlClassModelMethod onlyEmptyArg = empty;
  // One empty argument still counts as an argument: its empty text between "( " and " ) " gives
  // two spaces, where an empty list gives "( ) ".
  onlyEmptyArg._args.resize(1);
  CUmlClassModelMethod keyword = Calc();
  // SetVisibility stores the word as it is; the display string shows "public" and not "+".
  keyword.SetVisibility("public");
  const struct {
    CUmlClassModelMethod method;
    bool showArgs, showReturnType;
    const char* text;
  } cases[] = {
      {Calc(), true, true, "+ calc ( in a : int , b  ) : bool"},
      {Calc(), false, true, "+ calc ( ) : bool"},
      {Calc(), true, false, "+ calc ( in a : int , b  ) "},
      {Calc(), false, false, "+ calc ( ) "},
      {empty, true, true, "( ) "},
      {onlyEmptyArg, true, true, "(  ) "},
      {keyword, false, false, "public calc ( ) "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::string(c.text), Bytes(c.method.ToDisplayString(c.showArgs, c.showReturnType)));
  }
}

// Two different bounds show as a range, equal bounds or a lower bound alone as one number, and two
// empty bounds drop the brackets. An upper bound alone keeps the empty place of the lower one, so
// "5" becomes "[  .. 5 ] ".
TEST(ClassMembers, AttributeDisplayStrings) {
  const struct {
    CUmlClassModelAttribute attribute;
    bool showType;
    const char* text;
  } cases[] = {
      {Attribute("-", "count", "int", "0", "*", "0"), true, "- count : int[ 0 .. * ] = 0"},
      {Attribute("-", "count", "int", "0", "*", "0"), false, "- count [ 0 .. * ] = 0"},
      {Attribute("+", "a", "", "1", "1", ""), true, "+ a [ 1 ] "},
      {Attribute("+", "a", "", "1", "", ""), true, "+ a [ 1 ] "},
      {Attribute("+", "a", "", "", "5", ""), true, "+ a [  .. 5 ] "},
      {Attribute("", "", "", "", "", ""), true, ""},
      {Attribute("#", "p", "char*", "", "", "0"), true, "# p : char*= 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::string(c.text), Bytes(c.attribute.ToDisplayString(c.showType)));
  }
}

TEST(ClassMembers, DirectionKeywordsIgnoreCaseOnly) {
  const struct {
    const char* given;
    const char* stored;
  } cases[] = {{"IN", "in"},      {"Inout", "inout"}, {"oUT", "out"}, {"in out", ""},
               {"", ""},          {"inn", ""},        {" in", ""},    {"ｉｎ", ""}};
  for (const auto& c : cases) {
    CUmlClassModelMethodArg arg;
    // The field starts with a foreign value so that the refused words prove something: the setter
    // has to overwrite it with an empty string, not leave it alone.
    arg._ioKind = "old";
    arg.SetIOKind(c.given);
    EXPECT_EQ(std::string(c.stored), Bytes(arg._ioKind)) << c.given;
  }
}

// Unlike the directions, these words are matched with their case, so "Private" is unknown. Every
// unknown or empty word falls back to "+", which makes the member public.
TEST(ClassMembers, VisibilityKeywordsBecomeSigns) {
  const struct {
    const char* keyword;
    const char* sign;
  } cases[] = {{"public", "+"}, {"protected", "#"}, {"private", "-"}, {"package", "~"},
               {"Private", "+"}, {"", "+"},         {"friend", "+"}};
  for (const auto& c : cases) EXPECT_EQ(std::string(c.sign), Bytes(TUML::ConvertVisibilityToSign(c.keyword))) << c.keyword;
}

TEST(ClassMembers, MembersStartPublicAndNotClassScoped) {
  const TUML::CUmlClassModelTypedef typedefModel;
  const CUmlClassModelAttribute attribute;
  const CUmlClassModelMethod method;
  // The loop reads the defaults through the common base class. The vector holds plain pointers to
  // the three locals above and owns nothing.
  for (const TUML::CUmlClassModelCharacteristic* p :
       std::vector<const TUML::CUmlClassModelCharacteristic*>{&typedefModel, &attribute, &method}) {
    EXPECT_EQ("+", Bytes(p->_visibility));
    EXPECT_FALSE(p->_classScope);
  }
}

TEST(ClassMembers, SetArgReplacesAppendsOrRefuses) {
  LogToTempFile log;
  CUmlClassModelMethod method = Calc();
  // Calc has two arguments: index 0 replaces the first, and index 2 equals the size and therefore
  // appends.
  method.SetArg(0, Arg("", "x", "", ""));
  method.SetArg(2, Arg("", "y", "", ""));
  ASSERT_EQ(3u, method._args.size());
  EXPECT_EQ("x", Bytes(method._args[0]._name));
  EXPECT_EQ("y", Bytes(method._args[2]._name));
  // With three arguments, 3 would still append, so 4 is the first index that is too large. A
  // negative index is refused the same way.
  for (int i : {4, -1}) {
    try {
      method.SetArg(i, Arg("", "z", "", ""));
      ADD_FAILURE() << i;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ("引数が大きい", e.what());
    }
    // The line break in the searched text ends the number, so that a longer index starting with
    // the same digits would not match.
    EXPECT_NE(std::string::npos, log.Text().find("CUmlClassModelMethod::SetArg: i=" + std::to_string(i) + "\n"))
        << log.Text();
  }
  // A refused call leaves the list as it was, neither grown nor partly changed.
  EXPECT_EQ(3u, method._args.size());
  EXPECT_EQ("x", Bytes(method._args[0]._name));
}

// The copy constructor and the assignment are checked separately: changing an argument and the
// comment of one copy, and clearing the list of the other, must not reach the source.
TEST(ClassMembers, CopiesShareNoArguments) {
  const CUmlClassModelMethod source = Calc();
  CUmlClassModelMethod copy(source);
  copy._args[0]._name = "changed";
  copy._comment._comment = "changed";
  CUmlClassModelMethod assigned;
  assigned = source;
  assigned._args.clear();
  // Self-assignment must leave the object as it was, here with its list already empty.
  assigned = assigned;
  EXPECT_EQ("a", Bytes(source._args[0]._name));
  EXPECT_TRUE(source._comment._comment.IsEmpty());
  EXPECT_EQ(2u, source._args.size());
  EXPECT_TRUE(assigned._args.empty());
}
