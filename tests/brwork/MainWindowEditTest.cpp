// Undo, redo, cut, copy and paste of the main window, and the enable rules
// the frame's actions share.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "CommandTestSupport.h"
#include "FrameWorld.h"
#include "MenuPicture.h"
#include "StdCtrls.h"
#include "comctrls/TListView.h"
#include "comctrls/TTreeView.h"
#include "drawing/shapes/DrawStart.h"
#include "forms/main/EditRules.h"
#include "forms/main/FrameHandlers.h"
#include "tests/support/KeepPicture.h"
#include "ui/property/ZelGrid.h"

namespace {

using frametest::Bytes;
using frametest::CFrameUser;
using frametest::CFrameWorld;
using frametest::Texts;
using TUML::CPrjDataID;

// The clipboard holding one format only: "text", a private format's name,
// or nothing for "".
void PutOnClipboard(const std::string& format) {
  // The clipboard takes ownership in setMimeData, so there is no delete here. For "" the object
  // stays without a format, which leaves nothing to paste.
  auto* data = new QMimeData;
  if (format == "text")
    data->setText(QStringLiteral("abc"));
  else if (!format.empty())
    data->setData(QStringLiteral("application/x-") + QString::fromLatin1(format.c_str()), QByteArray("<x/>"));
  QGuiApplication::clipboard()->setMimeData(data);
}

// A class dictionary window whose tree may have a class selected.
class CDictionaryWindow : public apptest::CDocumentWindowDouble {
 public:
  using CDocumentWindowDouble::CDocumentWindowDouble;
  // The model parameter is left unfilled; the enable rules tested here are steered by the returned
  // flag.
  bool GetSelectedClassModel(TUML::CUmlClassModel&) override { return ClassSelected; }
  bool ClassSelected = false;
};

// The controls the focus may be in, on a form of their own, and document
// windows of each kind.
class EditRules : public ::testing::Test {
 protected:
  // Builds one set of controls that the cases below share. Raw pointers suffice because host is
  // the owner of each control, and the loop in the test resets what an earlier case may have
  // changed.
  void SetUp() override {
    host.SetBounds(0, 0, 600, 400);
    edit = Add(new TEdit(&host));
    edit->SetText("abcdef");
    combo = Add(new TComboBox(&host));
    combo->SetText("ghi");
    tree = Add(new TTreeView(&host));
    grid = Add(new TZelGrid(&host));
    // Without fixed columns column 0 is an ordinary one, so its cells can be opened in the
    // in-place editor.
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    // Gives the grid three kinds of cell: column 0 with plain text, column 1 with a combo box that
    // takes typed text, and column 2 with a combo box that offers its list alone.
    grid->SetColType(1, TZelGrid::ctComboBoxInput);
    grid->SetColType(2, TZelGrid::ctComboBox);
    TStringList items;
    items.Add("red");
    grid->SetColComboBoxItemList(1, 0, &items);
    grid->SetColComboBoxItemList(1, 1, &items);
    grid->SetColComboBoxItemList(2, 0, &items);
    grid->SetCells(0, 1, "text");
    grid->SetCells(1, 1, "red");
    // A grid opens its in-place editor only with goEditing set, and the cases that edit a cell
    // depend on it.
    grid->SetOptions(grid->GetOptions() << Grids::goEditing);
    typeRows = Add(new TListView(&host));
    // Of the two list views this one alone gets a name; columns and rows are filled alike. That
    // leaves the name and the row selection to tell them apart.
    typeRows->SetName("lsvTypeList");
    otherList = Add(new TListView(&host));
    for (TListView* list : {typeRows, otherList}) {
      list->GetColumns()->Add()->SetCaption("名前");
      list->GetItems()->Add()->SetCaption("int");
    }
    // This row stays selected through all cases, so the kOtherList case shows that a selected row
    // by itself does not enable copy.
    otherList->GetItems()->GetItem(0)->SetSelected(true);
    host.Show();
    // The screen owns its objects.
    start = new TUML::CDrawStart;
    diagram.GetScreen()->AddDrawObject(start, 0);
  }
  // The clipboard is shared by the whole process, so it is emptied to keep a format from reaching
  // the next test.
  void TearDown() override { PutOnClipboard(""); }
  template <class T>
  T* Add(T* control) {
    control->SetParent(&host);
    return control;
  }

