// The type list window in the running main window, driven by real keys and
// clicks: its order, its header, its two edits as undo steps that give back
// the byte-identical document, and the failures that leave no step.
#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>

#include "DocumentWindowWorld.h"
#include "model/UmlAttTypeList.h"
#include "tests/support/KeepPicture.h"

namespace {

using dicwindowtest::CDocumentWindowWorld;
using dicwindowtest::Texts;
using prjtext::Type;

// The project and document names here must match what OpenTypeList creates; the caption check
// expects the same pair as "P:Types".
const TUML::CPrjDataID kTypes("P", "Types", "CUmlAttTypeList");

// Each test calls Open first, because window and view stay null until then.
class TypeListWindow : public ::testing::Test {
 public:
  // The ASSERT returns from Open before view would be read through a null window.
  void Open(const std::string& types) {
    w.OpenTypeList(types);
    window = w.Show<TfrmChildTypeList>(kTypes);
    ASSERT_NE(window, nullptr);
    view = window->lsvTypeList->View();
  }
  // Gives the rows' first cells in display order: a row reads "int|long|整数", and the part before
  // the first bar is "int".
  Texts Names() const {
    Texts names;
    for (const std::string& row : CDocumentWindowWorld::Rows(view)) names.push_back(row.substr(0, row.find('|')));
    return names;
  }
  // Types text into a field of the window, as the user does after clicking it.
  void Fill(Stdctrls::TEdit* edit, const QString& text) {
    // Type names no target, so the field must hold the focus before the keys are sent. Clearing it
    // makes the typed text replace the old text instead of joining it.
    edit->SetFocus();
    edit->SetText("");
    CDocumentWindowWorld::Type(text);
  }
  void ClickHeader(int column) {
    QHeaderView* header = view->header();
    // The section position is in viewport coordinates, so the click goes to the viewport and not
    // to the header itself. Five pixels past the left edge lands inside the section.
    testsupport::Click(header->viewport(),
                       QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }
  // The enabled state is worked out by Update, so reading it without that call could give the
  // state from before the last key or click.
  bool Enabled(Actnlist::TAction* action) {
    action->Update();
    return action->GetEnabled();
  }
  CDocumentWindowWorld w;
  // Both pointers are borrowed and go stale once the window closes.
  TfrmChildTypeList* window = nullptr;
  QTreeView* view = nullptr;
};

TEST_F(TypeListWindow, ShowsTheTypesInByteOrderWhateverTheirOrderInTheList) {
  Open(Type("b", "", "") + Type("Int", "", "") + Type("abc", "", "") + Type("int", "", "") + Type("ab", "", "") +
       Type("B", "", ""));
  EXPECT_EQ(window->GetCaption(), "P:Types");
  // Capitals have lower byte values than small letters, so "B" and "Int" lead, and "ab" comes
  // before the longer "abc".
  EXPECT_EQ(Names(), (Texts{"B", "Int", "ab", "abc", "b", "int"}));
  // The result is the display row, not the place in the document: "int" is fourth in the list but
  // in row 5. The search respects case and gives -1 for no match.
  EXPECT_EQ(window->FindTypeItem("int"), 5);
  EXPECT_EQ(window->FindTypeItem("INT"), -1);
}

TEST_F(TypeListWindow, AHeaderClickSortsByItsColumnAndASecondReverses) {
  // Ascending order differs by column, so the names tell which one sorted: a b c by name, c b a by
  // implementation name, c a b by comment.
  Open(Type("a", "z", "2") + Type("b", "y", "3") + Type("c", "x", "1"));
  ClickHeader(1);
  EXPECT_EQ(Names(), (Texts{"c", "b", "a"}));
  ClickHeader(1);
  EXPECT_EQ(Names(), (Texts{"a", "b", "c"}));
  // Changing to another column starts ascending again, even though the last click left column 1
  // descending.
  ClickHeader(2);
  EXPECT_EQ(Names(), (Texts{"c", "a", "b"}));
  ClickHeader(0);
  EXPECT_EQ(Names(), (Texts{"a", "b", "c"}));
  ClickHeader(0);
  EXPECT_EQ(Names(), (Texts{"c", "b", "a"}));
  // A column the window does not know of.
  window->lsvTypeList->GetColumns()->Add()->SetCaption("?");
  ClickHeader(3);
  EXPECT_EQ(w.messages, (Texts{"内部エラー：不明な列をクリックしました"}));
  // The unknown column leaves the last sort, by name descending, in place.
  EXPECT_EQ(Names(), (Texts{"c", "b", "a"}));
}

TEST_F(TypeListWindow, AddOrUpdateNeedsANameBeyondBlanksAndDeleteASelection) {
  Open(Type("a", "", ""));
  EXPECT_FALSE(Enabled(window->actAddOrUpdate));
  Fill(window->edtTypeName, QStringLiteral("  "));
  EXPECT_FALSE(Enabled(window->actAddOrUpdate));
  Fill(window->edtTypeName, QStringLiteral(" x"));
  EXPECT_TRUE(Enabled(window->actAddOrUpdate));
  EXPECT_FALSE(Enabled(window->actDelete));
  CDocumentWindowWorld::ClickRow(view, 0);
  EXPECT_TRUE(Enabled(window->actDelete));
}

// Ctrl+A in the name field adds the trimmed name; Ctrl+Z and Ctrl+Y in the
// main window give back the documents before and after, byte for byte.
TEST_F(TypeListWindow, AddAndUpdateAreUndoStepsOfTheWholeDocument) {
  Open(Type("int", "long", "整数") + Type("char", "", ""));
  const std::string before = w.Saved(kTypes);
  Fill(window->edtTypeName, QStringLiteral(" 新型 "));
  Fill(window->edtImpTypeName, QStringLiteral("std::vector"));
  // The last Fill left the focus in the implementation name field.
  window->edtTypeName->SetFocus();
  CDocumentWindowWorld::Ctrl(Qt::Key_A);
  // The blanks around the name are gone, and the untouched comment field gives an empty last cell.
  EXPECT_EQ(CDocumentWindowWorld::Rows(view), (Texts{"char||", "int|long|整数", "新型|std::vector|"}));
  const std::string added = w.Saved(kTypes);
  EXPECT_NE(added, before);
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 1);
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  EXPECT_EQ(w.Saved(kTypes), before);
  EXPECT_EQ(Names(), (Texts{"char", "int"}));
  CDocumentWindowWorld::Ctrl(Qt::Key_Y);
  EXPECT_EQ(w.Saved(kTypes), added);

