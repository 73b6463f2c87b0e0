// The Edit menu's copy, cut and paste through the main window's actions:
// which focused control or active window takes them, the clipboard after,
// the messages in order, and the attribute types pasted as one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ClipboardCommandsWorld.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "app/commands/uUndoRedo.h"
#include "exchange/ClipboardData.h"
#include "model/UmlAttType.h"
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
                                     L"<Type Name=\"c\" ImpName=\"wchar_t\" Comment=\"二度目\"/>"));
  testsupport::LogCapture log;
  w.Run("actEditPaste");
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_TRUE(log.Has("Name=c, ImpName=wchar_t, Comment=二度目"));
  const TUML::CPrjDataNameID list("P", "Types");
  ASSERT_NE(nullptr, w.app.AttType(list, "c"));
  EXPECT_EQ("wchar_t", Bytes(w.app.AttType(list, "c")->_impName));
  EXPECT_EQ("int64_t", Bytes(w.app.AttType(list, "b")->_impName));
  EXPECT_EQ(nullptr, w.app.AttType(list, "x"));
  const std::string after = w.Saved(kTypes);
  ASSERT_NE(before, after);

  ASSERT_TRUE(w.app.UndoRedoList().Undo());
  EXPECT_EQ(Texts{}, w.messages);
  EXPECT_EQ(before, w.Saved(kTypes));
  EXPECT_FALSE(w.app.UndoRedoList().CanUndo());
  ASSERT_TRUE(w.app.UndoRedoList().Redo());
  EXPECT_EQ(after, w.Saved(kTypes));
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

enum class Focus { Edit, Memo, Combo, ComboList, TypeList, TypeRow, OtherList, Tree, Diagram };
enum class Window { None, Diagram, Types, Classes, Relations };

const wchar_t kEmptyObjects[] =
    L"<ClipboardData Version=\"102\" ApplicationType=\"Brantis\" DataType=\"UmlObjList\"><UmlObjList/></ClipboardData>";

// The controls the focus may be in besides the document windows' own, on a
// form of their own.
struct CFocusHost {
  CFocusHost() {
    form.SetBounds(0, 0, 400, 300);
    for (Controls::TWinControl* control : {static_cast<Controls::TWinControl*>(edit), static_cast<Controls::TWinControl*>(memo),
                                           static_cast<Controls::TWinControl*>(combo),
                                           static_cast<Controls::TWinControl*>(comboList),
                                           static_cast<Controls::TWinControl*>(tree)})
      control->SetParent(&form);
    comboList->SetStyle(Stdctrls::csDropDownList);
    comboList->GetItems()->Add("選択肢");
    comboList->SetItemIndex(0);
    form.Show();
  }
  TForm form{nullptr};
  TEdit* edit = new TEdit(&form);
  TMemo* memo = new TMemo(&form);
  TComboBox* combo = new TComboBox(&form);
  TComboBox* comboList = new TComboBox(&form);
  TTreeView* tree = new TTreeView(&form);
};

// The row's window shown and its focus set; the text controls hold "abc",
// all selected.
Controls::TWinControl* Prepare(CCommandWorld& w, CFocusHost& host, Focus focus, Window window) {
  TfrmChildDgm* diagram = nullptr;
  TfrmChildTypeList* types = nullptr;
  switch (window) {
    case Window::None: break;
    case Window::Diagram:
      diagram = w.Show<TfrmChildDgm>(kDiagram);
      for (int i = 0; i < diagram->umsScreen->GetDrawObjectCount(); ++i)
        diagram->umsScreen->GetDrawObject(i)->selected_ = true;
      break;
    case Window::Types: types = w.Show<TfrmChildTypeList>(kTypes); break;
    case Window::Classes: w.Show<TfrmChildClassDictionary>(kClasses); break;
    case Window::Relations: w.Show<TfrmChildAssociationDictionary>(kRelations); break;
  }
  host.edit->SetText("abc");
  host.memo->SetText("abc");
  host.combo->SetText("abc");
  Controls::TWinControl* control = nullptr;
  switch (focus) {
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
  }
  dicwindowtest::CDocumentWindowWorld::Focus(control);
  // Focus from another window may move the selection.
  host.edit->SelectAll();
  host.memo->SelectAll();
  host.combo->SelectAll();
  return control;
}

