// The objects of an open diagram as a whole: replaced by new data, deleted
// with all that depends on them, selected and stepped in the z-order.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "UmlAppEditTestSupport.h"
#include "model/UmlData.h"

using edittest::Bytes;
using edittest::CEditedDiagram;
using edittest::Diagram;
using edittest::kDgm;
using TUML::CDrawClass;
using TUML::CDrawCnctInfo;
using TUML::CDrawObject;

namespace {

// The data of the object as it was saved, under another name when given.
void SaveData(CEditedDiagram& d, const char* id, TUML::CUmlData& data, const char* name = nullptr) {
  // The ID must name an object on the screen, since the result of the cast is used directly.
  auto* object = dynamic_cast<TUML::CDrawSerializeIF*>(d.Find(id));
  const TUML::CDrawSerializeIF::TPropertyListHandle list = object->SaveInstance();
  ASSERT_NE(nullptr, list.Get());
  // The list is assigned into the data because the handle ends with this function.
  data.GetPropertyDataList() = *list.Get();
  // The name is set apart from the properties, so the data can carry B's properties as "B2".
  // UpdateUmlData compares this name with the ID it is given to tell a replacement from a
  // renaming.
  data.SetName(name ? name : id);
}

// End 1 of the fixture's line is the one on B, so a renamed B must show up there.
std::string EndOf(const TUML::CDrawCnctLine& line, int end) {
  CDrawCnctInfo info;
  EXPECT_TRUE(line.CnctPnt(end, &info));
  return Bytes(info.ObjID());
}

// Asks the app for the selection, so the order is the one SelectedUMLObjectList gives and not the
// order of selecting.
std::vector<std::string> Selected(CEditedDiagram& d) {
  std::deque<AnsiString> ids;
  EXPECT_TRUE(d.app.SelectedUMLObjectList(Diagram(), &ids));
  std::vector<std::string> out;
  for (const AnsiString& id : ids) out.push_back(Bytes(id));
  return out;
}

}  // namespace

TEST(UmlAppEditListTest, DataUnderTheSameNameReplacesTheObjectInItsPlace) {
  CEditedDiagram d;
  TUML::CUmlData data;
  SaveData(d, "B", data);
  const std::vector<std::string> ids = d.IDs();
  CDrawObject* old = d.Find("B");
  // The index 0 has no effect on an object that is already there: B stays second, behind A.
  ASSERT_TRUE(d.app.UpdateUmlData(Diagram(), "B", data, 0, true));
  // A different address with the same list of IDs means a new object has taken the old one's
  // place, so a pointer fetched before the update must not be used after it.
  EXPECT_NE(old, d.Find("B"));
  EXPECT_EQ(ids, d.IDs());
  EXPECT_EQ(std::vector<std::string>{"OnUpdateDgmData " + kDgm + "B"}, d.updater.Lines);
  // With the relations rebuilt the line follows the new object.
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), d.Followed("L"));
}

TEST(UmlAppEditListTest, DataUnderANewNameRenamesTheObjectAndItsLineEnd) {
  CEditedDiagram d;
  TUML::CUmlData data;
  SaveData(d, "B", data, "B2");
  const int index = d.screen->GetDrawObjectZOrder("B");
  // The ID is the old name and the data holds the new one, which makes this a renaming. B2 takes
  // over B's index, the line's end is changed to B2, and the updaters hear a deletion and an
  // addition instead of an update.
  ASSERT_TRUE(d.app.UpdateUmlData(Diagram(), "B", data, 0, true));
  EXPECT_EQ(nullptr, d.Find("B"));
  EXPECT_EQ(index, d.screen->GetDrawObjectZOrder("B2"));
  EXPECT_EQ("B2", EndOf(*d.line, 1));
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDgmData " + kDgm + "B", "OnAddDgmData " + kDgm + "B2"}),
            d.updater.Lines);
}

TEST(UmlAppEditListTest, DataOfAnObjectTheScreenLacksIsAddedAtTheIndex) {
  CEditedDiagram d;
  TUML::CUmlData data;
  SaveData(d, "A", data, "C");
  // The object ID given is the data's: nothing to rename.
  ASSERT_TRUE(d.app.UpdateUmlData(Diagram(), "C", data, 2, false));
  EXPECT_EQ(2, d.screen->GetDrawObjectZOrder("C"));
  EXPECT_EQ(std::vector<std::string>{"OnAddDgmData " + kDgm + "C"}, d.updater.Lines);
}

TEST(UmlAppEditListTest, DataForADiagramWithoutAWindowOrOfAnUnknownObjectIsRefused) {
  CEditedDiagram d;
  TUML::CUmlData data;
  SaveData(d, "A", data, "C");
  // No window is opened for it.
  EXPECT_FALSE(d.app.UpdateUmlData(TUML::CPrjDataID("P", "E", "CUmlClassDgm"), "C", data, 0, false));
  EXPECT_EQ(1u, d.main.Children.size());
  EXPECT_EQ("", d.log.Text());
  // X differs from the data's name C, so it would have to be an existing object to rename; it is
  // not on the screen, and the call logs this.
  EXPECT_FALSE(d.app.UpdateUmlData(Diagram(), "X", data, 0, false));
  EXPECT_NE(std::string::npos, d.log.Text().find("CUmlApp::UpdateUmlData: 描画オブジェクトの検索失敗(ObjID=X)"));
  EXPECT_EQ(std::vector<std::string>{}, d.updater.Lines);
}

