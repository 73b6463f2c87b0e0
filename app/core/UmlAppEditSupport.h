#pragma once
// What the editing operations of the application object share: the edited
// object found on its diagram's screen, each failure logged under the
// operation's name, and the announcement of a change.
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/log/LogEntry.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {
namespace edit {

// The diagram's screen, its window opened when none shows the diagram, and
// the object of that ID on it; null, logged for the operation, when either
// is missing.
CDrawObject* FindObject(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID, const char* operation,
                        TZelUmlScreen** screen = nullptr);

// The object as T; null when it is missing or of another kind, the kind
// logged with wrongKind (a format taking the object's ID).
template <class T>
T* FindObjectAs(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID, const char* operation,
                const char* wrongKind, TZelUmlScreen** screen = nullptr) {
  CDrawObject* object = FindObject(app, id, objectID, operation, screen);
  if (!object) return nullptr;
  T* typed = dynamic_cast<T*>(object);
  if (!typed) zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, wrongKind, objectID.c_str());
  return typed;
}

// The objects that follow this one (the lines at its ends, its children)
// hear that it changed.
void TellMediator(TZelUmlScreen& screen, CDrawObject* object);

// Whether the mediator hears of the change.
enum class Follow { Mediator, Nobody };

// The common course of an edit of one object: find it as T, leave it when
// same(object) says nothing would change, else change(object, screen), let
// the followers know and announce the update.
template <class T, class Same, class Change>
bool EditObject(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID, const char* operation,
                const char* wrongKind, Follow follow, Same same, Change change) {
  TZelUmlScreen* screen = nullptr;
  T* object = FindObjectAs<T>(app, id, objectID, operation, wrongKind, &screen);
  if (!object) return false;
  if (same(*object)) return true;
  change(*object, *screen);
  if (follow == Follow::Mediator) TellMediator(*screen, object);
  app.GetUpdaters()->OnUpdateDgmData(id, objectID);
  return true;
}

// An edit that always counts as a change.
inline bool Always(const CDrawObject&) { return false; }

// "オブジェクトが発見できなかった(ObjName=%s)": a missing object, and the
// wrong kind where no text of its own is given.
extern const char* const kNotFound;

}  // namespace edit
}  // namespace TUML