std::string TextOf(Controls::TWinControl* control) { return Bytes(control->GetText()); }

// Focus × clipboard × active window → what copy, cut and paste do: the
// messages in order (a thrown error as "throw: <text>"), the clipboard
// after, the focused control's text after, the property editor commits.
TEST(ClipboardCommands, TheFocusedControlDecidesBeforeTheActiveWindow) {
  const struct {
    const char* command;
    Focus focus;
    const char* clipboard;  // "empty", "text" (xyz), "objects", "types"
    Window window;
    Texts messages;
    std::string after;
    std::string text;  // of the focused control after; "-" not looked at
    int commits;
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
      {"copy", Focus::TypeRow, "text", Window::Types, {}, "BrantisAttTypeList", "-", 1},
      {"copy", Focus::TypeList, "text", Window::Types,
       {"未実装エラー：コピー処理に対応していないリストビューでコピーしました", "開発元へご連絡ください"}, "text:xyz", "-", 1},
      {"copy", Focus::OtherList, "text", Window::Relations,
       {"未実装エラー：コピー処理に対応していないリストビューでコピーしました", "開発元へご連絡ください"}, "text:xyz", "-", 1},
      // A list view takes the paste even with nothing it can paste.
      {"paste", Focus::TypeList, "text", Window::Types, {}, "text:xyz", "-", 1},
      {"paste", Focus::OtherList, "objects", Window::Relations, {}, "BrantisUMLObjects", "-", 1},
      {"copy", Focus::Diagram, "text", Window::Diagram, {}, "BrantisUMLObjects", "-", 1},
      {"copy", Focus::Tree, "text", Window::None, {"不明"}, "text:xyz", "-", 0},
      {"copy", Focus::Tree, "text", Window::Relations, {"不明"}, "text:xyz", "-", 1},
      {"copy", Focus::Tree, "text", Window::Types, {"不明"}, "text:xyz", "-", 1},
      // Nothing selected in the dictionary: the writer fails, the clipboard is emptied.
      {"cut", Focus::Tree, "text", Window::Classes, {"クリップボードデータ(独自XML形式)の作成に失敗"}, "empty", "-", 1},
      {"paste", Focus::Tree, "objects", Window::Relations, {"未実装 association", "クリップボードの処理対象が無い"},
       "BrantisUMLObjects", "-", 1},
      {"paste", Focus::Tree, "types", Window::Types, {"クリップボードの処理対象が無い"}, "BrantisAttTypeList", "-", 1},
      {"paste", Focus::Tree, "text", Window::Diagram, {"クリップボードの処理対象が無い"}, "text:xyz", "-", 1},
      {"paste", Focus::Tree, "objects", Window::None, {"クリップボードの処理対象が無い"}, "BrantisUMLObjects", "-", 0},
      // The diagram target checks the data type itself.
      {"paste", Focus::Tree, "types", Window::Diagram, {"クリップボードの処理対象が無い"}, "BrantisAttTypeList", "-", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(&row - rows) + " " + row.command);
    CCommandWorld w;
    w.OpenProject(Type("a", "int", ""));
    CFocusHost host;
    const std::string clipboard = row.clipboard;
    if (clipboard == "text") cbcmdtest::PutText("xyz");
    if (clipboard == "objects") cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatUMLObjects(), kEmptyObjects);
    if (clipboard == "types")
      cbcmdtest::PutPayload(TUML::CUmlApp::CBFormatAttTypeList(), TypesPayload(L"<Type Name=\"t\" ImpName=\"i\" Comment=\"\"/>"));
    Controls::TWinControl* focused = Prepare(w, host, row.focus, row.window);
    ASSERT_EQ(focused, Screen->GetActiveControl());
    const int commitsBefore = Commits(w);
    try {
      if (std::string(row.command) == "paste")
        w.tools.Clipboard.Paste(w.frame);
      else
        w.tools.Clipboard.Copy(w.frame, std::string(row.command) == "cut");
    } catch (const std::exception& e) {
      w.messages.push_back(std::string("throw: ") + e.what());
    }
    EXPECT_EQ(row.messages, w.messages);
    EXPECT_EQ(row.after, ClipboardText());
    if (row.text != "-") EXPECT_EQ(row.text, TextOf(focused));
    EXPECT_EQ(row.commits, Commits(w) - commitsBefore);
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

}  // namespace