  // Declared before the windows because their initialisers use w.main, and because members are
  // destroyed in reverse order, which lets the windows go while the main window double still
  // exists.
  apptest::CAppWithWindows w;
  TUML::CDrawStart* start = nullptr;
  apptest::CDocumentWindowDouble diagram{nullptr, CPrjDataID("P", "Class", "CUmlClassDgm"), w.main};
  CDictionaryWindow dictionary{nullptr, CPrjDataID("P", "Classes", "CUmlClassDictionary"), w.main};
  apptest::CDocumentWindowDouble typeList{nullptr, CPrjDataID("P", "Types", "CUmlAttTypeList"), w.main};
  apptest::CDocumentWindowDouble relations{nullptr, CPrjDataID("P", "Relations", "CUmlAssociationDictionary"),
                                           w.main};
  TForm host{nullptr};
  TEdit* edit = nullptr;
  TComboBox* combo = nullptr;
  TTreeView* tree = nullptr;
  TZelGrid* grid = nullptr;
  TListView* typeRows = nullptr;
  TListView* otherList = nullptr;
};

// The first case that fits decides: the focused control before the active
// window, so a focused edit box with nothing selected disables copy even
// while the diagram has a selection.
TEST_F(EditRules, FocusBeforeWindowAndOnlyTheFormatThatFits) {
  // Names ending in Sel stand for the same place with something selected in it. kInplaceSel hands
  // over the grid's editor itself, while the kGrid names hand over the grid around it.
  enum Focus { kNone, kEditSel, kEdit, kComboSel, kCombo, kTree, kGridEditSel, kGridEdit, kGridInputSel, kGridFixed,
               kGrid, kInplaceSel, kTypeRows, kTypeRowSel, kOtherList };
  enum Window { kNoWindow, kDiagramSel, kDiagram, kDictionarySel, kDictionary, kTypeList, kRelations };
  const struct {
    Focus focus;
    Window window;
    const char* clipboard;
    bool copy;
    bool paste;
  } cases[] = {
      {kEditSel, kDiagramSel, "BrantisUMLObjects", true, false},
      {kEdit, kDiagramSel, "text", false, true},
      {kComboSel, kNoWindow, "text", true, true},
      {kCombo, kDiagramSel, "BrantisUMLObjects", false, false},
      {kGridEditSel, kNoWindow, "text", true, true},
      {kGridEdit, kDiagramSel, "BrantisUMLObjects", false, false},
      {kGridInputSel, kNoWindow, "text", true, true},
      {kGridFixed, kDiagramSel, "BrantisUMLObjects", false, true},
      {kGrid, kDiagramSel, "BrantisUMLObjects", true, true},
      {kInplaceSel, kNoWindow, "", true, false},
      {kTree, kDiagramSel, "text", true, false},
      {kTree, kDiagram, "BrantisUMLObjects", false, true},
      {kNone, kDictionarySel, "BrantisClassModelList", true, true},
      {kNone, kDictionary, "BrantisUMLObjects", false, false},
      {kNone, kTypeList, "BrantisAttTypeList", false, false},
      {kNone, kRelations, "BrantisClassModelList", false, false},
      {kNone, kNoWindow, "text", false, false},
      // Only the type list's list view, with a row selected, copies.
      {kTypeRowSel, kTypeList, "BrantisAttTypeList", true, true},
      {kTypeRows, kTypeList, "BrantisAttTypeList", false, true},
      {kTypeRowSel, kTypeList, "text", true, false},
      {kOtherList, kRelations, "BrantisAttTypeList", false, false},
  };
  for (const auto& c : cases) {
    // The distance from the start of the table is the index of the case, so a failure in the
    // fourth row is traced as 3.
    SCOPED_TRACE(std::to_string(&c - cases));
    // Closes a cell editor left open by the case before; together with the next two lines it gives
    // each case controls without an old selection.
    grid->EndInput();
    edit->SetSelLength(0);
    combo->SetText("ghi");
    Controls::TWinControl* focused = nullptr;
    switch (c.focus) {
      case kNone: break;
      // Selects "bc" of "abcdef", then falls through to share the focus with the case that has no
      // selection.
      case kEditSel: edit->SetSelStart(1), edit->SetSelLength(2);  [[fallthrough]];
      case kEdit: focused = edit; break;
      case kComboSel: combo->SelectAll();  [[fallthrough]];
      case kCombo: focused = combo; break;
      case kTree: focused = tree; break;
      // These three open cell (0, 1), which holds "text". The selection is made for two of them,
      // so that kGridEdit shows an open editor with nothing to copy.
      case kGridEditSel:
      case kGridEdit:
      case kInplaceSel:
        grid->SetCol(0);
        grid->SetRow(1);
        grid->SetEditorMode(true);
        ASSERT_NE(nullptr, grid->CurrentInputControl());
        if (c.focus != kGridEdit) grid->GetInplaceEditor()->SelectAll();
        focused = c.focus == kInplaceSel ? static_cast<Controls::TWinControl*>(grid->GetInplaceEditor()) : grid;
        break;
      // Column 1 opens a combo box that accepts typing, so its text can be selected and the rules
      // are expected to treat it like an edit box.
      case kGridInputSel:
        grid->ShowComboBoxInput(1, 1);
        static_cast<TComboBox*>(grid->CurrentInputControl())->SelectAll();
        focused = grid;
        break;
      // Column 2 opens a combo box without free text. Copy is expected off although the diagram
      // has a selection, while paste still follows the diagram's own format.
      case kGridFixed:
        grid->ShowComboBox(2, 1);
        ASSERT_NE(nullptr, grid->CurrentInputControl());
        focused = grid;
        break;
      case kGrid: focused = grid; break;
      case kTypeRows:
      case kTypeRowSel:
        // Set both ways, not just to true, because the kTypeRowSel case before would otherwise
        // leave the row selected for kTypeRows.
        typeRows->GetItems()->GetItem(0)->SetSelected(c.focus == kTypeRowSel);
        focused = typeRows;
        break;
      case kOtherList: focused = otherList; break;
    }
    // Null clears the diagram's selection, so a start symbol selected by an earlier case does not
    // leak into this one.
    diagram.GetScreen()->SetSelected(c.window == kDiagramSel ? start : nullptr);
    dictionary.ClassSelected = c.window == kDictionarySel;
    // Indexed by the Window enumerators, so the order must match theirs. A window with and without
    // a selection takes two neighbouring entries: kDictionarySel is 3 and kDictionary 4, both the
    // dictionary.
    TUML::IDocumentWindow* const windows[] = {nullptr, &diagram, &diagram, &dictionary, &dictionary, &typeList,
                                              &relations};
    PutOnClipboard(c.clipboard);
    // Focus and window are handed in as arguments, so the rules can be tried in pairs that would
    // be hard to reach by really moving the focus.
    EXPECT_EQ(c.copy, CanCopy(focused, windows[c.window]));
    EXPECT_EQ(c.paste, CanPaste(focused, windows[c.window]));
  }
}

// A test action of its own, so that a rule can be seen also where the
// frame's action has no handler yet.
struct RuleProbe {
  RuleProbe(TfrmMain* frame, TFrameHandler rule) : action(nullptr) {
    // An action without a handler stays disabled, as the end of the test below shows for two of
    // the frame's own. The empty handler leaves the decision to the rule.
    action.OnExecute = [](System::TObject*) {};
    // Holds the frame by pointer, so the frame has to outlive the probe.
    action.OnUpdate = [frame, rule](System::TObject* sender) { (frame->*rule)(sender); };
  }
  bool Enabled() {
    // Runs the rule first; without it the state read next would be that of an earlier moment.
    action.Update();
    return action.GetEnabled();
  }
  TAction action;
};

// Reads each rule at four moments and gathers the answers as one string per rule, so a wrong
// letter tells both the rule and the moment.
TEST(MainWindowEdit, SharedRulesFollowTheProjectAndTheActiveWindowsKind) {
  const struct {
    const char* rule;
    TFrameHandler handler;
    const char* expected;  // none open; a project; its diagram active; its type list active
  } cases[] = {
      {"actClassDgmNewUpdate", &TfrmMain::actClassDgmNewUpdate, "FTTT"},
      {"ActiveProjectUpdate", &TfrmMain::ActiveProjectUpdate, "FTTT"},
      {"CanSaveUpdate", &TfrmMain::CanSaveUpdate, "FTTT"},
      {"ActiveChildDgmUpdate", &TfrmMain::ActiveChildDgmUpdate, "FFTF"},
      {"ActiveChildWindowUpdate", &TfrmMain::ActiveChildWindowUpdate, "FFTT"},
      {"ActiveProjectAndChildDgmUpdate", &TfrmMain::ActiveProjectAndChildDgmUpdate, "FTTT"},
  };
  CFrameWorld world;
  std::vector<std::unique_ptr<RuleProbe>> probes;
  // Each probe has its own heap object, so a growing vector moves pointers and leaves the actions
  // where they are. Declared after world, the probes also go before the frame they point to.
  for (const auto& c : cases) probes.push_back(std::make_unique<RuleProbe>(world.frame, c.handler));
  std::vector<std::string> seen(std::size(cases));
  // Adds one letter to each string. For ActiveChildDgmUpdate the four calls build "F", "FF", "FFT"
  // and "FFTF", so the order of the steps below has to match the columns of the table.
  const auto look = [&] {
    for (size_t i = 0; i < probes.size(); ++i) seen[i] += probes[i]->Enabled() ? 'T' : 'F';
  };
  look();
  world.Open(world.WriteProject("P"));
  look();
  world.Show(CPrjDataID("P", "Class", "CUmlClassDgm"));
  look();
  world.Show(CPrjDataID("P", "Types", "CUmlAttTypeList"));
  look();
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(cases[i].expected, seen[i]) << cases[i].rule;
  // A sender that is no action is left alone.
  for (const auto& c : cases) EXPECT_NO_THROW((world.frame->*c.handler)(world.frame)) << c.rule;
  // The frame's own actions without a handler stay disabled under the rule.
  EXPECT_FALSE(world.Enabled("actPrintPagePreview"));
  EXPECT_FALSE(world.Enabled("actSaveDgmGraphicToFile"));
}

// A command that runs a call, for steps that act while they run.
class CCallStep : public TUML::CAppCommand {
 public:
  explicit CCallStep(std::function<bool()> call) : m_Call(std::move(call)) {}
  // Copying the std::function copies the references its lambda captured, so a clone still writes
  // to the same locals of the test.
  CCallStep* Clone() const override { return new CCallStep(*this); }
  bool Execute() override { return m_Call(); }

