// The association dictionary window in the running main window, driven by
// real clicks and keys and the edit dialog answered as the user does: the
// rows follow the dictionary through its notices alone, every edit is an
// undo step that gives back the byte-identical document, and notices of
// other documents leave the rows alone.
#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>

#include <string>

#include "../dialogs/ClassListsDouble.h"
#include "AssociationEdits.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "tests/support/KeepPicture.h"

namespace {

using choicetest::Association;
using dicwindowtest::CDocumentWindowWorld;
using dicwindowtest::Texts;
using dicwindowtest::AssociationUser;

// The project is "P" and the third part is the document type. Open also loads a class dictionary
// named 関連, so project and name alone do not single out this document.
const TUML::CPrjDataID kRelations("P", "関連", "CUmlAssociationDictionary");

// Builds a dictionary in memory by adding straight to _items, so no command runs and no undo step
// exists when a test starts. The order of models is the order the window first lists them in.
TUML::CUmlAssociationDictionary Dictionary(const char* name, const std::vector<TUML::CUmlAssociation>& models) {
  TUML::CUmlAssociationDictionary dictionary;
  dictionary.SetName(name);
  for (const TUML::CUmlAssociation& model : models) dictionary._items.Add(model);
  return dictionary;
}

// Works on its own copy of the model. Association name and comment are not part of the key (start,
// kind and end, as in "a::A.0.b::B"), so the result still stands for the same entry.
TUML::CUmlAssociation Named(TUML::CUmlAssociation model, const char* name, const char* comment = "") {
  model.SetAssociationName(name);
  model._comment = comment;
  return model;
}

// One world with one window per test. The window and view pointers are borrowed: closing the
// window ends them, so a test that closes it must fetch the reopened one instead of using these
// members.
class AssociationWindow : public ::testing::Test {
 public:
  // Must run first in each test, since window and view are null until then. Besides the given
  // models it opens two decoys: a second association dictionary, and a class dictionary sharing
  // the name of the one under test.
  void Open(const std::vector<TUML::CUmlAssociation>& models) {
    const TUML::CUmlAssociationDictionary relations = Dictionary("関連", models);
    const TUML::CUmlAssociationDictionary others = Dictionary("他", {Association("x::X", 0, "y::Y")});
    TUML::CUmlClassDictionary classes;
    classes.SetName("関連");
    w.OpenDocuments({&relations, &others, &classes});
    window = w.Show<TfrmChildAssociationDictionary>(kRelations);
    ASSERT_NE(window, nullptr);
    view = window->lsvMain->View();
  }
  // One string per row, the caption and four sub-items joined by "|": start class, end class, kind
  // text, association name and comment. Empty name and comment leave the closing "||".
  Texts Rows() const { return CDocumentWindowWorld::Rows(view); }
  // Gives the caption of the focused row, which is its start class, or "-" when no row has the
  // focus. Focus is distinct from selection here.
  std::string Focused() const {
    const Comctrls::TListItem* row = window->lsvMain->GetItemFocused();
    return row ? row->GetCaption().c_str() : "-";
  }
  CDocumentWindowWorld w;
  TfrmChildAssociationDictionary* window = nullptr;
  QTreeView* view = nullptr;
};

TEST_F(AssociationWindow, ShowsEveryKindByItsTextInDictionaryOrder) {
  std::vector<TUML::CUmlAssociation> models;
  // Counting down puts kind 8 at index 0 and kind 0 at index 8, so a list sorted by kind or filled
  // backwards would fail. Index 1 is therefore kind 7, the one given a name and a comment.
  for (int kind = 8; kind >= 0; --kind) models.push_back(Association("a::A", kind, "b::B"));
  models[1] = Named(models[1], "名前", "備考");
  Open(models);
  EXPECT_EQ(window->GetCaption(), "P:関連");
  EXPECT_EQ(Rows(), (Texts{"a::A|b::B|２項関係（矢印）||", "a::A|b::B|インナークラス関係|名前|備考",
                           "a::A|b::B|実現関係||", "a::A|b::B|コンポジット集約関係||", "a::A|b::B|集約関係||",
                           "a::A|b::B|汎化関係||", "a::A|b::B|依存関係||", "a::A|b::B|２項関係（破線）||",
                           "a::A|b::B|２項関係||"}));
  EXPECT_TRUE(w.messages.empty());
}

// The kinds with a text run from 0 to 8. Kind 9 fails after the row has its start and end class,
// so c::C stays with an empty kind, e::E is not listed, and one message tells of it.
TEST_F(AssociationWindow, AKindWithoutTextStopsTheRefillAtItsRow) {
  TUML::CUmlAssociation wrong = Association("c::C", 0, "d::D");
  // The kind is written straight into the field after the model was built with kind 0; as the key
  // holds the kind, UpdateObjectName has to follow.
  wrong._rerationshipKind = 9;
  wrong.UpdateObjectName();
  Open({Association("a::A", 1, "b::B"), wrong, Association("e::E", 2, "f::F")});
  EXPECT_EQ(Rows(), (Texts{"a::A|b::B|２項関係（破線）||", "c::C|d::D|||"}));
  ASSERT_EQ(w.messages.size(), 1u);
  EXPECT_NE(w.messages[0].find("CDrawCnctLine::RerationshipKindString"), std::string::npos) << w.messages[0];
}

TEST_F(AssociationWindow, EmptyOrMissingDictionaryGivesAnEmptyListSilently) {
  Open({});
  EXPECT_TRUE(Rows().empty());
  // No opened document is called 無い. The window is made directly instead of through Show, and the
  // test deletes it itself.
  auto* missing = CreateChildAssociationDictionary(w.frame, TUML::CPrjDataNameID("P", "無い"));
  EXPECT_EQ(missing->lsvMain->GetItems()->GetCount(), 0);
  EXPECT_TRUE(w.messages.empty());
  delete missing;
}

// Add through the dialog, change by double click, delete: each an undo
// step; undo and redo give back the documents byte for byte, the rows
// moving as their notices say.
TEST_F(AssociationWindow, AddChangeAndDeleteAreUndoStepsOfTheWholeDocument) {
  Open({Association("a::A", 0, "b::B"), Association("c::C", 4, "d::D")});
  const std::string start = w.Saved(kRelations);
  // The helper returns the messages shown while the dialog was up, so empty means it was accepted
  // without complaint. It never touches the kind, so 汎化関係 in the new row is what the dialog
  // offered by itself.
  EXPECT_TRUE(dicwindowtest::AddAssociation(*window, "甲", "pkg", "乙").empty());
  EXPECT_EQ(Rows().back(), "::甲|pkg::乙|汎化関係||");
  EXPECT_EQ(Focused(), "::甲");
  const std::string added = w.Saved(kRelations);

  // The first row changed at its end: it moves to the end under its new key.
  CDocumentWindowWorld::ClickRow(view, 0);
  // Only the end class is retyped; the package b stays, which makes b::丙. The end is part of the
  // key, so this counts as one entry going and another coming.
  EXPECT_TRUE(dicwindowtest::ChangeEndClass(*window, 0, "丙").empty());
  EXPECT_EQ(Rows(), (Texts{"c::C|d::D|集約関係||", "::甲|pkg::乙|汎化関係||", "a::A|b::丙|２項関係||"}));
  const std::string changed = w.Saved(kRelations);

  // Row 0 is now c::C, because a::A moved to the end in the change above.
  CDocumentWindowWorld::ClickRow(view, 0);
  window->actDeleteAssociationModel->Execute();
  EXPECT_EQ(Rows(), (Texts{"::甲|pkg::乙|汎化関係||", "a::A|b::丙|２項関係||"}));
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 3);

