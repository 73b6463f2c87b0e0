// What the association edit dialog and the class selection dialog decide
// without a window: OK's checks in their order, which classes a box
// offers, the preselected package and where the chooser opens.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "ClassListsDouble.h"
#include "forms/dialogs/EditAssociationRules.h"
#include "forms/dialogs/SelectClassRules.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlAttribute.h"

namespace {

using choicetest::Association;
using choicetest::CClassListsDouble;

const char* const kRestoreFailed = "プロパティエディタの内容を復元できませんでした";
const char* const kNoStartClass = "開始クラス・モデルのクラス名が未入力です";
const char* const kNoEndClass = "終了クラス・モデルのクラス名が未入力です";
const char* const kNoDictionary = "ディクショナリの取得に失敗";
const char* const kNameExists = "既に同名の関連・モデルが存在します。";

void SetListValue(TZelPropertyDataList& list, const char* name, const char* value, zx::CXmlElement* parent = nullptr) {
  zx::CXmlAttribute att;
  att.FromString(value);
  list.SetData(name, att, parent);
}

struct AssociationOkCase {
  const char* name;
  TUML::CAssociationEndTexts ends;
  const char* kind;  // typed in the grid's kind row; null keeps the edited one's
  bool alwaysCheckName;
  bool dictionary;
  // What the user hears: a text the guard shows, or one of a plain box.
  const char* thrown;
  const char* message;
  // The accepted association's name.
  const char* accepted;
};

// The dictionary holds "p::A.0.::B" (the association being edited) and
// "p::A.4.::B" and "p::A.0.p::C".
const AssociationOkCase kAssociationOkCases[] = {
    {"BothClassesEmptyNamesTheStartOnly", {"p", "", "", ""}, nullptr, false, true, kNoStartClass, nullptr, nullptr},
    {"EndClassEmpty", {"p", "A", "p", ""}, nullptr, false, true, kNoEndClass, nullptr, nullptr},
    {"InputErrorsComeBeforeTheMissingDictionary", {"", "", "", ""}, nullptr, false, false, kNoStartClass, nullptr,
     nullptr},
    {"KindNineIsRefusedByTheReaderFirst", {"", "", "", ""}, "9", false, true, kRestoreFailed, nullptr, nullptr},
    {"EmptyPackagesGiveScopeAndClass", {"", "X", "", "Y"}, nullptr, false, true, nullptr, nullptr, "::X.0.::Y"},
    {"UnchangedNameAccepted", {"p", "A", "", "B"}, nullptr, false, true, nullptr, nullptr, "p::A.0.::B"},
    {"UnchangedNameRefusedWhenAlwaysChecked", {"p", "A", "", "B"}, nullptr, true, true, nullptr, kNameExists,
     nullptr},
    {"NewNameAcceptedWhenAlwaysChecked", {"p", "A", "", "D"}, nullptr, true, true, nullptr, nullptr, "p::A.0.::D"},
    {"ChangedKindThatClashes", {"p", "A", "", "B"}, "4", false, true, nullptr, kNameExists, nullptr},
    {"ChangedKindFree", {"p", "A", "", "B"}, "3", false, true, nullptr, nullptr, "p::A.3.::B"},
    {"ChangedEndThatClashes", {"p", "A", "p", "C"}, nullptr, false, true, nullptr, kNameExists, nullptr},
    {"NoDictionary", {"p", "A", "", "B"}, nullptr, false, false, nullptr, kNoDictionary, nullptr},
    {"PackagesAreNotChecked", {"nowhere", "A", "", "B"}, nullptr, true, true, nullptr, nullptr,
     "nowhere::A.0.::B"},
};

class AssociationOk : public testing::TestWithParam<AssociationOkCase> {};

TEST_P(AssociationOk, ChecksInOrderAndTellsHowItIsShown) {
  const AssociationOkCase& c = GetParam();
  CClassListsDouble data;
  TUML::CUmlAssociationDictionary dictionary;
  for (const TUML::CUmlAssociation& a :
       {Association("p::A", 0, "::B"), Association("p::A", 4, "::B"), Association("p::A", 0, "p::C")})
    dictionary._items.Add(a);
  if (c.dictionary) data.dictionary = &dictionary;

  TUML::CUmlAssociation edited = Association("p::A", 0, "::B");
  edited.SetAssociationName("所有");
  const TUML::CDrawSerializeIF::TPropertyListHandle list = edited.SaveInstance();
  ASSERT_TRUE(list.Get());
  if (c.kind) SetListValue(*list.Get(), "RerationshipKind", c.kind);
  // What the grid holds for the names is never read.
  SetListValue(*list.Get(), "ObjectID", "q::Q.0.::R");
  SetListValue(*list.Get(), "ObjectName", "q::Q", list->FindPropDataElement("ObjectInfo_1"));
  SetListValue(*list.Get(), "ObjectName", "::R", list->FindPropDataElement("ObjectInfo_2"));

  TUML::CUmlAssociation accepted = Association("untouched", 0, "untouched");
  std::optional<std::string> thrown;
  AnsiString message;
  try {
    message = TUML::CheckEditedAssociation(data, TUML::CPrjDataNameID("prj", "関連"), c.alwaysCheckName,
                                           edited.GetName(), *list.Get(), c.ends, accepted);
  } catch (const std::runtime_error& e) {
    thrown = e.what();
  }
  EXPECT_EQ(thrown.value_or(""), c.thrown ? c.thrown : "");
  EXPECT_EQ(std::string(message.c_str()), c.message ? c.message : "");
  if (c.accepted) {
    EXPECT_EQ(std::string(accepted.GetName().c_str()), c.accepted);
    EXPECT_EQ(std::string(accepted.GetAssociationName().c_str()), "所有");
  } else {
    EXPECT_EQ(std::string(accepted.GetName().c_str()), "untouched.0.untouched");
  }
  // The dictionary is asked for by its own name, and only once the ends are whole.
  EXPECT_EQ(data.dataNames, c.thrown ? std::vector<std::string>{} : std::vector<std::string>{"関連"});
}

INSTANTIATE_TEST_SUITE_P(Cases, AssociationOk, testing::ValuesIn(kAssociationOkCases),
                         [](const testing::TestParamInfo<AssociationOkCase>& info) { return info.param.name; });

TEST(SelectionRules, ClassListsFollowTheirFilters) {
  CClassListsDouble data;
  data.classes = {{"p", "A"}, {"", "B"}, {"q", "A"}, {"p", "C"}};
  using Names = std::deque<AnsiString>;
  // The association's boxes: a filter only while an entry is selected, over
  // every class dictionary of the project.
  EXPECT_EQ(TUML::AssociationClassNames(data, "prj", "p", true), (Names{"A", "C"}));
  EXPECT_EQ(TUML::AssociationClassNames(data, "prj", "p", false), (Names{"A", "B", "C"}));
  EXPECT_EQ(TUML::AssociationClassNames(data, "prj", "", true), (Names{"B"}));
  EXPECT_EQ(TUML::AssociationClassNames(data, "prj", "", false), (Names{"A", "B", "C"}));
  // The chooser's box: always its text, an empty one too.
  const TUML::CPrjDataNameID id("prj", "");
  const AnsiString empty, typed("nowhere");
  EXPECT_EQ(TUML::ClassNames(data, id, &empty), (Names{"B"}));
  EXPECT_EQ(TUML::ClassNames(data, id, &typed), Names{});
  EXPECT_EQ(data.classRequests, (std::vector<std::string>{"p", "*", "", "*", "", "nowhere"}));
  EXPECT_EQ(data.dataNames, std::vector<std::string>(6, ""));
  EXPECT_EQ(TUML::PackageNames(data, id), (Names{"p", "", "q"}));
}

TEST(SelectionRules, OnlyASinglePackageIsPreselected) {
  EXPECT_EQ(TUML::PreselectedPackage({}), -1);
  EXPECT_EQ(TUML::PreselectedPackage({"p"}), 0);
  EXPECT_EQ(TUML::PreselectedPackage({""}), 0);
  EXPECT_EQ(TUML::PreselectedPackage({"p", "q"}), -1);
}

TEST(SelectionRules, ChooserCentresOnThePointElseOnItsOwner) {
  struct Case {
    std::optional<TPoint> point;
    std::optional<TRect> owner;
    int width, height;
    TPoint origin;
  };
  const Case cases[] = {
      {TPoint(100, 200), std::nullopt, 359, 170, TPoint(100 - 179, 200 - 85)},
      {TPoint(100, 200), TRect(0, 0, 1000, 1000), 360, 171, TPoint(-80, 115)},
      {TPoint(-7, -3), std::nullopt, 3, 5, TPoint(-8, -5)},
      // Without a point: the owner's left plus half its width, truncated.
      {std::nullopt, TRect(10, 20, 311, 221), 101, 51, TPoint(10 + 150 - 50, 20 + 100 - 25)},
      {std::nullopt, TRect(-301, -201, 0, 0), 1, 1, TPoint(-301 + 150, -201 + 100)},
  };
  for (const Case& c : cases) {
    const TPoint origin = TUML::SelectClassOrigin(c.point ? &*c.point : nullptr, c.owner ? &*c.owner : nullptr,
                                                  c.width, c.height);
    EXPECT_EQ(origin.x, c.origin.x);
    EXPECT_EQ(origin.y, c.origin.y);
  }
  EXPECT_THROW(TUML::SelectClassOrigin(nullptr, nullptr, 10, 10), std::invalid_argument);
}

}  // namespace
