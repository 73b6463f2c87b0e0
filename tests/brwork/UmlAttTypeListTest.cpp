/*
 * Checks how a list of types is read from and written to XML, through files and through wide
 * strings in memory, and what each step does to the list's name, file name, types and modified
 * flag. The fixtures are texts in the code page, so results are narrowed and compared as bytes. A
 * load replaces the previous contents and reports trouble through its return value and an error
 * text, but it is not undone when it fails part way. Saving is also tried on a list held in a
 * container, where the owning project's modified flag has to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "base/string/ZelStr.h"
#include "ProjectFileText.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"

using namespace modeltest;
using namespace prjtext;

namespace {

// 髙 and ⅰ in the code page's IBM rows, ① and ～ from its own rows, and 表
// and ソ, whose trail byte is a backslash; "<", "&", quotes, blanks, tabs
// and line ends as the writer escapes them.
const std::string kListName = "型\xFB\xFC\xFA\x40①～表ソ";
// Already in the form the writer produces, so loading and saving must reproduce it exactly. Inside
// values "<" becomes &#60; while ">" stays as it is, and blanks and tabs are written as references
// too. The last type is empty throughout, its name included, and must still be kept.
const std::string kTypesKwl = TypeListFile(
    kListName, Type("int", "int32_t", "") +
               Type("表示", "ソ&#32;表", "一行目&#13;&#10;二行目\xFB\xFC&#9;end") +
               Type("map&#60;K,V>", "std::map&#60;K,&#32;V>", "a&#38;b&#32;&#34;q&#34;&#32;'s'") + Type("", "", ""));

// LoadFromXML takes wide text, so the code page bytes are first wrapped as a narrow string and
// then converted.
zelstr::CZelStrW Xml(const std::string& text) { return zelstr::CZelStrW(zelstr::CZelStr(text.c_str())); }

// The result of Find is dereferenced unchecked, so the name must be in the list, given in its
// decoded form: "map<K,V>", not "map&#60;K,V>".
const TUML::CUmlAttType& TypeAt(const TUML::CUmlAttTypeList& list, const char* name) {
  return static_cast<const TUML::CUmlAttType&>(*list._types.Find(name));
}

// The other tests depend on the compiler storing these literals in the code page. Under another
// execution character set this test fails by itself and points to the cause, where the others
// would show puzzling differences.
TEST(UmlAttTypeList, CodePageCharactersAreTheBytesTheFixturesNeed) {
  EXPECT_EQ("\x87\x40\x81\x60\x95\x5c\x83\x5c", std::string("①～表ソ"));
}

TEST(UmlAttTypeList, AFileOpenedAndSavedInPlaceComesBackByteForByte) {
  TempFolder dir;
  const std::string path = dir / "types.kwl";
  WriteFile(path, kTypesKwl);

  TUML::CUmlAttTypeList list;
  AnsiString error;
  ASSERT_TRUE(list.LoadFromFile(path.c_str(), error)) << Bytes(error);
  EXPECT_FALSE(list.IsModified());
  EXPECT_EQ(kListName, Bytes(list.GetName()));
  EXPECT_EQ(path, Bytes(list.GetFileName()));
  ASSERT_EQ(4, list._types.Count());
  EXPECT_EQ("ソ 表", Bytes(TypeAt(list, "表示")._impName));
  EXPECT_EQ("一行目\r\n二行目\xFB\xFC\tend", Bytes(TypeAt(list, "表示")._comment));
  EXPECT_EQ("std::map<K, V>", Bytes(TypeAt(list, "map<K,V>")._impName));
  EXPECT_EQ("a&b \"q\" 's'", Bytes(TypeAt(list, "map<K,V>")._comment));

  ASSERT_TRUE(list.SaveToFile(path.c_str(), error, false)) << Bytes(error);
  // Saving overwrote the file that was loaded, so this compares the written bytes with the
  // original fixture.
  EXPECT_EQ(kTypesKwl, ReadFile(path));

  zelstr::CZelStrW xml;
  ASSERT_TRUE(list.SaveToXML(xml, error));
  // The in-memory writer must give the same text as the file writer once it is narrowed to the
  // code page.
  EXPECT_EQ(kTypesKwl, Bytes(zelstr::CZelStr(xml)));
  TUML::CUmlAttTypeList rebuilt;
  ASSERT_TRUE(rebuilt.LoadFromXML(xml, error)) << Bytes(error);
  zelstr::CZelStrW again;
  ASSERT_TRUE(rebuilt.SaveToXML(again, error));
  // Compared as wide text this time, so a character that changed in Unicode but narrowed to the
  // same bytes would still be caught.
  EXPECT_TRUE(xml == again);
}

TEST(UmlAttTypeList, WritesEveryAttributeAndNormalisesLineEnds) {
  TUML::CUmlAttTypeList list;
  list.SetName("L");
  AnsiString error;
  zelstr::CZelStrW xml;
  ASSERT_TRUE(list.SaveToXML(xml, error));
  // A list without types still writes the complete frame around them.
  EXPECT_EQ(TypeListFile("L", ""), Bytes(zelstr::CZelStr(xml)));

  // A lone LF and a lone CR both come back as CR LF.
  const std::string lone = TypeListFile("L", Type("t", "", "a&#10;b&#13;c"));
  ASSERT_TRUE(list.LoadFromXML(Xml(lone), error)) << Bytes(error);
  EXPECT_EQ("a\r\nb\r\nc", Bytes(TypeAt(list, "t")._comment));
  ASSERT_TRUE(list.SaveToXML(xml, error));
  // Both lone line ends are now saved as the pair &#13;&#10;, so a file holding them does not come
  // back byte for byte.
  EXPECT_EQ(TypeListFile("L", Type("t", "", "a&#13;&#10;b&#13;&#10;c")), Bytes(zelstr::CZelStr(xml)));
}

// The results fit a comparison as text against "1.00": "1.0", "0.5", an empty and an absent
// version are read, while "1.00a" is refused although its leading number equals 1.00. Root names
// must match in case as well.
TEST(UmlAttTypeList, VersionsAndRootNames) {
  const struct {
    const char* version;
    const char* root;
    const char* error;  // null: read
  } cases[] = {
      {"1.00", "UmlTypeList", nullptr},
      {"0.90", "UmlTypeList", nullptr},
      {"1.0", "UmlTypeList", nullptr},
      {"0.5", "UmlTypeList", nullptr},
      {"", "UmlTypeList", nullptr},
      {nullptr, "UmlTypeList", nullptr},
      {"1.01", "UmlTypeList", "バージョン番号が不正です(1.01)"},
      {"1.00a", "UmlTypeList", "バージョン番号が不正です(1.00a)"},
      {"1.1", "UmlTypeList", "バージョン番号が不正です(1.1)"},
      {"2.00", "UmlTypeList", "バージョン番号が不正です(2.00)"},
      {"1.00", "umltypelist", "ルートエレメントの名称が不正です(umltypelist)"},
      {"1.00", "UMLTYPELIST", "ルートエレメントの名称が不正です(UMLTYPELIST)"},
  };
  TempFolder dir;
  const std::string path = dir / "v.kwl";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " " + (c.version ? c.version : "(none)"));
    WriteFile(path, TypeListFile("V", Type("t", "i", "c"), c.version, c.root));
    TUML::CUmlAttTypeList list;
    AnsiString error;
    EXPECT_EQ(c.error == nullptr, list.LoadFromFile(path.c_str(), error));
    EXPECT_EQ(c.error ? c.error : "", Bytes(error));
    // The file name is taken over even when the version or the root is refused, unlike saving,
    // which sets it after success.
    EXPECT_EQ(path, Bytes(list.GetFileName()));
  }
}

TEST(UmlAttTypeList, ASecondTypeOfOneNameFailsTheLoadAndKeepsTheTypesBeforeIt) {
  TUML::CUmlAttTypeList list;
  AnsiString error;
  const std::string text = TypeListFile("L", Type("a", "", "") + Type("b", "", "") + Type("a", "", "") + Type("c", "", ""));
  EXPECT_FALSE(list.LoadFromXML(Xml(text), error));
  EXPECT_EQ("既に同名のオブジェクトが存在しています", Bytes(error));
  // Types are added in file order until the second "a" is refused. The first "a" and "b" stay, and
  // "c" is not reached, hence 2.
  EXPECT_EQ(2, list._types.Count());
}

TEST(UmlAttTypeList, LoadingReplacesEverythingAndAMissingFileIsAParseError) {
  TempFolder dir;
  const std::string path = dir / "t.kwl";
  WriteFile(path, TypeListFile("New", Type("x", "", "")));
  TUML::CUmlAttTypeList list;
  list.SetName("Old");
  TUML::CUmlAttType old;
  old.SetName("old");
  list._types.Add(old);
  AnsiString error;
  ASSERT_TRUE(list.LoadFromFile(path.c_str(), error));
  EXPECT_EQ("New", Bytes(list.GetName()));
  EXPECT_EQ(1, list._types.Count());
  EXPECT_TRUE(list._types.IsExists("x"));

  // The old contents are dropped before the file is parsed: the list held one type after the load
  // above and holds none after this failure.
  EXPECT_FALSE(list.LoadFromFile((dir / "none.kwl").c_str(), error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(0, list._types.Count());
}

TEST(UmlAttTypeList, SavingTakesTheFileNameOnlyOnceTheFileIsWritten) {
  TempFolder dir;
  COwner project;
  TUML::CUmlObjectContainer lists(&project, "CUmlAttTypeList");
  TUML::CUmlAttTypeList added;
  added.SetName("L");
  // Add returns the object held by the container, and the test works on that one. The local
  // "added" has no owner, so saving it could not reach the project.
  auto& list = static_cast<TUML::CUmlAttTypeList&>(*lists.Add(added));
  AnsiString error;

  EXPECT_FALSE(list.SaveToFile("", error, false));
  EXPECT_EQ("ファイル名の指定が無い", Bytes(error));

  // The parent folders do not exist, so the file cannot be created. The failed save must leave the
  // file name empty and the list modified.
  const std::string unwritable = dir / "no/such/folder.kwl";
  EXPECT_FALSE(list.SaveToFile(unwritable.c_str(), error, false));
  EXPECT_EQ("ファイルの書き込みに失敗しました(" + unwritable + ")", Bytes(error));
  EXPECT_EQ("", Bytes(list.GetFileName()));
  EXPECT_TRUE(list.IsModified());

  // Cleared so that the flag seen after the save can come from the save alone.
  project.SetModified(false);
  const std::string path = dir / "l.kwl";
  ASSERT_TRUE(list.SaveToFile(path.c_str(), error, false));
  EXPECT_EQ(path, Bytes(list.GetFileName()));
  EXPECT_FALSE(list.IsModified());
  // Saving cleans the list itself but marks the project as modified, the list having gained a file
  // name.
  EXPECT_TRUE(project.IsModified());

  project.SetModified(false);
  // Dropping the file name marks both the list and the project as modified, so the project's flag
  // is cleared again just before.
  list.ClearFileName();
  EXPECT_EQ("", Bytes(list.GetFileName()));
  EXPECT_TRUE(list.IsModified());
  EXPECT_TRUE(project.IsModified());
}

// A single type refuses both file operations, since it is stored as part of its list. Its clone
// must carry the name and both texts.
TEST(UmlAttType, IsNeverStoredByItselfAndCopiesItsTexts) {
  TUML::CUmlAttType type;
  type.SetName("t");
  type._impName = "i";
  type._comment = "c";
  AnsiString error;
  EXPECT_FALSE(type.SaveToFile("x", error, false));
  EXPECT_FALSE(type.LoadFromFile("x", error));
  const std::unique_ptr<TUML::CUmlObject> pClone(type.Clone());
  const auto& clone = static_cast<const TUML::CUmlAttType&>(*pClone);
  EXPECT_EQ("CUmlAttType", Bytes(clone.GetClassName()));
  EXPECT_EQ("t", Bytes(clone.GetName()));
  EXPECT_EQ("i", Bytes(clone._impName));
  EXPECT_EQ("c", Bytes(clone._comment));
}

}  // namespace
