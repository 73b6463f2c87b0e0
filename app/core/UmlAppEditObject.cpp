// Editing one drawing object of a diagram: where it is, how big, inside
// which container, fitted to its contents, repainted.
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlAppEditSupport.h"
#include "drawing/DrawJustFitIF.h"
#include "drawing/DrawSetSizeIF.h"
#include "drawing/DrawUMLBase.h"
#include "ui/canvas/DrawMediator.h"

namespace TUML {
namespace edit {

// The extern declaration in the header gives this const external linkage, so other sources can use
// it too. Its single %s takes the object's ID, which is why FindObjectAs can also be given it as
// the wrong-kind format.
const char* const kNotFound = "オブジェクトが発見できなかった(ObjName=%s)";

// The screen is handed out as soon as it is found, so a caller can hold a screen although the
// result is null; when no screen is found, *screen keeps its old value. A null screen argument
// suits callers that need just the object.
CDrawObject* FindObject(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID, const char* operation,
                        TZelUmlScreen** screen) {
  TZelUmlScreen* found = app.UMLScreen(id);
  if (!found) return nullptr;
  if (screen) *screen = found;
  CDrawObject* object = found->FindDrawObject(objectID);
  if (!object) zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, kNotFound, objectID.c_str());
  return object;
}

// An object may have no colleague and a screen no mediator; in either case the change is simply
// not passed on.
void TellMediator(TZelUmlScreen& screen, CDrawObject* object) {
  CDrawColleague* colleague = object->Colleague();
  if (screen.Mediator && colleague) screen.Mediator->ChangeObject(colleague, nullptr);
}

}  // namespace edit

using namespace edit;

bool CUmlApp::SetUMLObjectPosition(const CPrjDataID& id, AnsiString objectID, int x, int y) {
  const char* operation = "CUmlApp::SetUMLObjectPosition";
  TZelUmlScreen* screen = nullptr;
  auto* object = FindObjectAs<CDrawUMLBase>(*this, id, objectID, operation, kNotFound, &screen);
  if (!object) return false;
  // Taken before the setters run, because ChangeHierarchyObject below is given the position the
  // object came from.
  const TPoint old(object->Left(), object->Top());
  // Setting the position the object already has is a success that tells nobody and announces no
  // update.
  if (old == TPoint(x, y)) return true;
  object->SetLeft(x);
  object->SetTop(y);
  TellMediator(*screen, object);
  screen->ChangeHierarchyObject(object, old);
  GetUpdaters()->OnUpdateDgmData(id, objectID);
  return true;
}

bool CUmlApp::SetUMLObjectSize(const CPrjDataID& id, AnsiString objectID, int width, int height) {
  // A connection line takes its extent from its ends: nothing to set.
  return EditObject<CDrawUMLBase>(
      *this, id, objectID, "CUmlApp::SetUMLObjectSize", kNotFound, Follow::Mediator,
      [&](CDrawUMLBase& object) {
        // True means there is nothing to do, so an object without CDrawSetSizeIF is left alone and
        // the edit still succeeds. EditObject runs this test before the change below, whose cast
        // to the same interface therefore cannot give null.
        return !dynamic_cast<CDrawSetSizeIF*>(&object) || (object.Width() == width && object.Height() == height);
      },
      [&](CDrawUMLBase& object, TZelUmlScreen&) {
        auto* sized = dynamic_cast<CDrawSetSizeIF*>(&object);
        sized->SetWidth(width);
        sized->SetHeight(height);
      });
}