 private:
  std::function<bool()> m_Call;
};

// The project's opening is the one step in the history. Undo has to close the project although a
// text box has the focus, and must not turn into an undo of typing.
TEST(MainWindowEdit, UndoAndRedoFollowTheOneHistoryWhileATextBoxHasTheFocus) {
  CFrameWorld world;
  CFrameUser user;
  user.Files = {world.WriteProject("P")};
  ASSERT_TRUE(world.Execute("actProjectOpen"));
  auto* child = new TForm(nullptr);
  child->SetFormStyle(fsMDIChild);
  auto* box = new TEdit(child);
  box->SetParent(child);
  child->Show();
  box->SetFocus();
  // Lets pending window and focus events arrive before the screen is asked for its active control.
  QCoreApplication::processEvents();
  EXPECT_EQ(box, Screen->GetActiveControl());
  EXPECT_TRUE(world.Enabled("actUndo"));
  EXPECT_FALSE(world.Enabled("actRedo"));
  // Drops what opening the project wrote, so that the single "commit" expected below comes from
  // the undo: pending property input is committed as part of it.
  world.tools.Journal.clear();
  ASSERT_TRUE(world.Execute("actUndo"));
  EXPECT_FALSE(world.IsOpen("P"));
  EXPECT_EQ(Texts{"commit"}, world.tools.Journal);
  EXPECT_FALSE(world.Enabled("actUndo"));
  ASSERT_TRUE(world.Execute("actRedo"));
  EXPECT_TRUE(world.IsOpen("P"));
  EXPECT_TRUE(user.Messages().empty());
  // The edit box is owned by the form and goes with it.
  delete child;
}

// Each counter keeps its own command from running inside itself, and goes
// down on every way out.
TEST(MainWindowEdit, AnUndoAskedDuringAnUndoIsIgnoredAndOneThatThrowsDoesNotBlockTheNext) {
  CFrameWorld world;
  CFrameUser user;
  TfrmMain* frame = world.frame;
  Texts runs;
  // Each counter allows one bad run. The first throws-- > 0 compares 1 and throws, the second
  // compares 0 and passes; fails-- <= 0 in the same way gives false once and then true.
  int throws = 1;
  int fails = 1;
  const CCallStep nested([&] {
    runs.push_back("undo nested");
    // The undo asked for here is ignored because one is already running. The redo after it has a
    // counter of its own and does run, which gives the "redo" at the end of the expected list.
    frame->actUndoExecute(frame->FindAction("actUndo"));
    frame->actRedoExecute(frame->FindAction("actRedo"));
    return true;
  });
  const CCallStep throwing([&] {
    runs.push_back("undo throwing");
    if (throws-- > 0) throw std::runtime_error("壊れた");
    return true;
  });
  const CCallStep failing([&] {
    runs.push_back("undo failing");
    return fails-- <= 0;
  });
  const CCallStep redo([&] {
    runs.push_back("redo");
    return true;
  });
  // Undo takes the steps from the end, so they run in the order failing, throwing, nested.
  world.History().AddCommand(nested, redo);
  world.History().AddCommand(throwing, redo);
  world.History().AddCommand(failing, redo);
  // Five calls for three steps: a step that fails or throws stays in the history and is tried
  // again. Calls 1 and 2 go to failing, 3 and 4 to throwing, and 5 to nested.
  for (int i = 0; i < 5; ++i) frame->actUndoExecute(frame->FindAction("actUndo"));
  EXPECT_EQ((Texts{"undo failing", "undo failing", "undo throwing", "undo throwing", "undo nested", "redo"}), runs);
  // One message for the step that returned false and one for the exception; the ignored nested
  // undo shows none.
  EXPECT_EQ((Texts{"アンドゥ失敗", "処理中に次のエラーが発生しました。\n\n壊れた"}), user.Messages());
}

TEST(MainWindowEdit, CutCopyAndPasteHandTheFocusedWorkToTheClipboardCommands) {
  CFrameWorld world;
  auto* child = new TForm(nullptr);
  child->SetFormStyle(fsMDIChild);
  auto* box = new TEdit(child);
  box->SetParent(child);
  box->SetText("abc");
  child->Show();
  box->SetFocus();
  // The selection enables copy and cut, and the text on the clipboard enables paste; Execute needs
  // the three actions enabled.
  box->SelectAll();
  PutOnClipboard("text");
  QCoreApplication::processEvents();
  for (const char* action : {"actEditCopy", "actEditCut", "actEditPaste"}) ASSERT_TRUE(world.Execute(action));
  // Called without a sender, the copy handler is expected to record "cut", the fourth entry. Which
  // of the two runs thus depends on the sender and not on the handler's name.
  world.frame->actEditCopyExecute(nullptr);
  EXPECT_EQ((Texts{"copy", "cut", "paste", "cut"}), world.tools.Lent.Calls);
  delete child;
  PutOnClipboard("");
}

// The frame with a project open, its type list and diagram shown and its
// File menu open; then the Edit menu while a text box with a selection has
// the focus.
TEST(MainWindowEdit, PicturesOfTheFrameWithAProjectAndOfTheEditMenu) {
  CFrameWorld world;
  CFrameUser user;
  user.Files = {world.WriteProject("受注管理")};
  ASSERT_TRUE(world.Execute("actProjectOpen"));
  world.Show(CPrjDataID("受注管理", "Types", "CUmlAttTypeList"));
  // Shown last, so the diagram is the active window in the first picture.
  world.Show(CPrjDataID("受注管理", "Class", "CUmlClassDgm"));
  // Brings the actions up to date by hand, so that the checks and the picture do not depend on
  // when the idle update comes.
  world.frame->UpdateActions();
  EXPECT_TRUE(world.Enabled("actFileSave"));
  EXPECT_TRUE(world.Enabled("actClassDgmNew"));
  EXPECT_TRUE(world.Enabled("actUndo"));
  testsupport::KeepPicture(frametest::WithMenuOpen(world.frame, world.frame->mamMain->GetItems()->GetItems(0)),
                           "zelmo-main-frame", "frame-project-open.png");

  auto* child = new TForm(nullptr);
  child->SetCaption("メモ");
  child->SetFormStyle(fsMDIChild);
  child->SetBounds(0, 0, 320, 120);
  auto* box = new TEdit(child);
  box->SetParent(child);
  box->SetBounds(8, 8, 280, 24);
  box->SetText("顧客名を入力");
  child->Show();
  box->SetFocus();
  box->SetSelStart(0);
  box->SetSelLength(4);
  // The text format lets paste be enabled next to copy in the picture of the Edit menu.
  PutOnClipboard("text");
  QCoreApplication::processEvents();
  // The focus has moved from the diagram to the text box, so the actions are updated again before
  // the menu is drawn.
  world.frame->UpdateActions();
  EXPECT_TRUE(world.Enabled("actEditCopy"));
  EXPECT_TRUE(world.Enabled("actEditPaste"));
  testsupport::KeepPicture(frametest::WithMenuOpen(world.frame, world.frame->mamMain->GetItems()->GetItems(1)),
                           "zelmo-main-frame", "edit-menu-text-box.png");
  delete child;
  PutOnClipboard("");
}

}  // namespace
