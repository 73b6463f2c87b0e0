#pragma once
// What the rows share: choosing a diagram, an object of some kind, a name
// that is free or one that is not there, and the snapshot of a whole
// document that deletions and z-order changes are undone by.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "UndoStep.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawUMLBase.h"
#include "model/PrjDataID.h"
#include "ui/canvas/DrawObject.h"

namespace undotest {

// Any diagram, or (when the pick fails) one that no project holds.
std::optional<TUML::CPrjDataID> PickDiagram(CUndoWorld& world, CPick& pick);
// Any document of the kind, or one the project does not hold. Creators
// that record their pair before running act only on what is there: they
// ask with mayBeMissing false.
std::optional<TUML::CPrjDataID> PickDocument(CUndoWorld& world, CPick& pick, const AnsiString& type,
                                             bool mayBeMissing = true);

// An object on the diagram that passes keep, with its diagram.
struct TObject {
  TUML::CPrjDataID diagram;
  TUML::CDrawObject* object = nullptr;
  // Its ID, or (when the pick fails) an ID the diagram does not have.
  AnsiString id;
};
std::optional<TObject> PickObject(CUndoWorld& world, CPick& pick,
                                  const std::function<bool(const TUML::CDrawObject&)>& keep = nullptr,
                                  bool mayBeMissing = true);

// "diagram object" for the step descriptions.
std::string On(const TObject& o);

// The kinds of the eighteen new-object tools.
const std::vector<const char*>& ToolKinds();

bool IsLine(const TUML::CDrawObject& object);
bool IsClassBox(const TUML::CDrawObject& object);
// A figure with a size of its own to set.
bool IsSized(const TUML::CDrawObject& object);

// A name the application object makes for a new object of the kind.
AnsiString NewObjectName(CUndoWorld& world, const TUML::CPrjDataID& diagram, const AnsiString& kind);

TPoint Centre(const TUML::CDrawObject& object);

// The IDs of the diagram's objects, front-most first: what the diagram
// window keeps when a drag starts, for the z-order steps of its inverse.
std::deque<AnsiString> ZOrder(CUndoWorld& world, const TUML::CPrjDataID& diagram);

// The point moved by a few units, or far off when the pick says so.
TPoint Moved(CPick& pick, const TPoint& point);

// As the windows build the inverse of a deletion or a z-order change: the
// open screen stored into the document, then the whole document with its
// place among those of its kind; null when the document cannot be had
// (the window stops there).
TCommand Snapshot(CUndoWorld& world, const TUML::CPrjDataID& id);

// The command aimed at the diagram and the object.
template <class Command>
std::shared_ptr<Command> AimedAt(const TUML::CPrjDataID& diagram, const AnsiString& id) {
  auto command = Make<Command>();
  Aim(*command, diagram);
  command->m_sUMLObj = id;
  return command;
}

// A model command aimed at the dictionary and the model (its data type is
// the class's own).
template <class Command>
std::shared_ptr<Command> ModelCommand(const TUML::CPrjDataID& dictionary, const AnsiString& name, bool show = true) {
  auto command = Make<Command>();
  command->m_sPrjName = dictionary.GetProjectName();
  command->m_sDgmName = dictionary.GetDataName();
  command->m_sUMLObj = name;
  command->m_bShowWindow = show;
  return command;
}

}  // namespace undotest
