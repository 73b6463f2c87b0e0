// A label of a line moved, and the double click (or Enter) that edits a
// figure's text in the memo window or a class box's class.
#include <memory>

#include "Dialogs.h"
#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandMoveInnerObject.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawSerializeIF.h"
#include "drawing/shapes/DrawActivity.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawRecvSig.h"
#include "drawing/shapes/DrawSendSig.h"
#include "drawing/shapes/DrawService.h"
#include "drawing/shapes/DrawSwimlane.h"
#include "drawing/shapes/DrawTextArea.h"
#include "forms/diagram/ClassEditWindow.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/dialogs/SelectClass.h"
#include "forms/main/MouseCursor.h"
#include "forms/main/ReleasedForm.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/FrmMemoWnd.h"

namespace TUML {
// Null until a class edit window is set here. EditClass tests it and opens nothing while it is
// null.
IClassEditWindow* g_ClassEditWindow = nullptr;
}

namespace {

// A figure whose text the memo window edits: its text, and a copy of it
// carrying another text.
struct TextFigure {
  // text and copyWith cast without checking, so they may be called only for an object that this
  // row's is has accepted.
  bool (*is)(TUML::CDrawObject*);
  AnsiString (*text)(TUML::CDrawObject*);
  std::unique_ptr<TUML::CDrawObject> (*copyWith)(TUML::CDrawObject*, const AnsiString&);
};

template <class Shape>
TextFigure Figure() {
  // The lambdas capture nothing, which is what lets them become the plain function pointers of the
  // row. is also accepts classes derived from Shape, while the copy is made as a Shape. If one
  // listed shape derives from another, the derived one must therefore stand earlier in the table.
  return {[](TUML::CDrawObject* o) { return dynamic_cast<Shape*>(o) != nullptr; },
          [](TUML::CDrawObject* o) { return static_cast<Shape*>(o)->GetText(); },
          [](TUML::CDrawObject* o, const AnsiString& text) -> std::unique_ptr<TUML::CDrawObject> {
            auto copy = std::make_unique<Shape>(*static_cast<Shape*>(o));
            // A copy keeps its original's screen; the new text is no
            // business of that screen.
            copy->umlScreen_ = nullptr;
            // Set only after the screen pointer is cleared, so the new text cannot reach the
            // screen through the copy.
            copy->SetText(text);
            return copy;
          }};
}

// In the order they are tried.
const TextFigure kTextFigures[] = {
    Figure<TUML::CDrawMemo>(),    Figure<TUML::CDrawActivity>(), Figure<TUML::CDrawActorBox>(),
    Figure<TUML::CDrawService>(), Figure<TUML::CDrawTextArea>(), Figure<TUML::CDrawSwimlane>(),
    Figure<TUML::CDrawSendSig>(), Figure<TUML::CDrawRecvSig>(),
};


// Returns the property list by value, so the result does not depend on the handle, which ends with
// this call. An object that cannot be serialized and a save that yields no list both throw, so no
// command is built on empty data.
TZelPropertyDataList Saved(TUML::CDrawObject* object) {
  auto* serialized = dynamic_cast<TUML::CDrawSerializeIF*>(object);
  if (!serialized) throw std::runtime_error("オブジェクトの保存失敗");
  TUML::CDrawSerializeIF::TPropertyListHandle list = serialized->SaveInstance();
  if (!list.Get()) throw std::runtime_error("オブジェクトの保存失敗");
  return *list.Get();
}

}  // namespace

