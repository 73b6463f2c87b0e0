// Finding the dictionaries of an open project and setting their language,
// note and path lists.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "RecordingUpdater.h"
#include "model/UmlAttTypeList.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace apptest {
namespace {

using TUML::CPrjDataID;
using TUML::CPrjDataNameID;

// Project "P": class dictionary "CD", association dictionary "AD" and a
// type list "TL"; the dictionaries start unmodified.
class UmlAppDictionariesTest : public ::testing::Test, public CAppWithWindows {
 protected:
  // The three documents are locals and end with the constructor, so the tests reach the
  // dictionaries through the app's lookups. The modified flags are cleared after opening; a flag
  // found set later comes from the call under test.
  UmlAppDictionariesTest() {
    TUML::CUmlClassDictionary classes;
    classes.SetName("CD");
    TUML::CUmlAssociationDictionary associations;
    associations.SetName("AD");
    TUML::CUmlAttTypeList types;
    types.SetName("TL");
    Open(MakeProject("P", {&classes, &associations, &types}));
    Classes().SetModified(false);
    Associations().SetModified(false);
    app.AddScreenUpdater(&recorder);
  }
  // The app sits in a base class and outlives the recorder, so the recorder has to be taken out
  // before it is destroyed.
  ~UmlAppDictionariesTest() override { app.RemoveScreenUpdater(&recorder); }

  // Looked up anew on each call and dereferenced at once, so it may be used only while P is open
  // and holds CD.
  TUML::CUmlClassDictionary& Classes() { return *app.GetClassDictionary(CPrjDataNameID("P", "CD")); }
  // The general lookup serves both dictionary kinds and returns their common base; the type name
  // in the ID decides which kind is searched.
  TUML::CUmlDictionaryBase& Associations() {
    return *app.GetDictionary(CPrjDataID("P", "AD", "CUmlAssociationDictionary"));
  }

