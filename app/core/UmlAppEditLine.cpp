// Editing lines: a new connection line with its ends and kinds, a line's
// ends, kinds and middle points, a free line's two points, and the missing
// association lines of a class.
#include <stdexcept>

#include "app/core/IConnectorArranger.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlAppEditSupport.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawCnctLine.h"
#include "ui/canvas/DrawMediator.h"

namespace TUML {

using namespace edit;

namespace {

const char* const kNotLine = "直線オブジェクトではない(ObjName=%s)";

// The line follows the objects at its ends, and those alone: the relations
// in which it followed others go first.
void FollowEnds(CDrawCnctLine& line, TZelUmlScreen& screen) {
  // Clearing first and then rebuilding from the current ends makes repeated calls give the same
  // relations. Without a mediator the loop still checks the ends but relates nothing.
  CDrawMediator* mediator = screen.Mediator;
  if (mediator) mediator->ClearRelationshipEventAccepter(&line);
  // NextPntID answers its argument for the last end.
  for (int pnt = line.FirstPntID(); pnt != -1;) {
    CDrawCnctInfo end;
    // The line itself named this point, so failing to return it means its data contradicts itself;
    // that is thrown, not answered with false.
    if (!line.CnctPnt(pnt, &end)) throw std::logic_error("iPntIDが見つからなかった");
    // An end whose object is not found on the screen, or is no colleague, is passed over, and the
    // line follows nothing there.
    auto* source = dynamic_cast<CDrawColleague*>(screen.FindDrawObject(end.ObjID()));
    if (mediator && source) mediator->SetRelationship(source, &line);
    const int next = line.NextPntID(pnt);
    // With points 0 and 1, the successor of 0 is 1 and that of 1 is 1 again, so pnt becomes -1 and
    // the loop stops.
    pnt = next == pnt ? -1 : next;
  }
}

// Takes a line that could not be completed off the screen again.
void TakeBack(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID) {
  // If the screen or the line is no longer found, there is nothing to take back and the updaters
  // are told nothing.
  TZelUmlScreen* screen = app.UMLScreen(id);
  const int index = screen ? screen->GetDrawObjectZOrder(objectID) : -1;
  if (index == -1) return;
  screen->RemoveDrawObject(index);
  screen->RedrawObject(nullptr);
  // Answers the OnAddDgmData that CreateUmlData sent for this line, so that updaters do not keep
  // an object that is gone.
  app.GetUpdaters()->OnDeleteDgmData(id, objectID);
}

}  // namespace

// CreateUmlData puts the line on the screen first and may change objectID to a free name; the
// setters below then find the line by that ID. They stop at the first failure, and the line is
// removed again. After a failure objectID can still hold the name chosen for the removed line.
bool CUmlApp::CreateUmlDataConnector(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID,
                                     const CDrawCnctInfo& start, const CDrawCnctInfo& end,
                                     std::uint8_t rerationshipKind, std::uint8_t lineKind) {
  const char* operation = "CUmlApp::CreateUmlDataConnector";
  if (!CreateUmlData(id, objectType, objectID)) return false;
  const auto complete = [&]() {
    const auto fail = [&](const char* message) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "%s", message);
      return false;
    };
    if (!SetConnectorLineKind(id, objectID, lineKind)) return fail("関係の線種の設定失敗");
    if (!SetConnectorPoint(id, objectID, 0, start)) return fail("接続先の設定失敗(0)");
    if (!SetConnectorPoint(id, objectID, 1, end)) return fail("接続先の設定失敗(1)");
    if (!SetConnectorRerationship(id, objectID, rerationshipKind)) return fail("関係の種類の設定失敗");
    if (!RedrawUMLObject(id, "")) return fail("再描画の失敗");
    return true;
  };
  // A line whose ends or kinds could not be set is no diagram content.
  bool completed = false;
  // A failure arrives either as false or as an exception. Both take the line off the screen, and
  // an exception then travels on to the caller.
  try {
    completed = complete();
  } catch (...) {
    TakeBack(*this, id, objectID);
    throw;
  }
  if (!completed) TakeBack(*this, id, objectID);
  return completed;
}

