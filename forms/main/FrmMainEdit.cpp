// Undo, redo, cut, copy and paste of the main window, and the enable rules
// that many of the frame's actions share.
#include "Dialogs.h"
#include "Forms.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ActiveProjectRule.h"
#include "forms/main/EditRules.h"
#include "forms/main/Enabling.h"
#include "forms/main/FrameHandlers.h"
#include "forms/main/MouseCursor.h"

namespace {

// The actions of other commands that a shared rule enables.
struct SharedRule {
  const char* action;
  TFrameHandler rule;
};

const SharedRule kSharedRules[] = {
    {"actEditProjectOption", &TfrmMain::ActiveProjectUpdate},
    {"actSaveDgmGraphicToCB", &TfrmMain::ActiveChildDgmUpdate},
    {"actSaveDgmGraphicToFile", &TfrmMain::ActiveChildDgmUpdate},
    {"actSaveDgmGraphicToEMF", &TfrmMain::ActiveChildDgmUpdate},
    {"actEditDialogOption", &TfrmMain::ActiveChildDgmUpdate},
    {"actPrintPageSetup", &TfrmMain::ActiveChildDgmUpdate},
    {"actPrintPagePreview", &TfrmMain::ActiveProjectAndChildDgmUpdate},
    {"actPrintExecute", &TfrmMain::ActiveProjectAndChildDgmUpdate},
    {"actGenerateClassDgm", &TfrmMain::ActiveProjectAndChildDgmUpdate},
};

TUML::IDocumentWindow* ActiveWindowOf(TfrmMain& frame) {
  return dynamic_cast<TUML::IDocumentWindow*>(frame.ActiveMDIChild());
}

// A rule's verdict for its sender, when the sender is an action.
void EnableAction(System::TObject* Sender, bool enabled) {
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) SetActionEnabled(action, enabled);
}

}  // namespace

void TfrmMain::BindEditCommands() {
  TUML::IClipboardCommands* clipboard = _tools.ClipboardCommands();
  BindAction(*this, "actUndo", &TfrmMain::actUndoExecute, &TfrmMain::actUndoUpdate);
  BindAction(*this, "actRedo", &TfrmMain::actRedoExecute, &TfrmMain::actRedoUpdate);
  for (const char* action : {"actEditCut", "actEditCopy"})
    BindAction(*this, action, clipboard ? &TfrmMain::actEditCopyExecute : nullptr, &TfrmMain::actEditCopyUpdate);
  BindAction(*this, "actEditPaste", clipboard ? &TfrmMain::actEditPasteExecute : nullptr,
             &TfrmMain::actEditPasteUpdate);
  for (const SharedRule& shared : kSharedRules) BindAction(*this, shared.action, nullptr, shared.rule);
}

// The two project rules are the project view's; they run also while it
// does not exist.
void TfrmMain::actClassDgmNewUpdate(System::TObject* Sender) { EnableWhileProjectActive(Sender); }

void TfrmMain::ActiveProjectUpdate(System::TObject* Sender) { EnableWhileProjectActive(Sender); }

void TfrmMain::ActiveChildDgmUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::ActiveChildDgmUpdate")
  TUML::IDocumentWindow* window = ActiveWindowOf(*this);
  EnableAction(Sender, window && window->GetScreen());
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::ActiveChildWindowUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::ActiveChildWindowUpdate")
  EnableAction(Sender, ActiveWindowOf(*this) != nullptr);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::ActiveProjectAndChildDgmUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::ActiveProjectAndChildDgmUpdate")
  EnableAction(Sender, ActiveWindowOf(*this) || !g_UmlApp->ActiveProjectName().IsEmpty());
  ZEL_HANDLER_GUARD_END()
}

// Undo and redo follow the one history, whatever has the focus.
void TfrmMain::actUndoUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actUndoUpdate")
  SetActionEnabled(FindAction("actUndo"), g_UmlApp->UndoRedoList().CanUndo());
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actRedoUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actRedoUpdate")
  SetActionEnabled(FindAction("actRedo"), g_UmlApp->UndoRedoList().CanRedo());
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actUndoExecute(System::TObject* Sender) {
  RunHistoryStep(_undoDepth, "TfrmMain::actUndoExecute", &TUML::CUndoRedoList::Undo, "アンドゥ失敗");
}

void TfrmMain::actRedoExecute(System::TObject* Sender) {
  RunHistoryStep(_redoDepth, "TfrmMain::actRedoExecute", &TUML::CUndoRedoList::Redo, "リドゥ失敗");
}

// The count goes down on every way out, also after the guard has reported
// an error, so that a failed step does not block the next.
void TfrmMain::RunHistoryStep(int& depth, const char* function, bool (TUML::CUndoRedoList::*step)(),
                              const char* failure) {
  if (depth != 0) return;
  ++depth;
  ZEL_GUARD_BEGIN(function)
  EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  if (!(g_UmlApp->UndoRedoList().*step)()) ShowMessage(failure);
  ZEL_HANDLER_GUARD_END()
  --depth;
}

void TfrmMain::actEditCopyUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditCopyUpdate")
  if (dynamic_cast<Actnlist::TAction*>(Sender))
    EnableAction(Sender, CanCopy(Screen->GetActiveControl(), ActiveWindowOf(*this)));
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditPasteUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditPasteUpdate")
  if (dynamic_cast<Actnlist::TAction*>(Sender))
    EnableAction(Sender, CanPaste(Screen->GetActiveControl(), ActiveWindowOf(*this)));
  ZEL_HANDLER_GUARD_END()
}

// Any sender but the copy action cuts.
void TfrmMain::actEditCopyExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditCopyExecute")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  _tools.ClipboardCommands()->Copy(this, Sender != FindAction("actEditCopy"));
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditPasteExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditPasteExecute")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  _tools.ClipboardCommands()->Paste(this);
  ZEL_HANDLER_GUARD_END()
}
