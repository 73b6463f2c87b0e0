// The Edit menu's copy, cut and paste through the main window's actions:
// which focused control or active window takes them, the clipboard after,
// the messages in order, and the attribute types pasted as one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "../ui/PropertyEditTestSupport.h"
#include "ClipboardCommandsWorld.h"
#include "ClipboardTestSupport.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "app/commands/uUndoRedo.h"
#include "exchange/ClipboardData.h"
#include "model/UmlAttType.h"
#include "ui/docking/ZelColorComboBox.h"
#include "ui/property/ZelGridButton.h"
#include "ui/property/ZelPropertyEdit.h"
#include "tests/support/LogCapture.h"

namespace {

using cbcmdtest::Bytes;
using cbcmdtest::CCommandWorld;
using cbcmdtest::ClipboardText;
using cbcmdtest::kClasses;
using cbcmdtest::kDiagram;
using cbcmdtest::kRelations;
using cbcmdtest::kTypes;
using cbcmdtest::Texts;
using prjtext::Type;

std::wstring TypesPayload(const std::wstring& types, const wchar_t* version = L"100",
                          const wchar_t* dataType = L"UmlTypeList") {
  return std::wstring(L"<ClipboardData Version=\"") + version + L"\" ApplicationType=\"Brantis\" DataType=\"" +
         dataType + L"\"><UmlTypeList>" + types + L"</UmlTypeList></ClipboardData>";
}

int Commits(const CCommandWorld& w) {
  return static_cast<int>(std::count(w.tools.Journal.begin(), w.tools.Journal.end(), "commit"));
}

// The type list shown and its list focused.
TfrmChildTypeList* FocusTypeList(CCommandWorld& w) {
  auto* window = w.Show<TfrmChildTypeList>(kTypes);
  if (window) dicwindowtest::CDocumentWindowWorld::Focus(window->lsvTypeList);
  return window;
}

// New, existing and repeated names: one step; undo gives the file as it
// was, redo as it was after the paste.
TEST(ClipboardCommands, PastedTypesAreOneStepAndUndoRedoGiveTheFilesBack) {
  CCommandWorld w;
  w.OpenProject(Type("a", "int", "") + Type("b", "long", "長い"));
  ASSERT_NE(nullptr, FocusTypeList(w));
  const std::string before = w.Saved(kTypes);
  cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatAttTypeList(),
                        TypesPayload(L"<Type Name=\"b\" ImpName=\"int64_t\" Comment=\"置換\"/>"
                                     L"<Type Name=\"c\" ImpName=\"char\" Comment=\"\"/>"
                                     L"<Other Name=\"x\"/>"
                                     L"<Type Name=\"c\" ImpName=\"wchar_t\" Comment=\"二度目\"/>"
                                     L"<Type Name=\"b\" ImpName=\"int64_t\" Comment=\"二度目\"/>"));
  testsupport::LogCapture log;
  w.Run("actEditPaste");
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_TRUE(log.Has("Name=c, ImpName=wchar_t, Comment=二度目"));
  const TUML::CPrjDataNameID list("P", "Types");
  ASSERT_NE(nullptr, w.app.AttType(list, "c"));
  EXPECT_EQ("wchar_t", Bytes(w.app.AttType(list, "c")->_impName));
  EXPECT_EQ("二度目", Bytes(w.app.AttType(list, "b")->_comment));
  EXPECT_EQ(nullptr, w.app.AttType(list, "x"));
  const std::string after = w.Saved(kTypes);
  ASSERT_NE(before, after);

  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_EQ(before, w.Saved(kTypes));
  EXPECT_FALSE(w.app.UndoRedoList().CanUndo());
  ASSERT_TRUE(w.app.UndoRedoList().Redo());
  EXPECT_EQ(after, w.Saved(kTypes));
  // And once more both ways: each child restores what it stored.
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  EXPECT_EQ(before, w.Saved(kTypes));
  ASSERT_TRUE(w.app.UndoRedoList().Redo());
  EXPECT_EQ(after, w.Saved(kTypes));
  EXPECT_EQ(Texts{}, w.messages);
}