  // The list takes the focus first so that the shortcut is pressed there. The three undos run
  // backwards through delete, change and add, each compared with the bytes saved before that step.
  CDocumentWindowWorld::Focus(window->lsvMain);
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  EXPECT_EQ(w.Saved(kRelations), changed);
  // A row brought back by a notice goes to the end of the list, even though the document itself is
  // restored byte for byte. After an undo, list order and dictionary order may therefore differ.
  EXPECT_EQ(Rows().back(), "c::C|d::D|集約関係||");
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  EXPECT_EQ(w.Saved(kRelations), added);
  EXPECT_EQ(Rows().back(), "a::A|b::B|２項関係||");
  CDocumentWindowWorld::Ctrl(Qt::Key_Z);
  EXPECT_EQ(w.Saved(kRelations), start);
  EXPECT_EQ(Rows().size(), 2u);
  // Two redos repeat the add and the change; the deletion stays undone.
  CDocumentWindowWorld::Ctrl(Qt::Key_Y);
  EXPECT_EQ(w.Saved(kRelations), added);
  CDocumentWindowWorld::Ctrl(Qt::Key_Y);
  EXPECT_EQ(w.Saved(kRelations), changed);
  EXPECT_TRUE(w.messages.empty());
}

TEST_F(AssociationWindow, AChangeOfNameOrCommentStaysInPlace) {
  Open({Association("a::A", 0, "b::B"), Association("c::C", 4, "d::D")});
  CDocumentWindowWorld::ClickRow(view, 0);
  TUML::CUmlAssociation edited = Named(Association("a::A", 0, "b::B"), "新", "注");
  // The key passed equals the one already stored, a::A.0.b::B, so the entry is replaced instead of
  // added. The row keeps its place and its selection.
  ASSERT_TRUE(w.app.UpdateAssociationModel(TUML::CPrjDataNameID("P", "関連"), edited.GetName(), edited));
  EXPECT_EQ(Rows(), (Texts{"a::A|b::B|２項関係|新|注", "c::C|d::D|集約関係||"}));
  EXPECT_TRUE(window->lsvMain->GetItems()->GetItem(0)->GetSelected());
}

