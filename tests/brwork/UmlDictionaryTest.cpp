// Class and association dictionaries: their document, the refused loads and
// the notifications of their items.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"
#include "ModelTestSupport.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "base/string/ZelStr.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

using namespace modeltest;
using dgmtest::CRecordingUpdater;
using TUML::CUmlAssociationDictionary;
using TUML::CUmlClassDictionary;
using TUML::CUmlClassModel;

namespace {

// The container name is package, "::" and class name: "geo" and "Shape" give "geo::Shape", while
// an empty package gives "::Point".
CUmlClassModel DictionaryClass(const char* package, const char* name) {
  CUmlClassModel model;
  model.SetPackageName(package);
  model.SetClassName(name);
  return model;
}

// A failed save is recorded as a test failure and the test goes on with whatever text was written.
std::string SaveText(TUML::CUmlDictionaryBase& d) {
  zelstr::CZelStrW xml;
  AnsiString error;
  EXPECT_TRUE(d.SaveToXML(xml, error)) << Bytes(error);
  return Bytes(zelstr::CZelStr(xml));
}

zelstr::CZelStrW Wide(const std::string& text) { return zelstr::CZelStrW(zelstr::CZelStr(text.c_str())); }

// Leaves all attributes to the caller, so a document can be built without a name or a version.
std::string Root(const std::string& attributes, const std::string& body) {
  return kDocumentHead + "<UmlDictionary " + attributes + ">" + body + "</UmlDictionary>";
}

}  // namespace

TEST(UmlDictionary, EmptyDictionariesWriteTheirKindAndReadBack) {
  CUmlClassDictionary classes;
  classes.SetName("C");
  const std::string text = SaveText(classes);
  // The document states version and type itself, and loading uses both to tell the kinds apart.
  EXPECT_NE(std::string::npos, text.find("Name=\"C\" Ver=\"1.1\" Type=\"CUmlClassDictionary\"")) << text;
  CUmlClassDictionary back;
  AnsiString error;
  ASSERT_TRUE(back.LoadFromXML(Wide(text), error)) << Bytes(error);
  EXPECT_EQ("C", Bytes(back.GetName()));
  // A new dictionary counts as modified, so the successful load must have cleared the flag.
  EXPECT_FALSE(back.IsModified());

  CUmlAssociationDictionary associations;
  const std::string kad = SaveText(associations);
  EXPECT_NE(std::string::npos, kad.find("Ver=\"1.0\" Type=\"CUmlAssociationDictionary\"")) << kad;
  // The caller owns the created item, hence the unique_ptr. Its type shows which kind of item the
  // dictionary reads.
  std::unique_ptr<zel::CSerializeIF> item(associations.CreateItem());
  EXPECT_NE(nullptr, dynamic_cast<TUML::CUmlAssociation*>(item.get()));
}

TEST(UmlDictionary, ItemsListsAndNoteRoundTripInOrder) {
  CUmlClassDictionary d;
  d.SetName("Dic");
  // Neither the short nor the full names are in alphabetical order, so a save or load that sorted
  // them would fail the checks below.
  d._items.Add(DictionaryClass("", "Point"));
  d._items.Add(DictionaryClass("geo", "Shape"));
  d._items.Add(DictionaryClass("", "Alpha"));
  // The empty entry in the middle must survive; dropping it would leave two paths and shift the
  // last one.
  d._inputList = {"src", "", "a\\b.h"};
  d._includeList = {"include"};
  d._noOutputClassList = {"Detail"};
  d._language = "C++";
  // XML readers turn a plain line end into a single line feed, so getting \r\n back is worth
  // checking.
  d._note = "one\r\ntwo";
  const std::string text = SaveText(d);

  CUmlClassDictionary back;
  AnsiString error;
  ASSERT_TRUE(back.LoadFromXML(Wide(text), error)) << Bytes(error);
  std::deque<AnsiString> names;
  back._items.GetNameList(names);
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ("::Point", Bytes(names[0]));
  EXPECT_EQ("geo::Shape", Bytes(names[1]));
  EXPECT_EQ("::Alpha", Bytes(names[2]));
  EXPECT_EQ(d._inputList, back._inputList);
  EXPECT_EQ(d._includeList, back._includeList);
  EXPECT_EQ(d._noOutputClassList, back._noOutputClassList);
  EXPECT_EQ("C++", Bytes(back._language));
  EXPECT_EQ("one\r\ntwo", Bytes(back._note));
  // Saving what was read must give the same text, which also covers details not compared one by
  // one above.
  EXPECT_EQ(text, SaveText(back));

  // Clearing a list in the copy leaves the three entries of the original, so the lists are copied
  // and not shared.
  CUmlClassDictionary copy(d);
  copy._inputList.clear();
  EXPECT_EQ(3u, d._inputList.size());
  copy.ResetToDefault();
  EXPECT_EQ(0, copy._items.Count());
  EXPECT_TRUE(copy._noOutputClassList.empty());
}