  CRecordingUpdater recorder;
};

// Keeps order and duplicates, which the path-list checks depend on.
std::vector<std::string> ListTexts(const std::deque<AnsiString>& list) {
  std::vector<std::string> out;
  for (const AnsiString& text : list) out.push_back(Bytes(text));
  return out;
}

// Sends each ID through the modifiable and the const lookup and expects the same pointer, or null,
// from both. Project, type and name must match together: CD exists, but not as a
// CUmlAssociationDictionary.
TEST_F(UmlAppDictionariesTest, LookupsFindDictionariesOnlyAndLogWhatTheyMiss) {
  struct {
    CPrjDataID id;
    bool found;
    const char* logged;  // the line's tail; null: no line of the lookup's own
  } cases[] = {
      {CPrjDataID("P", "CD", "CUmlClassDictionary"), true, nullptr},
      {CPrjDataID("P", "AD", "CUmlAssociationDictionary"), true, nullptr},
      // The class dictionary's name under the other dictionary kind.
      {CPrjDataID("P", "CD", "CUmlAssociationDictionary"), false,
       "ディクショナリが見つからない(PrjName=P, DgmType=CUmlAssociationDictionary, DgmName=CD)\n"},
      // A document that is no dictionary.
      {CPrjDataID("P", "TL", "CUmlAttTypeList"), false,
       "ディクショナリが見つからない(PrjName=P, DgmType=CUmlAttTypeList, DgmName=TL)\n"},
      // A type that names no container.
      {CPrjDataID("P", "CD", "CUmlNothing"), false,
       "ディクショナリが見つからない(PrjName=P, DgmType=CUmlNothing, DgmName=CD)\n"},
      {CPrjDataID("Q", "CD", "CUmlClassDictionary"), false, "プロジェクトが見つからない(PrjName=Q)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Key(c.id));
    // A new log for each row, so a line found below was written by this row's two lookups.
    modeltest::LogToTempFile log;
    TUML::CUmlDictionaryBase* found = app.GetDictionary(c.id);
    const TUML::CUmlDictionaryBase* constFound = static_cast<const TUML::CUmlApp&>(app).Dictionary(c.id);
    EXPECT_EQ(c.found, found != nullptr);
    EXPECT_EQ(found, constFound);
    if (found) {
      EXPECT_EQ(Bytes(c.id.GetDataName()), Bytes(found->GetName()));
    }
    const std::string text = log.Text();
    if (!c.logged) {
      EXPECT_EQ("", text);
    } else if (c.id.GetProjectName() == "Q") {
      // The project lookup's line only.
      EXPECT_NE(std::string::npos, text.find(c.logged));
      // The search ends at the unknown project, before any dictionary is looked for.
      EXPECT_EQ(std::string::npos, text.find("ディクショナリ"));
    } else {
      // Once for each lookup, under its own name.
      EXPECT_NE(std::string::npos, text.find(std::string("CUmlApp::GetDictionary: ") + c.logged));
      EXPECT_NE(std::string::npos, text.find(std::string("CUmlApp::Dictionary: ") + c.logged));
    }
  }
}

// CPrjDataNameID carries no type, so the method supplies the kind itself: AD exists, but as an
// association dictionary, and is not found here.
TEST_F(UmlAppDictionariesTest, ClassDictionaryLookupSearchesClassDictionariesOnly) {
  modeltest::LogToTempFile log;
  EXPECT_EQ(&Classes(), app.GetClassDictionary(CPrjDataNameID("P", "CD")));
  EXPECT_EQ("", log.Text());
  EXPECT_EQ(nullptr, app.GetClassDictionary(CPrjDataNameID("P", "AD")));
  // The line ends without its closing parenthesis.
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::GetClassDictionary: ディクショナリが見つからない(PrjName=P, DataName=AD\n"));
  EXPECT_EQ(nullptr, app.GetClassDictionary(CPrjDataNameID("Q", "CD")));
}

// The second round sets the same values again and must still mark both dictionaries, so a setter
// may not skip an unchanged value. The flags are cleared at the start of each round, or the second
// would pass on the marks of the first.
TEST_F(UmlAppDictionariesTest, LanguageAndNoteMarkModifiedEveryTimeAndTellNoWindow) {
  const CPrjDataID classes("P", "CD", "CUmlClassDictionary");
  const CPrjDataID associations("P", "AD", "CUmlAssociationDictionary");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Classes().SetModified(false);
    Associations().SetModified(false);
    // The full ID names the type, so these setters work on either dictionary kind: the language
    // goes to the class dictionary here, the note to the association one.
    ASSERT_TRUE(app.SetDicLanguage(classes, "C++"));
    ASSERT_TRUE(app.SetDicNote(associations, "メモ"));
    EXPECT_EQ("C++", Bytes(Classes()._language));
    EXPECT_EQ("メモ", Bytes(Associations()._note));
    EXPECT_TRUE(Classes().IsModified());
    EXPECT_TRUE(Associations().IsModified());
  }
  EXPECT_EQ(std::vector<std::string>{}, recorder.Lines);
}

TEST_F(UmlAppDictionariesTest, PathListsAreReplacedInOrderWithDuplicates) {
  const CPrjDataNameID id("P", "CD");
  const std::deque<AnsiString> inputs{"b.h", "a.h", "b.h"};
  const std::deque<AnsiString> includes{"inc", "../lib"};
  ASSERT_TRUE(app.UpdateClassDictionaryInputList(id, inputs));
  ASSERT_TRUE(app.SetDicIncludeList(id, includes));
  // The same list is set a second time. The result has three entries and not six, so the call
  // replaces instead of appending, and b.h, given twice, stays twice.
  ASSERT_TRUE(app.UpdateClassDictionaryInputList(id, inputs));
  EXPECT_EQ((std::vector<std::string>{"b.h", "a.h", "b.h"}), ListTexts(Classes()._inputList));
  EXPECT_EQ((std::vector<std::string>{"inc", "../lib"}), ListTexts(Classes()._includeList));

  // An empty list empties the dictionary's and still marks it modified.
  Classes().SetModified(false);
  ASSERT_TRUE(app.UpdateClassDictionaryInputList(id, {}));
  EXPECT_TRUE(Classes()._inputList.empty());
  EXPECT_TRUE(Classes().IsModified());
  // Cleared again, because the mark left by the input list would hide a missing one from the
  // include list.
  Classes().SetModified(false);
  ASSERT_TRUE(app.SetDicIncludeList(id, {}));
  EXPECT_TRUE(Classes()._includeList.empty());
  EXPECT_TRUE(Classes().IsModified());
  EXPECT_EQ(std::vector<std::string>{}, recorder.Lines);
}

// The calls fail for different reasons: TL is a document but no dictionary, project Q is not open,
// and AD is not a class dictionary.
TEST_F(UmlAppDictionariesTest, SettersWithoutTheirDictionaryFailAndChangeNothing) {
  modeltest::LogToTempFile log;
  EXPECT_FALSE(app.SetDicLanguage(CPrjDataID("P", "TL", "CUmlAttTypeList"), "C++"));
  EXPECT_FALSE(app.SetDicNote(CPrjDataID("Q", "AD", "CUmlAssociationDictionary"), "x"));
  // The path lists belong to class dictionaries alone.
  EXPECT_FALSE(app.UpdateClassDictionaryInputList(CPrjDataNameID("P", "AD"), {"a.h"}));
  EXPECT_FALSE(app.SetDicIncludeList(CPrjDataNameID("P", "AD"), {"inc"}));
  // The two path setters report differently: the input-list one adds a line under its own name,
  // while the include-list one adds none.
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::UpdateClassDictionaryInputList: ディクショナリが見つからない\n"));
  EXPECT_EQ(std::string::npos, log.Text().find("CUmlApp::SetDicIncludeList"));
  // Both flags are still as the constructor cleared them, so no failed call touched a dictionary.
  EXPECT_FALSE(Classes().IsModified());
  EXPECT_FALSE(Associations().IsModified());
}

}  // namespace
}  // namespace apptest