// A refused payload changes nothing, records nothing and is shown once by
// the action's guard; a name the list could not hold refuses the whole
// payload, also the good types before it.
TEST(ClipboardCommands, ARefusedTypePayloadChangesNothing) {
  const struct {
    std::wstring payload;
    const char* log;
  } cases[] = {
      {TypesPayload(L"<Type Name=\"n\" ImpName=\"i\" Comment=\"\"/>", L"102"), "バージョン=102"},
      {TypesPayload(L"<Type Name=\"n\" ImpName=\"i\" Comment=\"\"/>", L"100", L"UmlObjList"),
       "データ形式が違う(ApplicationType=Brantis , DataType=UmlObjList)"},
      {L"<ClipboardData Version=\"100\" ApplicationType=\"Brantis\" DataType=\"UmlTypeList\"/>",
       "UmlTypeListエレメントの取得に失敗"},
      {TypesPayload(L"<Type Name=\"n\" ImpName=\"i\" Comment=\"\"/><Type Name=\" b\" ImpName=\"i\" Comment=\"\"/>"),
       "属性タイプ名が不正(Name= b)"},
      {TypesPayload(L"<Type Name=\"n\" ImpName=\"i\" Comment=\"\"/><Type Name=\"\" ImpName=\"i\" Comment=\"\"/>"),
       "属性タイプ名が不正(Name=)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    CCommandWorld w;
    w.OpenProject(Type("a", "int", "") + Type("b", "long", ""));
    ASSERT_NE(nullptr, FocusTypeList(w));
    const std::string before = w.Saved(kTypes);
    cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatAttTypeList(), c.payload);
    testsupport::LogCapture log;
    w.Run("actEditPaste");
    ASSERT_EQ(1u, w.messages.size());
    EXPECT_NE(std::string::npos, w.messages[0].find(TUML::kCBDataRefused)) << w.messages[0];
    EXPECT_TRUE(log.Has(c.log));
    EXPECT_EQ(before, w.Saved(kTypes));
    EXPECT_FALSE(w.app.UndoRedoList().CanUndo());
  }
}

// A type the list refuses half-way: the types before it are taken out
// again and no step is recorded.
TEST(ClipboardCommands, ATypeListThatFailsHalfWayIsPutBack) {
  CCommandWorld w;
  w.OpenProject(Type("a", "int", "") + Type("b", "long", ""));
  ASSERT_NE(nullptr, FocusTypeList(w));
  const std::string before = w.Saved(kTypes);
  cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatAttTypeList(),
                        TypesPayload(L"<Type Name=\"b\" ImpName=\"x\" Comment=\"\"/>"
                                     L"<Type Name=\"c\" ImpName=\"y\" Comment=\"\"/>"));
  // The list takes the first type and refuses the second.
  w.app.FailAddAt = 2;
  w.Run("actEditPaste");
  ASSERT_FALSE(w.messages.empty());
  EXPECT_EQ("コマンドの実行に失敗しました", w.messages.back());
  EXPECT_EQ(before, w.Saved(kTypes));
  EXPECT_FALSE(w.app.UndoRedoList().CanUndo());
}

}  // namespace