TEST(UmlAppEditListTest, DeletingAnObjectDeletesWhatDependsOnIt) {
  CEditedDiagram d;
  // L is selected first, so its deletion must announce a changed selection as well.
  ASSERT_TRUE(d.app.SelectUmlData(Diagram(), {"L"}));
  // L is connected to A and also listed after it, yet it is deleted once and before A.
  ASSERT_TRUE(d.app.DeleteUMLObject(Diagram(), {"A", "L"}));
  EXPECT_EQ((std::vector<std::string>{"B", "N", "K", "S"}), d.IDs());
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "OnDeleteDgmData " + kDgm + "L",
                                      "OnSelectedDgmData " + kDgm + "L", "OnDeleteDgmData " + kDgm + "A",
                                      "EndUpdate"}),
            d.updater.Lines);
}

TEST(UmlAppEditListTest, DeletingAContainerDeletesItsContents) {
  CEditedDiagram d;
  ASSERT_TRUE(d.app.SetUMLObjectPosition(Diagram(), "N", 32000, 20000));
  ASSERT_TRUE(d.app.SetUMLObjectHierarchyParent(Diagram(), "N", "K"));
  // Drops the lines from moving N and putting it under K, leaving those of the deletion.
  d.updater.Lines.clear();
  // Only K is named. N goes with it as its child and is announced first, so contents are deleted
  // ahead of their container.
  ASSERT_TRUE(d.app.DeleteUMLObject(Diagram(), {"K"}));
  EXPECT_EQ((std::vector<std::string>{"A", "B", "S", "L"}), d.IDs());
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "OnDeleteDgmData " + kDgm + "N",
                                      "OnDeleteDgmData " + kDgm + "K", "EndUpdate"}),
            d.updater.Lines);
}

TEST(UmlAppEditListTest, OneMissingObjectAmongSeveralDeletesNothing) {
  CEditedDiagram d;
  const std::vector<std::string> ids = d.IDs();
  // A stands before the missing X and still survives, so the whole list is looked up before the
  // first deletion. BeginUpdate gets its EndUpdate on this failing path too.
  EXPECT_FALSE(d.app.DeleteUMLObject(Diagram(), {"A", "X", "B"}));
  EXPECT_EQ(ids, d.IDs());
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "EndUpdate"}), d.updater.Lines);
  EXPECT_NE(std::string::npos,
            d.log.Text().find("CUmlApp::DeleteUMLObject: オブジェクトが発見できなかった(i=1 , ObjName=X)"));
}

TEST(UmlAppEditListTest, TheSelectionIsTheListedObjectsReadInZOrder) {
  CEditedDiagram d;
  ASSERT_TRUE(d.app.SelectUmlData(Diagram(), {"B", "A"}));
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Selected(d));
  // N exists and X does not. The old selection stays whole, so the IDs are resolved before it is
  // replaced.
  EXPECT_FALSE(d.app.SelectUmlData(Diagram(), {"N", "X"}));
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Selected(d));
  EXPECT_NE(std::string::npos,
            d.log.Text().find("CUmlApp::SelectUmlData: オブジェクトが発見できなかった(i=1 , ObjName=X)"));
  EXPECT_FALSE(d.app.SelectedUMLObjectList(Diagram(), nullptr));
  EXPECT_NE(std::string::npos, d.log.Text().find("CUmlApp::SelectedUMLObjectList: sDataObjNameList==NULL"));
  EXPECT_EQ(std::vector<std::string>{}, d.updater.Lines);
}

TEST(UmlAppEditListTest, StepsInTheZOrderSelectAndAnnounceTheDiagram) {
  CEditedDiagram d;
  // -1 is no position in the z-order, so an index the call left unset would show.
  int index = -1;
  ASSERT_TRUE(d.app.GetUMLObjectZOrder(Diagram(), "K", index));
  EXPECT_EQ(3, index);
  // Negative steps lead to the front: K goes from 3 by -2 to 1. The objects are selected through
  // SelectUmlData, which is why K is selected afterwards and why its failure is the error logged
  // for X below.
  ASSERT_TRUE(d.app.SetUMLObjectZOrder(Diagram(), {"K"}, -2));
  ASSERT_TRUE(d.app.GetUMLObjectZOrder(Diagram(), "K", index));
  EXPECT_EQ(1, index);
  EXPECT_EQ(std::vector<std::string>{"K"}, Selected(d));
  EXPECT_EQ(std::vector<std::string>{"OnUpdateProjectData P/CUmlClassDgm/D"}, d.updater.Lines);
  EXPECT_FALSE(d.app.GetUMLObjectZOrder(Diagram(), "X", index));
  // The failed query leaves the caller's index at its former value.
  EXPECT_EQ(1, index);
  EXPECT_NE(std::string::npos,
            d.log.Text().find("CUmlApp::GetUMLObjectZOrder: オブジェクトが存在しない(PrjName=P , DgmName=D , "
                              "DgmType=CUmlClassDgm , ObjID=X)"));
  EXPECT_FALSE(d.app.SetUMLObjectZOrder(Diagram(), {"X"}, 1));
  EXPECT_NE(std::string::npos, d.log.Text().find("CUmlApp::SetUMLObjectZOrder: SelectUmlData() エラー"));
}
