// Editing the list of a diagram's objects: replacing an object by new data,
// deleting objects with all that depends on them, the selection and the
// z-order.
#include <memory>
#include <vector>

#include "app/core/IDocumentWindow.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlAppEditSupport.h"
#include "base/log/AutoFuncNameLogger.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawUMLBase.h"
#include "model/UmlData.h"
#include "ui/canvas/DrawMediator.h"

namespace TUML {

using namespace edit;

namespace {

const char* const kNotFoundAt = "オブジェクトが発見できなかった(i=%d , ObjName=%s)";

// The objects of the IDs in list order; empty, the first missing one
// logged with its position, when one is not on the screen.
bool ListedObjects(TZelUmlScreen& screen, const std::deque<AnsiString>& objectIDs, const char* operation,
                   CDrawObjectList& objects) {
  for (size_t i = 0; i < objectIDs.size(); ++i) {
    CDrawObject* object = screen.FindDrawObject(objectIDs[i]);
    if (!object) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, kNotFoundAt, static_cast<int>(i), objectIDs[i].c_str());
      objects.clear();
      return false;
    }
    objects.push_back(object);
  }
  return true;
}

}  // namespace

bool CUmlApp::UpdateUmlData(const CPrjDataID& id, AnsiString objectID, CUmlData& data, int zOrder, bool rebuild) {
  const char* operation = "CUmlApp::UpdateUmlData";
  IDocumentWindow* window = nullptr;
  if (!FindChildDgm(id, window)) return false;
  TZelUmlScreen* screen = window->GetScreen();
  const AnsiString newID = data.GetName();
  const bool renamed = newID != objectID;
  if (renamed) {
    CDrawObject* old = screen->FindDrawObject(objectID);
    if (!old) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "描画オブジェクトの検索失敗(ObjID=%s)", objectID.c_str());
      return false;
    }
    old->SetID(newID);
    auto* colleague = dynamic_cast<CDrawColleague*>(old);
    if (screen->Mediator && colleague) screen->Mediator->ChangeObjectID(colleague, objectID, newID, nullptr);
  }
  std::unique_ptr<CDrawUMLBase> object = data.CreateDrawObject();
  if (!object) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "描画オブジェクトのインスタンス作成失敗");
    return false;
  }
  PlaceDrawObject(id, *screen, std::move(object), zOrder, rebuild, renamed ? &objectID : nullptr);
  return true;
}

bool CUmlApp::UpdateUmlObject(const CPrjDataID& id, std::unique_ptr<CDrawUMLBase>& object, int zOrder, bool rebuild) {
  IDocumentWindow* window = nullptr;
  if (!object || !FindChildDgm(id, window)) return false;
  PlaceDrawObject(id, *window->GetScreen(), std::move(object), zOrder, rebuild, nullptr);
  return true;
}

void CUmlApp::PlaceDrawObject(const CPrjDataID& id, TZelUmlScreen& screen, std::unique_ptr<CDrawUMLBase> object,
                              int zOrder, bool rebuild, const AnsiString* renamedFrom) {
  // The object replaced keeps its place in the z-order. Looked up by the
  // ID index first: a paste adds thousands of objects one by one.
  const CDrawObject* existing = screen.FindDrawObject(object->ID());
  const int present = existing ? screen.GetDrawObjectZOrder(existing) : -1;
  const bool replaced = present != -1;
  if (replaced) {
    zOrder = present;
    screen.RemoveDrawObject(present);
  }
  CDrawObject* added = object.get();
  screen.AddDrawObject(added, zOrder);
  object.release();
  if (auto* line = dynamic_cast<CDrawCnctLine*>(added)) line->UpdateCnctPnt();
  if (rebuild) AddRerationshipToMediator(&screen);
  TellMediator(screen, added);
  ScreenUpdaterCollection* updaters = GetUpdaters();
  const AnsiString newID = added->ID();
  if (renamedFrom) {
    updaters->OnDeleteDgmData(id, *renamedFrom);
    updaters->OnAddDgmData(id, newID);
  } else if (replaced) {
    updaters->OnUpdateDgmData(id, newID);
  } else {
    updaters->OnAddDgmData(id, newID);
  }
}