TEST(UmlDictionary, AVersionOfTheSameKindLoads) {
  for (const char* version : {"1.0", "1.1", ""}) {
    SCOPED_TRACE(version);
    // An empty version leaves the Ver attribute out entirely, and such a document loads too. The
    // older 1.0 is accepted beside the current 1.1.
    const std::string ver = *version ? std::string("Ver=\"") + version + "\" " : "";
    CUmlClassDictionary d;
    AnsiString error;
    EXPECT_TRUE(d.LoadFromXML(Wide(Root(ver + "Type=\"CUmlClassDictionary\"", "")), error)) << Bytes(error);
  }
}

// Neither failure may change the dictionary: it keeps its empty file name and stays modified, so
// the unsaved content is not mistaken for saved.
TEST(UmlDictionary, SaveToFileTakesTheNameOnlyWhenWritten) {
  LogToTempFile log;
  CUmlClassDictionary d;
  AnsiString error;
  EXPECT_FALSE(d.SaveToFile("", error, false));
  EXPECT_EQ("ファイル名の指定が無い", Bytes(error));
  // The folder does not exist, so the write fails after the name itself was accepted.
  const std::string path = log.Folder() / "no/such/folder/x.KCD";
  EXPECT_FALSE(d.SaveToFile(path.c_str(), error, false));
  EXPECT_EQ("ファイルの書き込みに失敗しました(" + path + ")", Bytes(error));
  EXPECT_EQ("", Bytes(d.GetFileName()));
  EXPECT_TRUE(d.IsModified());
}

TEST(UmlDictionary, ClearAllAndAddAllTellTheWindowsOneItemAtATime) {
  CFacadeDouble facade;
  TUML::ScreenUpdaterCollection updaters;
  facade.Updaters = &updaters;
  CUmlClassDictionary d;
  for (const char* name : {"C", "A", "B"}) d._items.Add(DictionaryClass("", name));
  CRecordingUpdater recorder(&d._items);
  updaters.AddScreenUpdater(&recorder);
  const TUML::CPrjDataID id("P", "Dic", "CUmlClassDictionary");
  // The items are already in the dictionary, so adding reports a count of 3 throughout. Clearing
  // removes an item before reporting it, which gives 2, 1, 0.
  d.DoAddAllData(id);
  d.ClearAllData(id);
  EXPECT_EQ((std::vector<std::string>{"Begin #3", "Add Dic/::C #3", "Add Dic/::A #3", "Add Dic/::B #3", "End #3",
                                      "Begin #3", "Delete Dic/::C #2", "Delete Dic/::A #1", "Delete Dic/::B #0",
                                      "End #0"}),
            recorder.Events);
}

TEST(UmlDictionary, AClassModelFindsTheDictionaryHoldingIt) {
  CUmlClassDictionary d;
  d.SetName("Shapes");
  const CUmlClassModel free = DictionaryClass("geo", "Shape");
  EXPECT_EQ(nullptr, free.GetDictionary());
  EXPECT_EQ("", Bytes(free.GetDictionaryName()));
  // Add stores a clone and returns it. The clone has the dictionary above it, while the object
  // passed in still belongs to none.
  auto* pHeld = dynamic_cast<CUmlClassModel*>(d._items.Add(free));
  ASSERT_NE(nullptr, pHeld);
  EXPECT_EQ(&d, pHeld->GetDictionary());
  EXPECT_EQ("Shapes", Bytes(pHeld->GetDictionaryName()));
  // A copy takes the content but not the place in the dictionary, so it finds no dictionary until
  // it is added to one.
  const CUmlClassModel copy(*pHeld);
  EXPECT_EQ(nullptr, copy.GetDictionary());
  EXPECT_EQ("", Bytes(copy.GetDictionaryName()));
}