TEST_F(AssociationWindow, WithoutASelectionDoubleClickAndDeleteDoNothing) {
  Open({Association("a::A", 0, "b::B")});
  window->actDeleteAssociationModel->Update();
  EXPECT_FALSE(window->actDeleteAssociationModel->GetEnabled());
  // Should a dialog open after all, it is answered with Cancel. The same object collects the
  // messages of both handler calls below.
  AssociationUser user([](TfrmEditAssociation&) { return static_cast<int>(mrCancel); });
  // The handlers are called directly, past the disabled action, to reach their own checks for a
  // missing selection. The two calls together give a single message and no undo step.
  window->lsvMainDblClick(window->lsvMain);
  window->actDeleteAssociationModelExecute(window->actDeleteAssociationModel);
  EXPECT_EQ(user.messages, (Texts{"処理中に次のエラーが発生しました。\n\nリストが未選択です"}));
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
}

TEST_F(AssociationWindow, NoticesOfOtherDocumentsLeaveTheRowsAlone) {
  Open({Association("a::A", 0, "b::B")});
  const Texts before = Rows();
  const TUML::CUmlAssociation other = Association("x::X", 1, "z::Z");
  ASSERT_TRUE(w.app.UpdateAssociationModel(TUML::CPrjDataNameID("P", "他"), other.GetName(), other));
  // Project, name and key all match a row on show; only the document type differs. The notice must
  // be turned away by its type alone.
  window->OnChangeModel(TUML::CPrjDataID("P", "関連", "CUmlClassDictionary"), "a::A.0.b::B", true);
  EXPECT_EQ(Rows(), before);
}

// Focus goes to a changed row only in the active window or where it was.
TEST_F(AssociationWindow, AnInactiveWindowMovesNoFocus) {
  Open({Association("a::A", 0, "b::B"), Association("c::C", 0, "d::D")});
  window->lsvMain->GetItems()->GetItem(1)->SetFocused(true);
  // Opening another child window takes the activation away, which the assertion below confirms
  // before any model is changed.
  auto* types = CreateChildTypeList(w.frame, TUML::CPrjDataNameID("P", "無い"));
  Application->ProcessMessages();
  ASSERT_NE(w.frame->ActiveMDIChild(), window);
  // a::A is changed first: it neither had the focus nor sits in the active window, so it must not
  // take it. Then c::C, which had the focus, is changed and must keep it.
  for (const char* start : {"a::A", "c::C"}) {
    // The end class has to match the start so that the key hits an existing entry; a wrong pair
    // would add a third one.
    const TUML::CUmlAssociation model = Named(Association(start, 0, start[0] == 'a' ? "b::B" : "d::D"), "n");
    ASSERT_TRUE(w.app.UpdateAssociationModel(TUML::CPrjDataNameID("P", "関連"), model.GetName(), model));
  }
  EXPECT_EQ(Focused(), "c::C");
  delete types;
}

TEST_F(AssociationWindow, UndoOpensTheClosedWindowAgainWithTheRowAtTheEnd) {
  Open({Association("a::A", 0, "b::B"), Association("c::C", 4, "d::D")});
  const std::string before = w.Saved(kRelations);
  CDocumentWindowWorld::ClickRow(view, 0);
  window->actDeleteAssociationModel->Execute();
  window->Close();
  // The closed window is released only when messages are processed. From here on window and view
  // must not be used.
  Application->ProcessMessages();
  Forms::TForm* form = nullptr;
  ASSERT_FALSE(w.app.FindMDIChild(kRelations, form));
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  ASSERT_TRUE(w.app.FindMDIChild(kRelations, form));
  auto* reopened = dynamic_cast<TfrmChildAssociationDictionary*>(form);
  ASSERT_NE(reopened, nullptr);
  // Opened by the undo before the model came back: the row follows the notice.
  EXPECT_EQ(CDocumentWindowWorld::Rows(reopened->lsvMain->View()),
            (Texts{"c::C|d::D|集約関係||", "a::A|b::B|２項関係||"}));
  // The document has a::A first again, as before the deletion, while the reopened list shows it
  // last.
  EXPECT_EQ(w.Saved(kRelations), before);
}

TEST_F(AssociationWindow, Picture) {
  Open({Named(Association("商品::注文", 5, "商品::明細"), "明細行", "注文は明細を持つ"),
        Association("::顧客", 0, "商品::注文")});
  CDocumentWindowWorld::ClickRow(view, 1);
  Application->ProcessMessages();
  testsupport::KeepPicture(w.frame->Widget()->grab().toImage(), "zelmo-dictionary-windows-pictures",
                           "association-dictionary.png");
  // Each of the five columns must be at least as wide as its header asks for, so that no heading
  // is cut off.
  for (int c = 0; c < 5; ++c)
    EXPECT_GE(view->header()->sectionSize(c), view->header()->sectionSizeHint(c)) << c;
}

}  // namespace
