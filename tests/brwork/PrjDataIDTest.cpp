/*
 * Pins down how a document is identified: by project name, data name and data type together. The
 * full id can also be seen as project with type, as project with name, or as the project alone.
 * The tests build ids from these parts, compare them and copy them. Most checks are themselves
 * written as comparisons, so they are only as good as the equality operators, which have their own
 * test.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/PrjDataID.h"

using TUML::CPrjDataID;
using TUML::CPrjDataNameID;
using TUML::CPrjDataTypeID;
using TUML::CPrjID;
using modeltest::Bytes;

TEST(PrjDataID, ThreeTextsInNameBeforeTypeOrder) {
  const CPrjDataID id("プロジェクト", "図1", "CUmlClassDgm");
  EXPECT_EQ("プロジェクト", Bytes(id.GetProjectName()));
  EXPECT_EQ("図1", Bytes(id.GetDataName()));
  EXPECT_EQ("CUmlClassDgm", Bytes(id.GetDataType()));
  // Seen as either half it names the same project.
  EXPECT_TRUE(static_cast<const CPrjDataTypeID&>(id) == CPrjDataTypeID("プロジェクト", "CUmlClassDgm"));
  EXPECT_TRUE(static_cast<const CPrjDataNameID&>(id) == CPrjDataNameID("プロジェクト", "図1"));
  EXPECT_TRUE(static_cast<const CPrjID&>(id) == CPrjID("プロジェクト"));
}

TEST(PrjDataID, BuiltFromEitherHalfOrTheProject) {
  const CPrjDataID whole("P", "N", "T");
  EXPECT_TRUE(CPrjDataID(CPrjID("P"), "N", "T") == whole);
  EXPECT_TRUE(CPrjDataID(CPrjDataNameID("P", "N"), "T") == whole);
  // The type half lacks the data name, so the extra text here is the name: "N" must land between
  // "P" and "T", not after them.
  EXPECT_TRUE(CPrjDataID(CPrjDataTypeID("P", "T"), "N") == whole);
  EXPECT_TRUE(CPrjDataTypeID(CPrjID("P"), "T") == CPrjDataTypeID("P", "T"));
  EXPECT_TRUE(CPrjDataNameID(CPrjID("P"), "N") == CPrjDataNameID("P", "N"));
}

// Case, a trailing blank and the place of a text all count. The last case holds the same three
// texts as id with name and type exchanged, so only a comparison field by field tells them apart.
TEST(PrjDataID, EqualOnlyWhenEveryTextIsTheSameBytes) {
  const CPrjDataID id("Prj", "Main", "CUmlClassDgm");
  struct {
    CPrjDataID other;
    bool equal;
  } const cases[] = {
      {CPrjDataID("Prj", "Main", "CUmlClassDgm"), true},
      {CPrjDataID("prj", "Main", "CUmlClassDgm"), false},
      {CPrjDataID("Prj", "main", "CUmlClassDgm"), false},
      {CPrjDataID("Prj", "Main ", "CUmlClassDgm"), false},
      {CPrjDataID("Prj ", "Main", "CUmlClassDgm"), false},
      {CPrjDataID("Prj", "Main", "CUmlActivityDgm"), false},
      {CPrjDataID("Prj", "CUmlClassDgm", "Main"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.equal, id == c.other) << Bytes(c.other.GetProjectName()) << "/" << Bytes(c.other.GetDataName())
                                      << "/" << Bytes(c.other.GetDataType());
    EXPECT_EQ(!c.equal, id != c.other);
  }
  EXPECT_TRUE(CPrjDataID() == CPrjDataID());
  EXPECT_FALSE(CPrjDataTypeID("P", "T") == CPrjDataTypeID("P", "t"));
  EXPECT_FALSE(CPrjDataNameID("P", "N") == CPrjDataNameID("Q", "N"));
}

// The copy is overwritten whole after the copy constructor ran; if the two shared their texts,
// source would now read "Q", "M" and "U".
TEST(PrjDataID, CopiesShareNothing) {
  CPrjDataID source("P", "N", "T");
  CPrjDataID copy(source);
  copy = CPrjDataID("Q", "M", "U");
  EXPECT_EQ("P", Bytes(source.GetProjectName()));
  EXPECT_EQ("N", Bytes(source.GetDataName()));
  EXPECT_EQ("T", Bytes(source.GetDataType()));
  const TUML::CProjectDataName pair("CUmlClassDgm", "図");
  const TUML::CProjectDataName pairCopy(pair);
  EXPECT_EQ("CUmlClassDgm", Bytes(pairCopy.GetDataType()));
  EXPECT_EQ("図", Bytes(pairCopy.GetDataName()));
}
