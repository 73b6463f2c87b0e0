/*
 * Draws the connector lines that a project's associations ask for between one class box and the
 * other boxes on its screen. A run fetches the associations of the box's class and notes the lines
 * already drawn. For each association it collects the boxes of the class at the other end and
 * skips the pairs that CPredDrawCnctLine finds joined. A missing line is executed at once, then
 * recorded as an add for redo and a deletion for undo, so that a failure midway can be undone by
 * executing the deletions.
 */
#include "forms/diagram/uArranger.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/commands/AppCommandAddCnct.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandListUMLObj.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/shapes/DrawClass.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

// The middle of the object, from its left-top corner: its size alone, not
// the handles a selected object is drawn with.
TPoint ArrangerEndPoint(const CDrawObject& obj) { return TPoint(obj.Width() / 2, obj.Height() / 2); }

void ArrangerAddress(CAppCommandListUMLObj* list, const CPrjDataID& id) {
  // CConnectorArranger runs without lists, so null has to be accepted here.
  if (!list) return;
  AimAt(*list, id);
}

}  // namespace

CPredDrawCnctLine::CPredDrawCnctLine(const AnsiString& startObjID, const AnsiString& endObjID,
                                     const AnsiString& startClass, const AnsiString& endClass, TZelUmlScreen* screen)
    : startObjID(startObjID), endObjID(endObjID), startClass(startClass), endClass(endClass), screen(screen) {}

bool CPredDrawCnctLine::operator()(CDrawCnctLine* line) const {
  return line && EndMatches(line, 0, startObjID, startClass) && EndMatches(line, 1, endObjID, endClass);
}

bool CPredDrawCnctLine::EndMatches(CDrawCnctLine* line, int pntID, const AnsiString& objID,
                                   const AnsiString& className) const {
  CDrawCnctInfo end;
  // An end that CnctPnt cannot report counts as no match, so such a line does not stop a new one
  // from being added.
  if (!line->CnctPnt(pntID, &end)) return false;
  if (!objID.IsEmpty() && objID != end.ObjID()) return false;
  // The class comes from the box found on the screen, not from the line. An end whose object is
  // not found or is no class box fails, and so does every end when screen is null.
  auto* box = screen ? dynamic_cast<CDrawClass*>(screen->FindDrawObject(end.ObjID())) : nullptr;
  return box && box->FullName() == className;
}

CArranger::~CArranger() = default;