bool CUmlApp::SetUMLObjectHierarchyParent(const CPrjDataID& id, AnsiString objectID, AnsiString parentID) {
  const char* operation = "CUmlApp::SetUMLObjectHierarchyParent";
  TZelUmlScreen* screen = nullptr;
  auto* object = FindObjectAs<CDrawUMLBase>(*this, id, objectID, operation, kNotFound, &screen);
  if (!object) return false;
  if (!object->CanHierarchyChild()) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation,
                     "子になれないオブジェクトを指定した : PrjName=%s, DgmType=%s, DgmName=%s, UMLObj=%s, Parent=%s",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str(),
                     objectID.c_str(), parentID.c_str());
    // Logged, yet answered with true like an edit that changes nothing; the parent stays and no
    // update is announced.
    return true;
  }
  if (object->hierarchyParentID_ == parentID) return true;
  // An empty ID, or one the screen does not show, takes the object out of
  // every container; the screen keeps the mediator in step itself.
  CDrawObject* parent = parentID.IsEmpty() ? nullptr : screen->FindDrawObject(parentID);
  // An update is announced only for a parent the screen has accepted.
  if (!screen->SetHierarchyParent(object, parent)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "親オブジェクトの設定失敗");
    return false;
  }
  GetUpdaters()->OnUpdateDgmData(id, objectID);
  return true;
}

bool CUmlApp::ResizeUMLObject(const CPrjDataID& id, AnsiString objectID, int resizePnt, TPoint pos) {
  const char* operation = "CUmlApp::ResizeUMLObject";
  TZelUmlScreen* screen = nullptr;
  auto* object = FindObjectAs<CDrawUMLBase>(*this, id, objectID, operation, kNotFound, &screen);
  if (!object) return false;
  // Handles count from 0: with 8 of them, 0 to 7 pass, while -1 and 8 are refused before ResizePnt
  // is asked for them.
  if (resizePnt < 0 || resizePnt >= object->ResizePntCnt()) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "リサイズハンドルが異常(%d)", resizePnt);
    return false;
  }
  if (object->ResizePnt(resizePnt) == pos) return true;
  object->DoResize(resizePnt, pos.x, pos.y, screen->GetZoom());
  TellMediator(*screen, object);
  GetUpdaters()->OnUpdateDgmData(id, objectID);
  return true;
}

// Always reports a change, so every call that finds the object moves the inner part and announces
// an update, whatever mx and my are. Follow::Nobody leaves the mediator out of it.
bool CUmlApp::MoveInnerObject(const CPrjDataID& id, AnsiString objectID, int innerObjID, int zoom, int mx, int my) {
  return EditObject<CDrawUMLBase>(*this, id, objectID, "CUmlApp::MoveInnerObject", kNotFound, Follow::Nobody, Always,
                                  [&](CDrawUMLBase& object, TZelUmlScreen&) {
                                    object.MoveInnerObject(innerObjID, zoom, mx, my);
                                  });
}

// The object is looked up by its base class first and asked for the fitting interface afterwards,
// so that a missing object and one that cannot be fitted get different log texts.
bool CUmlApp::JustFitUMLObject(const CPrjDataID& id, AnsiString objectID) {
  const char* operation = "CUmlApp::JustFitUMLObject";
  TZelUmlScreen* screen = nullptr;
  auto* object = FindObjectAs<CDrawUMLBase>(*this, id, objectID, operation, kNotFound, &screen);
  if (!object) return false;
  auto* fitting = dynamic_cast<CDrawJustFitIF*>(object);
  if (!fitting) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "CDrawJustFitIFを基本クラスとするオブジェクトではない(ObjName=%s)",
                     objectID.c_str());
    return false;
  }
  // Measured where the diagram is shown, so the box fits the font in use.
  fitting->JustFit(screen->GetCanvas());
  TellMediator(*screen, object);
  GetUpdaters()->OnUpdateDgmData(id, objectID);
  return true;
}

// Repainting changes no data, so neither the mediator nor the updaters hear of it. An empty ID
// skips the object lookup and passes null to the screen in place of an object.
bool CUmlApp::RedrawUMLObject(const CPrjDataID& id, AnsiString objectID) {
  if (objectID.IsEmpty()) {
    TZelUmlScreen* screen = UMLScreen(id);
    if (!screen) return false;
    screen->RedrawObject(nullptr);
    return true;
  }
  TZelUmlScreen* screen = nullptr;
  auto* object = FindObjectAs<CDrawUMLBase>(*this, id, objectID, "CUmlApp::RedrawUMLObject", kNotFound, &screen);
  if (!object) return false;
  screen->RedrawObject(object);
  return true;
}

}  // namespace TUML