  // An update by empty texts, from a double click's fields.
  CDocumentWindowWorld::DoubleClickRow(view, 1);
  EXPECT_EQ(window->edtTypeName->GetText(), "int");
  EXPECT_EQ(window->edtComment->GetText(), "整数");
  // The name stays "int", which the list already holds, so Ctrl+A updates that row instead of
  // adding one.
  window->edtImpTypeName->SetText("");
  window->edtComment->SetText("");
  window->edtTypeName->SetFocus();
  CDocumentWindowWorld::Ctrl(Qt::Key_A);
  EXPECT_EQ(CDocumentWindowWorld::Rows(view)[1], "int||");
  const std::string updated = w.Saved(kTypes);
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  // One undo takes back the update alone; the added type stays.
  EXPECT_EQ(w.Saved(kTypes), added);
  EXPECT_EQ(CDocumentWindowWorld::Rows(view)[1], "int|long|整数");
  CDocumentWindowWorld::Ctrl(Qt::Key_Y);
  EXPECT_EQ(w.Saved(kTypes), updated);
  EXPECT_TRUE(w.messages.empty());
}

TEST_F(TypeListWindow, ThreeSelectedRowsGoInOneStepAndComeBackInTheirPlaces) {
  Open(Type("d", "4", "") + Type("b", "2", "二") + Type("a", "1", "") + Type("c", "3", "三"));
  const std::string before = w.Saved(kTypes);
  // Rows 0, 2 and 3 on display are a, c and d, which stand third, fourth and first in the
  // document. Undo therefore has to put them back on both sides of b to match the saved bytes.
  CDocumentWindowWorld::ClickRow(view, 0);
  CDocumentWindowWorld::ClickRow(view, 2, Qt::ControlModifier);
  CDocumentWindowWorld::ClickRow(view, 3, Qt::ControlModifier);
  window->lsvTypeList->SetFocus();
  CDocumentWindowWorld::Ctrl(Qt::Key_D);
  EXPECT_EQ(Names(), (Texts{"b"}));
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 1);
  const std::string deleted = w.Saved(kTypes);
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  EXPECT_EQ(w.Saved(kTypes), before);
  EXPECT_EQ(CDocumentWindowWorld::Rows(view), (Texts{"a|1|", "b|2|二", "c|3|三", "d|4|"}));
  CDocumentWindowWorld::Ctrl(Qt::Key_Y);
  EXPECT_EQ(w.Saved(kTypes), deleted);
}

