/*
 * Turns the picks of a row into concrete targets and values for its commands, read from the world
 * at the moment of the call. The pickers gather the candidates first, give nullopt when there are
 * none, and may then swap the chosen name for one that is missing, so that rows also cover
 * commands with nothing to act on. The remaining functions classify figures, work out points and
 * names, and capture the order or the whole document that an inverse needs.
 */
#include "UndoRowSupport.h"

#include "app/commands/AppCommandAddDgm.h"
#include "drawing/DrawSetSizeIF.h"
#include "drawing/shapes/DrawClass.h"
#include "model/UmlObject.h"

namespace undotest {

std::optional<TUML::CPrjDataID> PickDiagram(CUndoWorld& world, CPick& pick) {
  const std::vector<TUML::CPrjDataID> diagrams = world.Diagrams();
  if (diagrams.empty()) return std::nullopt;
  const TUML::CPrjDataID& id = pick.One(diagrams);
  // Only the name is replaced; project and type stay real, so the name alone makes the lookup
  // miss.
  if (pick.Fail()) return TUML::CPrjDataID(id.GetProjectName(), world.Missing(), id.GetDataType());
  return id;
}

std::optional<TUML::CPrjDataID> PickDocument(CUndoWorld& world, CPick& pick, const AnsiString& type,
                                             bool mayBeMissing) {
  const std::vector<TUML::CPrjDataID> documents = world.Documents(type);
  if (documents.empty()) return std::nullopt;
  const TUML::CPrjDataID& id = pick.One(documents);
  // With mayBeMissing false, pick.Fail() is not even asked.
  if (mayBeMissing && pick.Fail()) return TUML::CPrjDataID(id.GetProjectName(), world.Missing(), type);
  return id;
}

std::optional<TObject> PickObject(CUndoWorld& world, CPick& pick,
                                  const std::function<bool(const TUML::CDrawObject&)>& keep, bool mayBeMissing) {
  std::vector<TObject> found;
  // Now and then a closed diagram, whose window opens as the user opens it.
  for (const TUML::CPrjDataID& diagram : pick.Chance(10) ? world.Diagrams() : world.ShownDiagrams())
    for (TUML::CDrawObject* object : world.Objects(diagram, keep)) found.push_back({diagram, object, object->ID()});
  if (found.empty()) return std::nullopt;
  TObject chosen = pick.One(found);
  // Only the ID changes. The object pointer still leads to the real figure, so a command has to be
  // aimed by id.
  if (mayBeMissing && pick.Fail()) chosen.id = world.Missing();
  return chosen;
}

std::string On(const TObject& o) { return Text(o.diagram) + " " + Text(o.id); }

const std::vector<const char*>& ToolKinds() {
  static const std::vector<const char*> kinds = {
      "CDrawActorBox", "CDrawMemo",     "CDrawService",  "CDrawActor",       "CDrawClass",    "CDrawPackage",
      "CDrawActivity", "CDrawDecision", "CDrawStart",    "CDrawEnd",         "CDrawSyncBarH", "CDrawSyncBarV",
      "CDrawSendSig",  "CDrawRecvSig",  "CDrawClassObject", "CDrawTextArea", "CDrawSwimlane", "CDrawLine"};
  return kinds;
}

// The halves are whole numbers cut toward zero: edges 10 and 15 give 12.
TPoint Centre(const TUML::CDrawObject& object) {
  const TRect r = object.Rect();
  return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

bool IsLine(const TUML::CDrawObject& object) { return dynamic_cast<const TUML::CDrawCnctLine*>(&object) != nullptr; }

bool IsClassBox(const TUML::CDrawObject& object) { return dynamic_cast<const TUML::CDrawClass*>(&object) != nullptr; }

// The cast asks for the sizing interface, so a figure of whatever class counts once it implements
// it.
bool IsSized(const TUML::CDrawObject& object) {
  return dynamic_cast<const TUML::CDrawSetSizeIF*>(&object) != nullptr;
}

AnsiString NewObjectName(CUndoWorld& world, const TUML::CPrjDataID& diagram, const AnsiString& kind) {
  AnsiString name;
  // When no name can be made, the caller gets the missing name and still has something to run its
  // command with.
  if (!world.App().MakeUMLObjectName(diagram, kind, name)) return world.Missing();
  return name;
}

std::deque<AnsiString> ZOrder(CUndoWorld& world, const TUML::CPrjDataID& diagram) {
  std::deque<AnsiString> ids;
  for (const TUML::CDrawObject* object : world.Objects(diagram)) ids.push_back(object->ID());
  return ids;
}

TPoint Moved(CPick& pick, const TPoint& point) {
  if (pick.Chance(10)) return TPoint(point.x + 900000, point.y - 700000);
  // Near moves go in steps of 100, up to 3000 each way, and may come out as no move at all.
  return TPoint(point.x + 100 * pick.Between(-30, 30), point.y + 100 * pick.Between(-30, 30));
}

TCommand Snapshot(CUndoWorld& world, const TUML::CPrjDataID& id) {
  // Saving comes first because the snapshot is taken from the document, which would otherwise lack
  // what the open screen has changed. If saving fails, the document is not asked for.
  TUML::CUmlObject* document = world.App().SaveUmlDgm(id) ? world.App().ProjectData(id) : nullptr;
  if (!document) return nullptr;
  auto snapshot = Make<TUML::CAppCommandAddDgm>();
  Aim(*snapshot, id);
  snapshot->SetProjectData(document);
  // The place has to be read now, while the project still holds the document.
  snapshot->m_iPos = world.App().ProjectDataPosition(id);
  return snapshot;
}

}  // namespace undotest