bool CUmlApp::DeleteUMLObject(const CPrjDataID& id, std::deque<AnsiString> objectIDs) {
  const char* operation = "CUmlApp::DeleteUMLObject";
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "UMLScreenの取得失敗\n");
    return false;
  }
  ScreenUpdaterCollection* updaters = GetUpdaters();
  zel::bcb::CRedrawController<ScreenUpdaterCollection*> bracket(updaters, false);
  CDrawObjectList listed;
  if (!ListedObjects(*screen, objectIDs, operation, listed)) return false;
  // Each ID found through the screen's index, which removals keep current,
  // then placed by its pointer: comparing IDs along the list for each of
  // thousands of objects made the undo of a large paste quadratic.
  const auto placeOf = [screen](const AnsiString& id) {
    const CDrawObject* object = screen->FindDrawObject(id);
    return object ? screen->GetDrawObjectZOrder(object) : -1;
  };
  for (const AnsiString& objectID : objectIDs) {
    const int index = placeOf(objectID);
    // Gone already with an object listed before it.
    if (index == -1) continue;
    std::vector<AnsiString> related;
    screen->GetDrawObjectAndRerations(index, &related);
    for (const AnsiString& name : related) {
      bool selected = false;
      const int at = placeOf(name);
      if (at != -1) {
        selected = screen->GetDrawObject(at)->selected_;
        screen->RemoveDrawObject(at);
      }
      updaters->OnDeleteDgmData(id, name);
      if (selected) updaters->OnSelectedDgmData(id, name);
    }
  }
  screen->RedrawObject(nullptr);
  return true;
}

bool CUmlApp::SelectUmlData(const CPrjDataID& id, std::deque<AnsiString> objectIDs) {
  const char* operation = "CUmlApp::SelectUmlData";
  AutoFuncNameLogger trace(kUmlAppUnit, __LINE__, operation);
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "umsScreen==NULL");
    return false;
  }
  CDrawObjectList objects;
  if (!ListedObjects(*screen, objectIDs, operation, objects)) return false;
  // Only where selection marks go or come is painted again: a click among
  // thousands of figures must not repaint them all.
  screen->ReplaceSelection(objects);
  return true;
}

bool CUmlApp::SetUMLObjectZOrder(const CPrjDataID& id, std::deque<AnsiString> objectIDs, int n) {
  const char* operation = "CUmlApp::SetUMLObjectZOrder";
  if (n == 0) return true;
  if (!SelectUmlData(id, objectIDs)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "SelectUmlData() エラー");
    return false;
  }
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "umsScreen==NULL");
    return false;
  }
  screen->SetDrawObjectZOerdrForSelecting(n);
  GetUpdaters()->OnUpdateProjectData(id);
  return true;
}

bool CUmlApp::GetUMLObjectZOrder(const CPrjDataID& id, AnsiString objectID, int& zOrder) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  const int index = screen->GetDrawObjectZOrder(objectID);
  if (index == -1) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::GetUMLObjectZOrder",
                     "オブジェクトが存在しない(PrjName=%s , DgmName=%s , DgmType=%s , ObjID=%s)",
                     id.GetProjectName().c_str(), id.GetDataName().c_str(), id.GetDataType().c_str(),
                     objectID.c_str());
    return false;
  }
  zOrder = index;
  return true;
}

bool CUmlApp::SelectedUMLObjectList(const CPrjDataID& id, std::deque<AnsiString>* objectIDs) {
  if (!objectIDs) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::SelectedUMLObjectList", "sDataObjNameList==NULL");
    return false;
  }
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  objectIDs->clear();
  for (CDrawObject* object : screen->GetSelectedList()) objectIDs->push_back(object->ID());
  return true;
}

}  // namespace TUML
