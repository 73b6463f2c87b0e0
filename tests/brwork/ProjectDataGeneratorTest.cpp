/*
 * Checks the generator that makes a new document from the name of its class. Known names give a
 * fresh document with a default name, and anything else throws. The last test changes generated
 * documents and generates again, to show that the generator's prototypes stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ModelTestSupport.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/uProjectDataGenerator.h"

using namespace modeltest;

namespace {

// A new document counts as modified from the start, although nothing was changed in it, and has no
// parent until someone gives it one. The caller owns the result.
TEST(ProjectDataGenerator, MakesAnEmptyNamedDocumentOfEachKind) {
  const struct {
    const char* type;
    const char* name;
  } kinds[] = {
      {"CUmlAssociationDictionary", "Association Dictionary"},
      {"CUmlClassDictionary", "Class Dictionary"},
      {"CUmlAttTypeList", "Type List"},
      {"CUmlUseCaseDgm", "Use Case"},
      {"CUmlClassDgm", "Class"},
      {"CUmlActivityDgm", "Activity"},
  };
  TUML::CProjectDataGenerator generator;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    const std::unique_ptr<TUML::CUmlObject> pDocument(generator.Generate(kind.type));
    ASSERT_TRUE(pDocument);
    EXPECT_EQ(kind.type, Bytes(pDocument->GetClassName()));
    EXPECT_EQ(kind.name, Bytes(pDocument->GetName()));
    EXPECT_TRUE(pDocument->IsModified());
    EXPECT_EQ(nullptr, pDocument->GetParent());
  }
}

TEST(ProjectDataGenerator, UnknownOrDifferentlyCasedNamesFail) {
  TUML::CProjectDataGenerator generator;
  // The match is exact, including case. Real class names such as "CUmlProject" or "CUmlAttType"
  // fail too when they are not among the kinds the generator makes.
  for (const char* type : {"cumlclassdgm", "CUMLCLASSDGM", "CUmlProject", "CUmlData", "CUmlAttType", ""}) {
    SCOPED_TRACE(type);
    // The delete matters only if Generate returns instead of throwing; it then keeps the failed
    // check from leaking the document.
    ExpectThrow<std::invalid_argument>([&] { delete generator.Generate(type); },
                                       "CProjectDataGenerator::Generate データの作成に失敗");
  }
}

TEST(ProjectDataGenerator, DocumentsShareNothingWithThePrototypesOrEachOther) {
  TUML::CProjectDataGenerator generator;
  std::unique_ptr<TUML::CUmlObject> pFirst(generator.Generate("CUmlAttTypeList"));
  auto& first = static_cast<TUML::CUmlAttTypeList&>(*pFirst);
  TUML::CUmlAttType type;
  type.SetName("int");
  first._types.Add(type);
  first.SetName("changed");
  // Name, type list and modified flag now all differ from a new document, so anything shared with
  // the prototype would show in the second one.
  first.SetModified(false);

  const std::unique_ptr<TUML::CUmlObject> pSecond(generator.Generate("CUmlAttTypeList"));
  const auto& second = static_cast<const TUML::CUmlAttTypeList&>(*pSecond);
  EXPECT_EQ("Type List", Bytes(second.GetName()));
  EXPECT_EQ(0, second._types.Count());
  EXPECT_TRUE(second.IsModified());

  // The same check for a diagram, whose objects sit in a list of their own: "o1" added to one
  // diagram must not turn up in the next.
  std::unique_ptr<TUML::CUmlObject> pDiagram(generator.Generate("CUmlClassDgm"));
  auto& diagram = static_cast<TUML::CUmlClassDgm&>(*pDiagram);
  TUML::CUmlData data;
  data.SetName("o1");
  diagram.GetUmlObjList().Add(data);
  const std::unique_ptr<TUML::CUmlObject> pAgain(generator.Generate("CUmlClassDgm"));
  EXPECT_EQ(0, static_cast<const TUML::CUmlClassDgm&>(*pAgain).GetUmlObjList().Count());
}

}  // namespace