namespace {

enum class Focus {
  None, Edit, Memo, Combo, ComboList, TypeList, TypeRow, OtherList, Tree, Diagram,
  // The property editor's own open editors: text, combo with input, fixed
  // list, colour, the memo button.
  PropEdit, PropInput, PropFixed, PropColour, PropMemo,
  // The open editors of another grid, and that grid itself while its text
  // editor is open.
  GridEdit, GridInput, GridFixed, GridWithEdit,
};
enum class Window {
  None, Diagram, ForeignDiagram, Types, Classes, ClassSelected, PackageSelected,
  // A class node selected whose model is gone from under the window.
  ClassGone, Relations,
};

const wchar_t kEmptyObjects[] =
    L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList/></ClipboardData>";

// The controls the focus may be in besides the document windows' own, on a
// form of their own; the grid has a text column, a column with input and a
// fixed list.
struct CFocusHost {
  CFocusHost() {
    form.SetBounds(0, 0, 400, 300);
    for (Controls::TWinControl* control : {static_cast<Controls::TWinControl*>(edit), static_cast<Controls::TWinControl*>(memo),
                                           static_cast<Controls::TWinControl*>(combo),
                                           static_cast<Controls::TWinControl*>(comboList),
                                           static_cast<Controls::TWinControl*>(tree), static_cast<Controls::TWinControl*>(grid)})
      control->SetParent(&form);
    comboList->SetStyle(Stdctrls::csDropDownList);
    comboList->GetItems()->Add("選択肢");
    comboList->SetItemIndex(0);
    grid->SetBounds(0, 150, 300, 100);
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetColType(1, TZelGrid::ctComboBoxInput);
    grid->SetColType(2, TZelGrid::ctComboBox);
    TStringList items;
    items.Add("赤");
    grid->SetColComboBoxItemList(1, 0, &items);
    grid->SetColComboBoxItemList(1, 1, &items);
    grid->SetColComboBoxItemList(2, 0, &items);
    grid->SetOptions(grid->GetOptions() << Grids::goEditing);
    form.Show();
  }
  TForm form{nullptr};
  TEdit* edit = new TEdit(&form);
  TMemo* memo = new TMemo(&form);
  TComboBox* combo = new TComboBox(&form);
  TComboBox* comboList = new TComboBox(&form);
  TTreeView* tree = new TTreeView(&form);
  TZelGrid* grid = new TZelGrid(&form);
};

// The grid's colour editor or memo button while it is shown; the commands
// never see either as the grid's editor.
Controls::TWinControl* OpenSideEditor(TZelGrid& grid) {
  for (int i = 0; i < grid.GetControlCount(); ++i) {
    Controls::TControl* control = grid.GetControls(i);
    if ((dynamic_cast<TZelColorComboBox*>(control) || dynamic_cast<TZelGridButton*>(control)) && control->GetVisible())
      return static_cast<Controls::TWinControl*>(control);
  }
  return nullptr;
}

// The grid's editor of the cell opened; a text or an input holds "abc".
Controls::TWinControl* OpenEditor(TZelGrid& grid, TZelGrid::ECellType type, int col, int row) {
  grid.SetCol(col);
  grid.SetRow(row);
  switch (type) {
    case TZelGrid::ctComboBoxInput: grid.ShowComboBoxInput(col, row); break;
    case TZelGrid::ctComboBox: grid.ShowComboBox(col, row); break;
    case TZelGrid::ctColorComboBox: grid.ShowColorComboBox(col, row); return OpenSideEditor(grid);
    case TZelGrid::ctMemo: grid.ShowMemoWndButton(col, row); return OpenSideEditor(grid);
    default: grid.SetEditorMode(true); break;
  }
  Controls::TWinControl* editor = grid.CurrentInputControl();
  if (editor && type != TZelGrid::ctComboBox) editor->SetText("abc");
  return editor;
}

bool PropertyEditorOpen(TZelGrid& grid) { return grid.CurrentInputControl() || OpenSideEditor(grid); }

// The row's window shown and its focus set; the text controls hold "abc",
// all selected. The property editor holds a value being typed in its text
// editor, which lost the focus to another program, unless the focus is in
// one of its own editors.
Controls::TWinControl* Prepare(CCommandWorld& w, CFocusHost& host, Focus focus, Window window) {
  TfrmChildDgm* diagram = nullptr;
  TfrmChildTypeList* types = nullptr;
  TfrmChildClassDictionary* classes = nullptr;
  switch (window) {
    case Window::None: break;
    case Window::Diagram:
    case Window::ForeignDiagram:
      diagram = w.Show<TfrmChildDgm>(kDiagram);
      // A drawn thing that is no diagram figure fails the writer.
      if (window == Window::ForeignDiagram)
        diagram->umsScreen->AddDrawObject(new apptest::CBareObject, diagram->umsScreen->GetDrawObjectCount());
      for (int i = 0; i < diagram->umsScreen->GetDrawObjectCount(); ++i)
        diagram->umsScreen->GetDrawObject(i)->selected_ = true;
      break;
    case Window::Types: types = w.Show<TfrmChildTypeList>(kTypes); break;
    case Window::Classes:
    case Window::ClassSelected:
    case Window::PackageSelected:
    case Window::ClassGone:
      classes = w.Show<TfrmChildClassDictionary>(kClasses);
      if (window == Window::ClassSelected || window == Window::ClassGone)
        classes->FindClassNode("geo::Shape")->SetSelected(true);
      if (window == Window::ClassGone) w.app.GetClassDictionaryByID(kClasses)->_items.Delete("geo::Shape");
      if (window == Window::PackageSelected) classes->FindClassNode("geo::Shape")->GetParent()->SetSelected(true);
      break;
    case Window::Relations: w.Show<TfrmChildAssociationDictionary>(kRelations); break;
  }
  host.edit->SetText("abc");
  host.memo->SetText("abc");
  host.combo->SetText("abc");
  TZelPropertyEdit* properties = w.tools.preMain;
  TZelPropertyDataList list;
  // Its rows: 1 text, 2 fixed list, 3 list with input, 4 colour.
  proptest::Bind(list, proptest::Tree(propedittest::kData), propedittest::kSchema);
  properties->SetPropertyDataList(list);
  TZelGrid* propertyGrid = properties->m_pGrid;
  Controls::TWinControl* control = nullptr;
  switch (focus) {
    case Focus::None:  // the focus set, then taken away
    case Focus::Edit: control = host.edit; break;
    case Focus::Memo: control = host.memo; break;
    case Focus::Combo: control = host.combo; break;
    case Focus::ComboList: control = host.comboList; break;
    case Focus::Tree: control = host.tree; break;
    case Focus::TypeList:
    case Focus::TypeRow:
      control = types->lsvTypeList;
      if (focus == Focus::TypeRow) types->lsvTypeList->GetItems()->GetItem(0)->SetSelected(true);
      break;
    case Focus::OtherList:
      control = w.Show<TfrmChildAssociationDictionary>(kRelations)->lsvMain;
      break;
    case Focus::Diagram: control = diagram->umsScreen; break;
    case Focus::PropEdit: control = OpenEditor(*propertyGrid, TZelGrid::ctText, TZelPropertyEdit::colValue, 1); break;
    case Focus::PropFixed:
      control = OpenEditor(*propertyGrid, TZelGrid::ctComboBox, TZelPropertyEdit::colValue, 2);
      break;
    case Focus::PropInput:
      control = OpenEditor(*propertyGrid, TZelGrid::ctComboBoxInput, TZelPropertyEdit::colValue, 3);
      break;
    case Focus::PropColour:
      control = OpenEditor(*propertyGrid, TZelGrid::ctColorComboBox, TZelPropertyEdit::colValue, 4);
      break;
    case Focus::PropMemo: control = OpenEditor(*propertyGrid, TZelGrid::ctMemo, TZelPropertyEdit::colValue, 7); break;
    case Focus::GridEdit:
    case Focus::GridWithEdit: control = OpenEditor(*host.grid, TZelGrid::ctText, 0, 1); break;
    case Focus::GridInput: control = OpenEditor(*host.grid, TZelGrid::ctComboBoxInput, 1, 1); break;
    case Focus::GridFixed: control = OpenEditor(*host.grid, TZelGrid::ctComboBox, 2, 1); break;
  }
  if (!control) {
    ADD_FAILURE() << "no control to focus";
    return nullptr;
  }
  if (!PropertyEditorOpen(*propertyGrid)) {
    // Typed, and the focus elsewhere since: the editor stays open.
    Controls::TWinControl* pending =
        OpenEditor(*propertyGrid, TZelGrid::ctText, TZelPropertyEdit::colValue, 1);
    pending->SetText("typed");
    pending->Widget()->clearFocus();
  }
  if (focus == Focus::GridWithEdit) control = host.grid;
  dicwindowtest::CDocumentWindowWorld::Focus(control);
  if (focus == Focus::None) {
    control->Widget()->clearFocus();
    control = nullptr;
  }
  // Focus from another window may move the selection.
  host.edit->SelectAll();
  host.memo->SelectAll();
  host.combo->SelectAll();
  if (auto* edit = dynamic_cast<Stdctrls::TCustomEdit*>(Screen->GetActiveControl())) edit->SelectAll();
  if (auto* combo = dynamic_cast<Stdctrls::TComboBox*>(Screen->GetActiveControl())) combo->SelectAll();
  if (focus == Focus::GridWithEdit) {
    auto* editor = dynamic_cast<Stdctrls::TCustomEdit*>(host.grid->CurrentInputControl());
    if (editor)
      editor->SelectAll();
    else
      ADD_FAILURE() << "the grid's editor closed";
  }
  EXPECT_TRUE(PropertyEditorOpen(*propertyGrid));
  EXPECT_EQ(control, Screen->GetActiveControl());
  return control;
}

std::string TextOf(Controls::TWinControl* control) { return Bytes(control->GetText()); }

// The active window's document by name and what it holds: a diagram its
// object count, a class dictionary or a type list its names; an empty
// type list when the window shows no type list.
std::string DocumentOf(CCommandWorld& w) {
  auto* active = dynamic_cast<CDgmInfo*>(w.frame->GetActiveMDIChild());
  if (!active) return "none";
  const TUML::CPrjDataNameID id(active->PrjDataID().GetProjectName(), active->PrjDataID().GetDataName());
  std::string text = Bytes(id.GetDataName()) + ":";
  if (auto* diagram = dynamic_cast<TfrmChildDgm*>(active))
    return text + std::to_string(diagram->umsScreen->GetDrawObjectCount());
  std::deque<AnsiString> names;
  if (dynamic_cast<TfrmChildClassDictionary*>(active)) w.app.GetClassDictionaryByID(id)->_items.GetNameList(names);
  if (dynamic_cast<TfrmChildTypeList*>(active) && w.app.AttTypeList(id)) w.app.AttTypeList(id)->_types.GetNameList(names);
  for (const AnsiString& name : names) text += Bytes(name) + (&name == &names.back() ? "" : ",");
  return text;
}

// Focus × clipboard × active window → what copy, cut and paste do: the
// messages in order (a thrown error as "throw: <text>"), the clipboard
// after, the focused control's text after, the property editor commits,
// and what the active document holds after.
TEST(ClipboardCommands, TheFocusedControlDecidesBeforeTheActiveWindow) {
  const char* const kRefused = "throw: クリップボードデータが異常です";
  const struct {
    const char* command;
    Focus focus;
    const char* clipboard;  // "empty", "text" (xyz), "objects", "types", "classes" (::Added), "both"
    Window window;
    Texts messages;
    std::string after;
    std::string text;  // of the focused control after; "-" not looked at
    int commits;
    std::string document = "-";  // not looked at
  } rows[] = {
      {"copy", Focus::Edit, "empty", Window::Diagram, {}, "text:abc", "abc", 1},
      {"cut", Focus::Edit, "empty", Window::None, {}, "text:abc", "", 1},
      {"paste", Focus::Edit, "text", Window::Diagram, {}, "text:xyz", "xyz", 1},
      // A text control takes the paste also without text: nothing more is tried.
      {"paste", Focus::Edit, "objects", Window::Relations, {}, "BrantisUMLObjects", "abc", 1},
      {"cut", Focus::Memo, "empty", Window::None, {}, "text:abc", "", 1},
      {"paste", Focus::Memo, "text", Window::None, {}, "text:xyz", "xyz", 1},
      {"copy", Focus::Combo, "empty", Window::None, {}, "text:abc", "abc", 1},
      {"cut", Focus::Combo, "empty", Window::None, {}, "text:abc", "", 1},
      {"paste", Focus::Combo, "text", Window::None, {}, "text:xyz", "xyz", 1},
      // A drop-down list has no edit field: nothing.
      {"copy", Focus::ComboList, "text", Window::None, {}, "text:xyz", "選択肢", 1},
      {"paste", Focus::ComboList, "text", Window::None, {}, "text:xyz", "選択肢", 1},
      // The property editor's own open editor is worked on, not ended.
      {"copy", Focus::PropEdit, "empty", Window::Diagram, {}, "text:abc", "abc", 0},
      {"cut", Focus::PropEdit, "empty", Window::Diagram, {}, "text:abc", "", 0},
      {"paste", Focus::PropEdit, "text", Window::Diagram, {}, "text:xyz", "xyz", 0},
      {"paste", Focus::PropEdit, "objects", Window::Diagram, {}, "BrantisUMLObjects", "abc", 0, "Class:2"},
      {"copy", Focus::PropInput, "empty", Window::Diagram, {}, "text:abc", "abc", 0},
      {"cut", Focus::PropInput, "empty", Window::Diagram, {}, "text:abc", "", 0},
      {"paste", Focus::PropInput, "text", Window::Diagram, {}, "text:xyz", "xyz", 0},
      {"copy", Focus::PropFixed, "text", Window::Diagram, {}, "text:xyz", "-", 0},
      {"paste", Focus::PropFixed, "text", Window::Diagram, {}, "text:xyz", "-", 0},
      // The colour combo and the memo button are no editors the commands
      // know: the document is copied or pasted into, the property editor
      // ended first.
      {"copy", Focus::PropColour, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 1},
      {"paste", Focus::PropColour, "text", Window::Diagram, {"クリップボードの処理対象が無い"}, "text:xyz", "-", 1},
      {"copy", Focus::PropMemo, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 1},
      {"paste", Focus::PropMemo, "objects", Window::Diagram, {}, "BrantisUMLObjects", "-", 1, "Class:2"},
      // Another grid's open editors end the property editor's input first.
      {"copy", Focus::GridEdit, "empty", Window::None, {}, "text:abc", "abc", 1},
      {"cut", Focus::GridEdit, "empty", Window::Diagram, {}, "text:abc", "", 1, "Class:2"},
      {"paste", Focus::GridEdit, "text", Window::None, {}, "text:xyz", "xyz", 1},
      {"paste", Focus::GridEdit, "objects", Window::Diagram, {}, "BrantisUMLObjects", "abc", 1, "Class:2"},
      {"copy", Focus::GridInput, "empty", Window::None, {}, "text:abc", "abc", 1},
      {"cut", Focus::GridInput, "empty", Window::None, {}, "text:abc", "", 1},
      {"paste", Focus::GridInput, "text", Window::None, {}, "text:xyz", "xyz", 1},
      {"copy", Focus::GridFixed, "text", Window::Diagram, {}, "text:xyz", "-", 1},
      {"cut", Focus::GridFixed, "text", Window::Diagram, {}, "text:xyz", "-", 1, "Class:2"},
      {"paste", Focus::GridFixed, "text", Window::None, {}, "text:xyz", "-", 1},
      // The grid itself with its editor open: the editor's text, nothing ended.
      {"copy", Focus::GridWithEdit, "empty", Window::Diagram, {}, "text:abc", "-", 0},
      {"paste", Focus::GridWithEdit, "text", Window::Diagram, {}, "text:xyz", "-", 0},
      {"copy", Focus::TypeRow, "text", Window::Types, {}, "BrantisAttTypeList", "-", 1, "Types:a,b"},
      // The window's delete ends the property editor's input once more.
      {"cut", Focus::TypeRow, "text", Window::Types, {}, "BrantisAttTypeList", "-", 2, "Types:b"},
      {"paste", Focus::TypeList, "types", Window::Types, {}, "BrantisAttTypeList", "-", 1, "Types:a,b,t"},
      {"copy", Focus::TypeList, "text", Window::Types,
       {"未実装エラー：コピー処理に対応していないリストビューでコピーしました", "開発元へご連絡ください"}, "text:xyz", "-", 1},
      {"copy", Focus::OtherList, "text", Window::Relations,
       {"未実装エラー：コピー処理に対応していないリストビューでコピーしました", "開発元へご連絡ください"}, "text:xyz", "-", 1},
      // A list view takes the paste even with nothing it can paste.
      {"paste", Focus::TypeList, "text", Window::Types, {}, "text:xyz", "-", 1},
      {"paste", Focus::OtherList, "objects", Window::Relations, {}, "BrantisUMLObjects", "-", 1},
      // The types go to the active document, which is no type list.
      {"paste", Focus::OtherList, "types", Window::Relations, {"コマンドの実行に失敗しました"}, "BrantisAttTypeList", "-", 1,
       "Relations:"},
      // No focus: the active window decides.
      {"copy", Focus::None, "text", Window::None, {"不明"}, "text:xyz", "-", 0},
      {"copy", Focus::None, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 1, "Class:2"},
      {"paste", Focus::None, "classes", Window::Classes, {}, "BrantisClassModelList", "-", 1,
       "Classes:geo::Shape,::Point,::Added"},
      {"paste", Focus::None, "text", Window::None, {"クリップボードの処理対象が無い"}, "text:xyz", "-", 0},
      {"copy", Focus::Diagram, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 1, "Class:2"},
      // The window's delete ends the property editor's input once more.
      {"cut", Focus::Diagram, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 2, "Class:0"},
      // The writer fails: the clipboard is left empty and nothing is cut.
      {"copy", Focus::Diagram, "text", Window::ForeignDiagram, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty",
       "-", 1, "Class:3"},
      {"cut", Focus::Diagram, "text", Window::ForeignDiagram, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty",
       "-", 1, "Class:3"},
      {"copy", Focus::Tree, "text", Window::None, {"不明"}, "text:xyz", "-", 0},
      {"copy", Focus::Tree, "text", Window::Relations, {"不明"}, "text:xyz", "-", 1},
      {"cut", Focus::Tree, "text", Window::Relations, {"不明"}, "text:xyz", "-", 1},
      {"copy", Focus::Tree, "text", Window::Types, {"不明"}, "text:xyz", "-", 1},
      // The selected class is placed; a cut deletes it.
      {"copy", Focus::Tree, "text", Window::ClassSelected, {}, "BrantisClassModelList", "-", 1,
       "Classes:geo::Shape,::Point"},
      {"cut", Focus::Tree, "text", Window::ClassSelected, {}, "BrantisClassModelList", "-", 1, "Classes:::Point"},
      // Nothing or a package selected: the writer fails, the clipboard is
      // emptied, nothing is deleted.
      {"cut", Focus::Tree, "text", Window::Classes, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty", "-", 1,
       "Classes:geo::Shape,::Point"},
      {"copy", Focus::Tree, "text", Window::PackageSelected, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty", "-",
       1, "Classes:geo::Shape,::Point"},
      {"cut", Focus::Tree, "text", Window::PackageSelected, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty", "-",
       1, "Classes:geo::Shape,::Point"},
      // The delete would be enabled, but the copy failed: nothing more.
      {"cut", Focus::Tree, "text", Window::ClassGone, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty", "-", 1,
       "Classes:::Point"},
      {"paste", Focus::Tree, "classes", Window::Classes, {}, "BrantisClassModelList", "-", 1,
       "Classes:geo::Shape,::Point,::Added"},
      {"paste", Focus::Tree, "objects", Window::Relations, {"未実装 association", "クリップボードの処理対象が無い"},
       "BrantisUMLObjects", "-", 1},
      {"paste", Focus::Tree, "classes", Window::Relations, {"未実装 association", "クリップボードの処理対象が無い"},
       "BrantisClassModelList", "-", 1},
      {"paste", Focus::Tree, "types", Window::Types, {"クリップボードの処理対象が無い"}, "BrantisAttTypeList", "-", 1},
      {"paste", Focus::Tree, "text", Window::Diagram, {"クリップボードの処理対象が無い"}, "text:xyz", "-", 1},
      {"paste", Focus::Tree, "objects", Window::None, {"クリップボードの処理対象が無い"}, "BrantisUMLObjects", "-", 0},
      // The window decides the target, which checks the data type itself;
      // the type-list format goes to no window.
      {"paste", Focus::Tree, "types", Window::Diagram, {"クリップボードの処理対象が無い"}, "BrantisAttTypeList", "-", 1},
      {"paste", Focus::Tree, "classes", Window::Diagram, {kRefused}, "BrantisClassModelList", "-", 1, "Class:2"},
      {"paste", Focus::Tree, "objects", Window::Classes, {kRefused}, "BrantisUMLObjects", "-", 1,
       "Classes:geo::Shape,::Point"},
      {"paste", Focus::Tree, "types", Window::Classes, {"クリップボードの処理対象が無い"}, "BrantisAttTypeList", "-", 1,
       "Classes:geo::Shape,::Point"},
      // Both private formats: the diagram format is read, whichever window
      // takes it.
      {"paste", Focus::Tree, "both", Window::Diagram, {}, "BrantisUMLObjects BrantisClassModelList", "-", 1,
       "Class:2"},
      {"paste", Focus::Tree, "both", Window::Classes, {kRefused}, "BrantisUMLObjects BrantisClassModelList", "-", 1,
       "Classes:geo::Shape,::Point"},
  };
  const std::wstring classes = cbtest::ClassModelsPayload({classdictest::Model("::Added", "追加")});
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(&row - rows) + " " + row.command);
    CCommandWorld w;
    w.OpenProject(Type("a", "int", "") + Type("b", "long", ""));
    CFocusHost host;
    const std::string clipboard = row.clipboard;
    if (clipboard == "text") cbcmdtest::PutText("xyz");
    if (clipboard == "objects") cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatUMLObjects(), kEmptyObjects);
    if (clipboard == "classes") cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatClassModelList(), classes);
    if (clipboard == "both") {
      // As another program may place them: both in one go.
      Clipboard()->Open();
      cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatUMLObjects(), kEmptyObjects);
      cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatClassModelList(), classes);
      Clipboard()->Close();
    }
    if (clipboard == "types")
      cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatAttTypeList(), TypesPayload(L"<Type Name=\"t\" ImpName=\"i\" Comment=\"\"/>"));
    Controls::TWinControl* focused = Prepare(w, host, row.focus, row.window);
    ASSERT_EQ(focused, Screen->GetActiveControl());
    const int commitsBefore = Commits(w);
    const int windows = w.frame->GetMDIChildCount();
    try {
      if (std::string(row.command) == "paste")
        w.tools.Clipboard.Paste(w.frame);
      else
        w.tools.Clipboard.Copy(w.frame, std::string(row.command) == "cut");
    } catch (const std::exception& e) {
      w.messages.push_back(std::string("throw: ") + e.what());
    }
    EXPECT_EQ(row.messages, w.messages);
    EXPECT_EQ(windows, w.frame->GetMDIChildCount());
    EXPECT_EQ(row.after, ClipboardText());
    if (row.text != "-") {
      EXPECT_EQ(row.text, TextOf(focused));
    }
    EXPECT_EQ(row.commits, Commits(w) - commitsBefore);
    // Ended means closed: the typed value stays in its cell.
    EXPECT_EQ(row.commits == 0, PropertyEditorOpen(*w.tools.preMain->m_pGrid));
    if (row.focus < Focus::PropEdit || row.focus > Focus::PropMemo) {
      EXPECT_EQ("typed", Bytes(w.tools.preMain->m_pGrid->GetCells(TZelPropertyEdit::colValue, 1)));
    }
    if (row.document != "-") {
      EXPECT_EQ(row.document, DocumentOf(w));
    }
  }
}

