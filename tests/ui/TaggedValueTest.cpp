/*
 * Checks a value made of a type name and a text, and a list that finds such values by name. The
 * tests of the value fix which type names it takes, when its text may be read as a number or
 * colour, and how two values are ordered. The tests of the list fix when a lookup adds an entry,
 * how an absent name is refused and that a copy shares nothing with its source. Several errors are
 * compared by their full message, so a change of wording fails here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/property/TaggedValue.h"
#include "ui/property/TaggedValueList.h"

using TUML::CTaggedValue;
using TUML::CTaggedValueList;

namespace {

// The type goes through SetType, so a name it refuses throws out of this helper.
CTaggedValue Tagged(const char* type, const char* value) {
  CTaggedValue tagged;
  tagged.SetType(type);
  tagged.SetValue(value);
  return tagged;
}

// Returns the message of the E that the call throws, or "(none)" if it returns normally; an
// exception of another type passes through to the test. E has to be named by the caller, as no
// argument tells it. The value is a parameter because only a lambda without captures converts to
// the plain function pointer.
template <class E>
std::string ErrorOf(void (*call)(const CTaggedValue&), const CTaggedValue& tagged) {
  try {
    call(tagged);
  } catch (const E& e) {
    return e.what();
  }
  return "(none)";
}

}  // namespace

TEST(CTaggedValue, ADefaultValueIsAnEmptyString) {
  const CTaggedValue tagged;
  EXPECT_EQ("", std::string(tagged.ToString().c_str()));
  EXPECT_TRUE(tagged == Tagged("String", ""));
  EXPECT_EQ("CTaggedValue::ToInt : 型エラー",
            ErrorOf<std::runtime_error>([](const CTaggedValue& t) { t.ToInt(); }, tagged));
  EXPECT_EQ("CTaggedValue::ToColor : 型エラー",
            ErrorOf<std::runtime_error>([](const CTaggedValue& t) { t.ToColor(); }, tagged));
}

TEST(CTaggedValue, OnlyTheThreeTypeNamesAreAccepted) {
  CTaggedValue tagged = Tagged("int", "5");
  // Wrong case, another spelling, a trailing blank and the empty text all count as unknown;
  // nothing is trimmed or folded.
  for (const char* refused : {"", "string", "INT", "color", "Colour", "String "}) {
    try {
      tagged.SetType(refused);
      ADD_FAILURE() << "accepted [" << refused << "]";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string("CTaggedValue::SetType : typeは不明な型です"), e.what());
    }
  }
  EXPECT_EQ(5, tagged.ToInt());  // the type was kept
  // A change of type leaves the text alone: the same "5" is now read as a colour.
  tagged.SetType("Color");
  EXPECT_EQ(5, tagged.ToColor());
}

TEST(CTaggedValue, SetValueStoresTheText) {
  CTaggedValue tagged;
  tagged.SetValue("日本");
  EXPECT_EQ("日本", std::string(tagged.ToString().c_str()));
  // The text is not checked against the type, so an int may hold a text without digits and still
  // give it back whole.
  tagged.SetType("int");
  EXPECT_EQ("日本", std::string(tagged.ToString().c_str()));
}

TEST(CTaggedValue, NumbersAreReadAsDecimalAtol) {
  // Leading blanks and a sign are taken, reading stops at the first character that is no digit,
  // and no digits at all give 0. So "0x10" stops at the x and gives 0, while "010" is 10, not
  // octal 8.
  const struct {
    const char* text;
    int number;
  } cases[] = {{"12ab", 12}, {" -7", -7}, {"+3", 3}, {"abc", 0}, {"", 0}, {"0x10", 0}, {"255", 255}, {"010", 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.number, Tagged("int", c.text).ToInt()) << c.text;
    EXPECT_EQ(c.number, static_cast<int>(Tagged("Color", c.text).ToColor())) << c.text;
  }
  // The type decides, not the text: "1" would read well as either.
  EXPECT_THROW(Tagged("Color", "1").ToInt(), std::runtime_error);
  EXPECT_THROW(Tagged("int", "1").ToColor(), std::runtime_error);
}

TEST(CTaggedValue, OrderIsTypeNameThenValueText) {
  // Ascending: "Color" < "String" < "int" (byte order), then by text.
  const CTaggedValue ascending[] = {Tagged("Color", "9"),  Tagged("String", ""),  Tagged("String", "10"),
                                    Tagged("String", "9"), Tagged("String", "日"), Tagged("int", "")};
  // Each pair is compared in both directions and each value with itself, so the five operators
  // must agree with the positions. "10" stands before "9" because values are compared as text.
  const int n = static_cast<int>(std::size(ascending));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const CTaggedValue& a = ascending[i];
      const CTaggedValue& b = ascending[j];
      SCOPED_TRACE(std::to_string(i) + " vs " + std::to_string(j));
      EXPECT_EQ(i == j, a == b);
      EXPECT_EQ(i < j, a < b);
      EXPECT_EQ(i <= j, a <= b);
      EXPECT_EQ(i > j, a > b);
      EXPECT_EQ(i >= j, a >= b);
    }
  }
  CTaggedValue copy(ascending[4]);
  EXPECT_TRUE(copy == ascending[4]);
  // Goes from a String to a Color, so the type must be carried over with the text; the
  // self-assignment after it must lose neither.
  copy = ascending[0];
  copy = copy;
  EXPECT_TRUE(copy == ascending[0]);
}

TEST(CTaggedValueList, InsertingLookupOnlyWhereTheListMayChange) {
  CTaggedValueList list;
  // The same list seen as const, which selects the lookup that throws instead of adding.
  const CTaggedValueList& constList = list;
  EXPECT_FALSE(list.IsExists("k"));
  try {
    constList["k"];
    ADD_FAILURE() << "const lookup of an absent name";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string("CTaggedValueList::operator [] : キーが存在しません"), e.what());
  }
  EXPECT_FALSE(list.IsExists("k"));

  // The lookup that may change the list adds a default value and returns a reference to the stored
  // one, so what is set through it shows up in constList below.
  CTaggedValue& inserted = list["k"];
  EXPECT_TRUE(list.IsExists("k"));
  EXPECT_TRUE(inserted == CTaggedValue());
  inserted.SetType("int");
  inserted.SetValue("4");
  EXPECT_EQ(4, constList["k"].ToInt());
  EXPECT_FALSE(list.IsExists("K"));
}

TEST(CTaggedValueList, RemoveNeedsThePresentName) {
  CTaggedValueList list;
  // Two names that differ only in case are two entries; removing one must leave the other.
  list["a"].SetValue("1");
  list["A"].SetValue("2");
  try {
    list.Remove("b");
    ADD_FAILURE() << "removed an absent name";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string("CTaggedValueList::Remove : キーが存在しない"), e.what());
  }
  list.Remove("a");
  EXPECT_FALSE(list.IsExists("a"));
  EXPECT_EQ("2", std::string(list["A"].ToString().c_str()));
}

TEST(CTaggedValueList, CopiesAreIndependent) {
  CTaggedValueList list;
  list["x"].SetValue("1");
  CTaggedValueList copy(list);
  copy["x"].SetValue("2");
  // The bare lookup is enough to add "y", and it must appear in the copy only.
  copy["y"];
  EXPECT_EQ("1", std::string(list["x"].ToString().c_str()));
  EXPECT_FALSE(list.IsExists("y"));

  // Assignment replaces the old content: "x" goes from "1" to "2" and "y" arrives. Assigning the
  // list to itself must keep both.
  list = copy;
  list = list;
  EXPECT_EQ("2", std::string(list["x"].ToString().c_str()));
  EXPECT_TRUE(list.IsExists("y"));
}