bool CArranger::MakeCommandListAutoCreatingConector(TZelUmlScreen* screen, const CPrjDataID& id, CDrawObject* object,
                                                    bool interactive, CAppCommandListUMLObj* redoList,
                                                    CAppCommandListUMLObj* undoList) {
  bool made = false;
  ZEL_GUARD_BEGIN("CArranger::MakeCommandListAutoCreatingConector")
  if (!screen) throw std::invalid_argument("CArranger::MakeCommandListAutoCreatingConector");
  // Addressed before the object is tested, so the lists carry the id even when the result is
  // false.
  ArrangerAddress(redoList, id);
  ArrangerAddress(undoList, id);
  auto* box = dynamic_cast<CDrawClass*>(object);
  if (!box) return false;
  const AnsiString fullName = box->FullName();
  std::vector<CUmlAssociation*> associations;
  if (!g_UmlApp->GetAssociationListForClass(id.GetProjectName(), fullName, AnsiString(), &associations))
    throw std::runtime_error("関連・モデルの一覧の取得失敗(CArranger::MakeCommandListAutoCreatingConector)");
  // Lines added by this run are not looked at again.
  std::vector<CDrawCnctLine*> lines;
  if (!associations.empty()) {
    // Taken once, before anything is added. Two differently named associations from P::A to P::B,
    // with one box each and no line yet, therefore give two lines; had one line been there
    // already, neither would add any.
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i)
      if (auto* line = dynamic_cast<CDrawCnctLine*>(screen->GetDrawObject(i))) lines.push_back(line);
  }
  // What takes this run's lines back when it fails: the caller's undo list,
  // else a list of the run's own.
  CAppCommandListUMLObj ownUndo;
  ArrangerAddress(&ownUndo, id);
  CAppCommandListUMLObj* takeBack = undoList ? undoList : &ownUndo;
  // Decides two things: whether a failure has lines to take back, and whether an interactive run
  // found nothing to do.
  int added = 0;
  // A model that two dictionaries hold is one line, not two.
  std::set<AnsiString> modelNames;
  try {
    for (const CUmlAssociation* association : associations) {
      // The first association met under a name supplies the end classes and the kind; later ones
      // of that name are passed over.
      if (!modelNames.insert(association->GetName()).second) continue;
      const AnsiString& startClass = association->_objectName[0];
      const AnsiString& endClass = association->_objectName[1];
      // True also when both ends are the box's own class. The list of others then holds the box
      // itself if it is on the screen, so it can get a line to itself.
      const bool boxAtStart = startClass == fullName;
      AnsiString startObjID = boxAtStart ? box->ID() : AnsiString();
      AnsiString endObjID = boxAtStart ? AnsiString() : box->ID();
      std::deque<CDrawObject*> others;
      if (!GetDrawClassList(screen, boxAtStart ? endClass : startClass, &others))
        throw std::runtime_error("終端の描画クラスの一覧の取得に失敗(CArranger::MakeCommandListAutoCreatingConector)");
      // The chosen box keeps its end; the other end's ID is replaced on each turn.
      for (CDrawObject* other : others) {
        (boxAtStart ? endObjID : startObjID) = other->ID();
        if (std::find_if(lines.begin(), lines.end(),
                         CPredDrawCnctLine(startObjID, endObjID, startClass, endClass, screen)) != lines.end())
          continue;
        if (!screen->FindDrawObject(other->ID())) continue;
        AnsiString name;
        // One name serves the command, the redo entry and the undo entry, so all three mean the
        // same line.
        if (!g_UmlApp->MakeUMLObjectName(id, "CDrawCnctLine", name))
          throw std::runtime_error("オブジェクトの名前の生成エラー");
        TPoint startPoint = ArrangerEndPoint(*box);
        TPoint endPoint = ArrangerEndPoint(*other);
        // The points were taken as chosen box first. When that box is the end, they change places
        // so that each stays with its own object ID.
        if (!boxAtStart) std::swap(startPoint, endPoint);
        const CDrawCnctInfo start(startObjID, startPoint);
        const CDrawCnctInfo end(endObjID, endPoint);
        auto add = ChildFor<CAppCommandAddCnct>(id, name);
        add.m_StartCnctInfo = start;
        add.m_EndCnctInfo = end;
        add.m_RerationshipKind = static_cast<std::uint8_t>(association->_rerationshipKind);
        add.m_LineKind = CDrawCnctLine::lkAbout;
        if (!add.Execute()) {
          zel::PutLogEntry(__FILE__, __LINE__, "CArranger::MakeCommandListAutoCreatingConector", "%s",
                           "コネクタの追加に失敗。アンドゥを実行します。");
          throw std::runtime_error("コネクタの追加に失敗しました。途中まで追加したコネクタは元に戻します。");
        }
        // Recorded after Execute succeeded, so neither list gets a step for a line that was not
        // drawn.
        if (redoList)
          redoList->AppendAddCnct(id, name, start, end, CDrawCnctLine::lkAbout, add.m_RerationshipKind);
        takeBack->AppendDeleteUMLObj(id, name);
        ++added;
      }
    }
  } catch (...) {
    // No line of a failed run stays without its undo step.
    if (added > 0) takeBack->Execute();
    throw;
  }
  // Without interactive, adding nothing still returns true, so true does not prove that a line was
  // drawn.
  if (interactive && added == 0) throw std::runtime_error("追加可能なコネクタが１つも存在しません");
  made = true;
  ZEL_RETHROW_GUARD_END()
  return made;
}

bool CArranger::GetDrawClassList(TZelUmlScreen* screen, AnsiString className, std::deque<CDrawObject*>* list) {
  ZEL_GUARD_BEGIN("CArranger::GetDrawClassList")
  if (!screen || !list) throw std::invalid_argument("CArranger::GetDrawClassList");
  AnsiString packageName, name;
  // Split once here, since each box keeps its package and class names apart.
  CUmlClassModel::SplitObjectID(className, &packageName, &name);
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    auto* box = dynamic_cast<CDrawClass*>(screen->GetDrawObject(i));
    if (box && box->m_sPackageName == packageName && box->m_sClassName == name) list->push_back(box);
  }
  ZEL_RETHROW_GUARD_END()
  return true;
}

bool CConnectorArranger::MakeCommandListAutoCreatingConector(TZelUmlScreen& screen, const CPrjDataID& id,
                                                             CDrawUMLBase& object) {
  CArranger arranger;
  // Not interactive, so a box with nothing to join is no error. With null lists, a failed run
  // falls back on its own undo list.
  return arranger.MakeCommandListAutoCreatingConector(&screen, id, &object, false, nullptr, nullptr);
}

}  // namespace TUML