TEST(ClipboardCommands, ANullParentIsRefusedBeforeTheClipboardIsTouched) {
  CCommandWorld w;
  cbcmdtest::PutText("keep");
  testsupport::LogCapture log;
  EXPECT_THROW(Copy(nullptr, false), std::invalid_argument);
  EXPECT_THROW(Paste(nullptr), std::invalid_argument);
  EXPECT_TRUE(log.Has("parent==NULL"));
  EXPECT_EQ("text:keep", ClipboardText());
}

}  // namespace

namespace {

std::string Unselected(std::string text) {
  const std::string selected = "\"Selected\"><dpdData Data=\"true\"";
  for (size_t at = text.find(selected); at != std::string::npos; at = text.find(selected, at))
    text.replace(at, selected.size(), "\"Selected\"><dpdData Data=\"false\"");
  return text;
}

// Through the Edit menu: a cut places the diagram's objects and deletes
// them; undo gives the file back byte for byte; paste brings them back.
TEST(ClipboardCommands, ACutDiagramIsPutBackByUndoAndByPaste) {
  CCommandWorld w;
  w.OpenProject("");
  auto* window = w.Show<TfrmChildDgm>(kDiagram);
  ASSERT_NE(nullptr, window);
  dicwindowtest::CDocumentWindowWorld::Focus(window->umsScreen);
  const std::string before = w.Saved(kDiagram);
  window->actSelectAll->Execute();
  w.Run("actEditCut");
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_EQ("BrantisUMLObjects", ClipboardText());
  EXPECT_EQ(0, window->umsScreen->GetDrawObjectCount());
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  // The screen's selection, which the document takes only when a command
  // stores the screen, is the one difference allowed.
  EXPECT_EQ(before, Unselected(w.Saved(kDiagram)));
  w.Run("actEditPaste");
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_EQ(4, window->umsScreen->GetDrawObjectCount());
}

// Through the Edit menu: a cut places the selected class and deletes it;
// the paste brings it back under its name, comment and all; undoing both
// gives the dictionary's file back byte for byte.
TEST(ClipboardCommands, ACutClassIsPastedBackAndBothAreUndone) {
  CCommandWorld w;
  w.OpenProject("");
  auto* window = w.Show<TfrmChildClassDictionary>(kClasses);
  ASSERT_NE(nullptr, window);
  dicwindowtest::CDocumentWindowWorld::Focus(window->tlvMain);
  const std::string before = w.Saved(kClasses);
  window->FindClassNode("geo::Shape")->SetSelected(true);
  w.Run("actEditCut");
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_EQ("BrantisClassModelList", ClipboardText());
  EXPECT_EQ(nullptr, window->FindClassNode("geo::Shape"));
  w.Run("actEditPaste");
  EXPECT_EQ(Texts{}, w.messages);
  ASSERT_NE(nullptr, window->FindClassNode("geo::Shape"));
  EXPECT_EQ("図形", Bytes(w.app.GetClassModel(TUML::CPrjDataNameID("P", "Classes"), "geo::Shape")->Comment()._comment));
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  EXPECT_EQ(before, w.Saved(kClasses));
  EXPECT_EQ(Texts{}, w.messages);
}

}  // namespace