TEST_F(TypeListWindow, ADoubleClickFillsTheFieldsOnlyForOneSelectedRow) {
  Open(Type("a", "1", "x") + Type("b", "2", "y"));
  window->lsvTypeList->SetMultiSelect(true);
  CDocumentWindowWorld::ClickRow(view, 0);
  window->lsvTypeList->GetItems()->GetItem(1)->SetSelected(true);
  // The handler is called directly because a real double click would first reduce the selection to
  // the clicked row.
  window->lsvTypeListDblClick(window->lsvTypeList);
  EXPECT_EQ(window->edtTypeName->GetText(), "");
  CDocumentWindowWorld::DoubleClickRow(view, 1);
  EXPECT_EQ(window->edtTypeName->GetText(), "b");
  EXPECT_EQ(window->edtImpTypeName->GetText(), "2");
  EXPECT_EQ(window->edtComment->GetText(), "y");
}

// Failures leave the undo list as it was.
TEST_F(TypeListWindow, AFailedEditRecordsNothing) {
  Open(Type("a", "", "") + Type("b", "", ""));
  const std::string before = w.Saved(kTypes);
  w.app.Refuse = true;
  Fill(window->edtTypeName, QStringLiteral("c"));
  CDocumentWindowWorld::Ctrl(Qt::Key_A);
  // The edit's own message comes first, then the general one for the failed command.
  EXPECT_EQ(w.messages, (Texts{"属性タイプの追加に失敗しました", "コマンドの実行に失敗しました"}));
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  // Cleared so that the next check sees the delete's messages alone.
  w.messages.clear();
  // A row whose type went from the list behind the window's back.
  w.app.AttTypeList(TUML::CPrjDataNameID("P", "Types"))->_types.Delete("b");
  CDocumentWindowWorld::ClickRow(view, 0);
  CDocumentWindowWorld::ClickRow(view, 1, Qt::ControlModifier);
  CDocumentWindowWorld::Ctrl(Qt::Key_D);
  // Refuse is still on, yet neither earlier message appears: the delete gives up at the missing
  // type. Row "a" stays too, although its type still exists.
  EXPECT_EQ(w.messages, (Texts{"属性値の取得に失敗しました。"}));
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  EXPECT_EQ(Names(), (Texts{"a", "b"}));
}

TEST_F(TypeListWindow, UndoOpensTheClosedWindowAgain) {
  Open(Type("a", "", ""));
  Fill(window->edtTypeName, QStringLiteral("b"));
  CDocumentWindowWorld::Ctrl(Qt::Key_A);
  window->Close();
  // Lets the pending close finish, so that the window is no longer found below.
  Application->ProcessMessages();
  Forms::TForm* form = nullptr;
  ASSERT_FALSE(w.app.FindMDIChild(kTypes, form));
  // The steps belong to the application, not to the window, so they outlive it.
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  ASSERT_TRUE(w.app.FindMDIChild(kTypes, form));
  // The reopened window is a new object, so the rows are read through it and not through the
  // fixture's pointers.
  auto* reopened = dynamic_cast<TfrmChildTypeList*>(form);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(CDocumentWindowWorld::Rows(reopened->lsvTypeList->View()), (Texts{"a||"}));
}

TEST_F(TypeListWindow, Picture) {
  Open(Type("int", "long", "整数") + Type("文字列", "std::string", "日本語のコメント") + Type("char", "", ""));
  CDocumentWindowWorld::ClickRow(view, 1);
  Fill(window->edtTypeName, QStringLiteral("新型"));
  Application->ProcessMessages();
  testsupport::KeepPicture(w.frame->Widget()->grab().toImage(), "zelmo-dictionary-windows-pictures",
                           "type-list.png");
  // No column may be narrower than its header asks for, or the caption would be cut off.
  for (int c = 0; c < 3; ++c)
    EXPECT_GE(view->header()->sectionSize(c), view->header()->sectionSizeHint(c)) << c;
}

}  // namespace