bool CUmlApp::SetConnectorPoint(const CPrjDataID& id, AnsiString objectID, int pntID, const CDrawCnctInfo& cnctInfo) {
  return EditObject<CDrawCnctLine>(*this, id, objectID, "CUmlApp::SetConnectorPoint", kNotFound, Follow::Nobody,
                                   Always, [&](CDrawCnctLine& line, TZelUmlScreen& screen) {
                                     // The end must change before FollowEnds runs, since that
                                     // reads the line's current ends. In the other order the line
                                     // would go on following the object it has just left.
                                     line.ChangeCnctPnt(pntID, cnctInfo);
                                     FollowEnds(line, screen);
                                   });
}

bool CUmlApp::SetConnectorRerationship(const CPrjDataID& id, AnsiString objectID, std::uint8_t rerationshipKind) {
  return EditObject<CDrawCnctLine>(
      *this, id, objectID, "CUmlApp::SetConnectorRerationship", kNotFound, Follow::Nobody, Always,
      [&](CDrawCnctLine& line, TZelUmlScreen&) { line.SetRerationshipKind(rerationshipKind); });
}

bool CUmlApp::SetConnectorLineKind(const CPrjDataID& id, AnsiString objectID, std::uint8_t lineKind) {
  return EditObject<CDrawCnctLine>(*this, id, objectID, "CUmlApp::SetConnectorLineKind", kNotFound, Follow::Nobody,
                                   Always, [&](CDrawCnctLine& line, TZelUmlScreen&) { line.SetLineKind(lineKind); });
}

bool CUmlApp::SetUMLObjectLinePosition(const CPrjDataID& id, AnsiString objectID, TPoint start, TPoint end) {
  return EditObject<CDrawArrowLine>(
      *this, id, objectID, "CUmlApp::SetUMLObjectLinePosition", kNotLine, Follow::Mediator,
      [&](CDrawArrowLine& line) { return line.StartPoint() == start && line.EndPoint() == end; },
      [&](CDrawArrowLine& line, TZelUmlScreen&) {
        line.SetStartPoint(start.x, start.y);
        line.SetEndPoint(end.x, end.y);
      });
}

bool CUmlApp::SetUMLObjectSetMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) {
  return EditObject<CDrawCnctLine>(
      *this, id, objectID, "CUmlApp::SetUMLObjectSetMiddlePoint", kNotLine, Follow::Mediator,
      [&](CDrawCnctLine& line) { return line.MiddlePoint(index) == pos; },
      [&](CDrawCnctLine& line, TZelUmlScreen&) { line.SetMiddlePoint(index, pos); });
}

bool CUmlApp::SetUMLObjectInsertMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index, TPoint pos) {
  // An insertion has no earlier value to compare with, so Always stands where
  // SetUMLObjectSetMiddlePoint passes an equality test.
  return EditObject<CDrawCnctLine>(*this, id, objectID, "CUmlApp::SetUMLObjectInsertMiddlePoint", kNotLine,
                                   Follow::Mediator, Always,
                                   [&](CDrawCnctLine& line, TZelUmlScreen&) { line.InsertMiddlePoint(index, pos); });
}

bool CUmlApp::SetUMLObjectDeleteMiddlePoint(const CPrjDataID& id, AnsiString objectID, int index) {
  return EditObject<CDrawCnctLine>(*this, id, objectID, "CUmlApp::SetUMLObjectDeleteMiddlePoint", kNotLine,
                                   Follow::Mediator, Always,
                                   [&](CDrawCnctLine& line, TZelUmlScreen&) { line.DeleteMiddlePoint(index); });
}

// Failures here are thrown, unlike in the setters above that can answer false, so callers must be
// ready to catch; true is the only value returned.
bool CUmlApp::AutoCreateCnct(const CPrjDataID& id, AnsiString objectID) {
  const char* operation = "CUmlApp::AutoCreateCnct";
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "%s が成立 : %s", "umsScreen==NULL", "");
    throw std::invalid_argument("umsScreen==NULL");
  }
  // A missing object and one that is on the screen but is no CDrawUMLBase both give null and end
  // in the same exception.
  auto* object = dynamic_cast<CDrawUMLBase*>(screen->FindDrawObject(objectID));
  if (!object) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, operation, "%s が成立 : %s", "pObj==NULL", "");
    throw std::invalid_argument("pObj==NULL");
  }
  // The null test comes first, so a missing arranger is reported like one that failed and is not
  // called.
  if (!g_ConnectorArranger || !g_ConnectorArranger->MakeCommandListAutoCreatingConector(*screen, id, *object))
    throw std::runtime_error("自動コネクタの作成に失敗しました");
  GetUpdaters()->OnAddDgmData(id, objectID);
  return true;
}

}  // namespace TUML