// The screen has moved the label: the pair is recorded, neither run.
void TfrmChildDgm::umsScreenInnerObjectMoved(System::TObject* Sender, TUML::CDrawObject* pMovedObject, int objectID,
                                             const TPoint& initPos, int mx, int my) {
  // The usual ExecuteRecorded is not used, because running forward would move the label a second
  // time. What a run would have brought about, the update notice and the modified mark, is
  // therefore done by hand at the end.
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenInnerObjectMoved")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CAppCommandMoveInnerObject forward;
  TUML::AimAt(forward, _prjDataID);
  forward.m_sUMLObj = pMovedObject->ID();
  forward.m_iInnerObjID = objectID;
  forward.m_iMx = mx;
  forward.m_iMy = my;
  // The offsets go with the zoom they were made at. The inverse is copied from forward and so
  // keeps the same zoom; a move of 12 and -5 is undone by -12 and 5.
  forward.m_iZoom = umsScreen->GetZoom();
  TUML::CAppCommandMoveInnerObject inverse(forward);
  inverse.m_iMx = -mx;
  inverse.m_iMy = -my;
  g_UmlApp->UndoRedoList().AddCommand(inverse, forward);
  g_UmlApp->GetUpdaters()->OnUpdateDgmData(_prjDataID, pMovedObject->ID());
  g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::umsScreenDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenDblClick")
  if (umsScreen->GetRunMode() != TZelUmlScreen::rmNormal) return;
  umsScreen->SetRunMode(TZelUmlScreen::rmNormal);
  TUML::CDrawObject* object = umsScreen->GetSelected();
  if (!object) return;
  // Text figures are tried before the class box. A selected object that is neither is left alone
  // without a message.
  for (const TextFigure& figure : kTextFigures)
    if (figure.is(object)) {
      EditText(object);
      return;
    }
  if (dynamic_cast<TUML::CDrawClass*>(object)) EditClass(object);
  ZEL_HANDLER_GUARD_END()
}

// The figure is replaced by its copy with the new text, at its place.
void TfrmChildDgm::EditText(TUML::CDrawObject* object) {
  // umsScreenDblClick calls this only after a row has accepted the object, so figure is set after
  // the loop. Another caller would have to make sure of the same. The test on figure keeps the
  // first match, as later rows must not replace it.
  const TextFigure* figure = nullptr;
  for (const TextFigure& row : kTextFigures)
    if (!figure && row.is(object)) figure = &row;
  const TUML::TReleasedForm<TfrmMemoWnd> memo(new TfrmMemoWnd(this));
  memo->memText->SetText(figure->text(object));
  // Leaving by anything but OK ends here, before a copy or a command exists.
  if (memo->ShowModal() != Controls::mrOk) return;
  const std::unique_ptr<TUML::CDrawObject> copy = figure->copyWith(object, memo->memText->GetText());
  // Both directions are the same kind of command and differ in the saved state they carry. The old
  // state must be saved before forward runs, since the run puts the new figure in the object's
  // place.
  TUML::CAppCommandAddUMLObj inverse;
  TUML::AimAt(inverse, _prjDataID);
  inverse.m_sUMLObj = object->ID();
  inverse.PropertyData() = Saved(object);
  TUML::CAppCommandAddUMLObj forward;
  TUML::AimAt(forward, _prjDataID);
  forward.m_sUMLObj = copy->ID();
  // The copy dies with this function; the command carries its saved properties and not the object.
  forward.PropertyData() = Saved(copy.get());
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
}

// A box whose class a dictionary holds edits that class; any other chooses
// its class and package.
void TfrmChildDgm::EditClass(TUML::CDrawObject* object) {
  // The cast is unchecked and relies on the test in umsScreenDblClick.
  auto* box = static_cast<TUML::CDrawClass*>(object);
  const TUML::CPrjDataNameID everywhere(_prjDataID.GetProjectName(), AnsiString());
  if (TUML::CUmlClassModel* model = g_UmlApp->GetClassModel(everywhere, box->FullName())) {
    // The window gets the dictionary that the found model names. This path records no undo step
    // here.
    if (TUML::g_ClassEditWindow)
      TUML::g_ClassEditWindow->ShowEditWindow(
          this, model, TUML::CPrjDataNameID(_prjDataID.GetProjectName(), model->GetDictionaryName()), 0, false, false);
    return;
  }
  const TPoint at = Mouse->GetCursorPos();
  const std::unique_ptr<TfrmSelectClass> dialog(
      new TfrmSelectClass(this, everywhere, &at, box->m_sClassName, box->m_sPackageName));
  if (dialog->ShowModal() != Controls::mrOk) return;
  TUML::CAppCommandSetUMLObjClassName forward;
  TUML::AimAt(forward, _prjDataID);
  forward.m_sUMLObj = box->ID();
  // Copied once the target and the object are set but before the names, so the two commands differ
  // in class and package alone.
  TUML::CAppCommandSetUMLObjClassName inverse(forward);
  forward.m_sClassName = dialog->cmbClass->GetText();
  forward.m_sPackageName = dialog->cmbPackage->GetText();
  // The old names are read from the box before forward runs and changes them.
  inverse.m_sClassName = box->m_sClassName;
  inverse.m_sPackageName = box->m_sPackageName;
  if (ExecuteRecorded(inverse, forward)) g_UmlApp->SetProjectDataModified(_prjDataID, true);
}
