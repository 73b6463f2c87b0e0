// Connecting: a line drawn from object to object becomes a connection line
// of the checked connector's kind and the checked line type.
#include "Dialogs.h"
#include "app/commands/AppCommandAddCnct.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawUMLBase.h"
#include "model/UmlObject.h"
#include "forms/diagram/FrmChildDgm.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// One row pairs an action member of the window with the number it stands for. Both tables below
// use it, so a single lookup serves connector kinds and line types. The member pointer needs a
// window to be read through, which lets the tables be constant and shared by all windows.
struct CnctKindRow {
  Actnlist::TAction* TfrmChildDgm::*action;
  std::uint8_t kind;
};

// The first checked decides, in this order.
const CnctKindRow kConnectorTools[] = {
    {&TfrmChildDgm::actNewAssociation, 0},    {&TfrmChildDgm::actNewAssociationArrow, 8},
    {&TfrmChildDgm::actNewAssociationDash, 1}, {&TfrmChildDgm::actNewDependency, 2},
    {&TfrmChildDgm::actNewGeneralization, 3}, {&TfrmChildDgm::actNewAggregation, 4},
    {&TfrmChildDgm::actNewAggregationComposition, 5}, {&TfrmChildDgm::actNewRealization, 6},
    {&TfrmChildDgm::actNewInnerClass, 7},
};

// These numbers are the line's own LineKindType values narrowed to a byte. umsScreenCnnPnt casts
// them back to that type, so a row must hold one of its enumerators.
const CnctKindRow kLineTypeTools[] = {
    {&TfrmChildDgm::actLineTypeShortest, TUML::CDrawCnctLine::lkShortest},
    {&TfrmChildDgm::actLineTypeSmart, TUML::CDrawCnctLine::lkSmart},
    {&TfrmChildDgm::actLineTypeBreak, TUML::CDrawCnctLine::lkBreak},
    {&TfrmChildDgm::actLineTypeAbout, TUML::CDrawCnctLine::lkAbout},
};

// The kind of the first checked tool of the rows; -1 for none.
template <std::size_t N>
int CheckedToolKind(const TfrmChildDgm& window, const CnctKindRow (&rows)[N]) {
  // Row order settles a tie. With actNewAssociation and actNewDependency both checked the answer
  // is 0, as the association's row comes first.
  for (const CnctKindRow& row : rows)
    if ((window.*row.action)->GetChecked()) return row.kind;
  // The result is an int because every byte value could be a kind, 0 included. Callers must test
  // for a negative number and not for zero.
  return -1;
}

// The colleague side of an end; std::invalid_argument for one that is no
// UML drawing object.
const TUML::CDrawColleague& EndColleague(TUML::CDrawObject* obj) {
  auto* uml = dynamic_cast<TUML::CDrawUMLBase*>(obj);
  // A null object ends here too, since dynamic_cast turns null into null.
  if (!uml) throw std::invalid_argument("CDrawUMLBaseへのポインタの取得に失敗しました");
  return *uml;
}

}  // namespace

// Each handler captures this window, so none may fire once the window is gone. Assigning an event
// drops whatever handler it had.
void TfrmChildDgm::BindDrawingGestures() {
  umsScreen->OnSelectedLocation = [this](System::TObject* sender, const TPoint* points, int count) {
    umsScreenSelectedLocation(sender, points, count);
  };
  umsScreen->OnCnnPnt = [this](System::TObject* sender, TUML::CDrawObject* start, const TUML::CDrawCnctInfo& ciStart,
                               TUML::CDrawObject* end, const TUML::CDrawCnctInfo& ciEnd) {
    umsScreenCnnPnt(sender, start, ciStart, end, ciEnd);
  };
  umsScreen->OnObjectResized = [this](System::TObject* sender, const TUML::CDrawObjectList& objlist,
                                      const TRect& rect, int resizePnt, const TPoint& point) {
    umsScreenObjectResized(sender, objlist, rect, resizePnt, point);
  };
  umsScreen->OnObjectChangeCnnPnt = [this](System::TObject* sender, const TUML::CDrawObjectList& objlist, int pntID,
                                           const TUML::CDrawCnctInfo& before, const TUML::CDrawCnctInfo& after) {
    umsScreenObjectChangeCnnPnt(sender, objlist, pntID, before, after);
  };
}

// Everything that can refuse the line is checked first: the two ends, the cross references, the
// two checked tools and the name. Until redo runs, nothing has been added to the diagram or to the
// undo list.
void TfrmChildDgm::umsScreenCnnPnt(System::TObject* Sender, TUML::CDrawObject* pStartObject,
                                   const TUML::CDrawCnctInfo& ciStart, TUML::CDrawObject* pEndObject,
                                   const TUML::CDrawCnctInfo& ciEnd) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenCnnPnt")
  const TUML::CDrawColleague& start = EndColleague(pStartObject);
  const TUML::CDrawColleague& end = EndColleague(pEndObject);
  // The question is put from both ends with the roles swapped, and a yes from either refuses the
  // line.
  if (_mediator.TestCrossReference(&start, &end, &end) || _mediator.TestCrossReference(&end, &start, &start))
    throw std::runtime_error("関連は再帰的な関係を持てません。");
  const int kind = CheckedToolKind(*this, kConnectorTools);
  if (kind < 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildDgm::umsScreenCnnPnt", "%s", "##### 未知の矢印 #####");
    throw std::runtime_error("未知の矢印の形状が指定されました");
  }
  const int lineKind = CheckedToolKind(*this, kLineTypeTools);
  if (lineKind < 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildDgm::umsScreenCnnPnt", "%s", "##### 未知の線種 #####");
    throw std::runtime_error("未知の線種が指定されました");
  }
  AnsiString name;
  if (!g_UmlApp->MakeUMLObjectName(_prjDataID, "CDrawCnctLine", name)) {
    Dialogs::ShowMessage("オブジェクトの名前の生成エラー");
    return;
  }
  // The name made above ties the pair together: redo adds the line under it and undo deletes by
  // it. Both must carry the same name, or undo would miss the line.
  auto redo = TUML::ChildFor<TUML::CAppCommandAddCnct>(_prjDataID, name);
  redo.m_StartCnctInfo = ciStart;
  redo.m_EndCnctInfo = ciEnd;
  redo.m_RerationshipKind = static_cast<std::uint8_t>(kind);
  redo.m_LineKind = static_cast<TUML::CDrawCnctLine::LineKindType>(lineKind);
  auto undo = TUML::ChildFor<TUML::CAppCommandDeleteUMLObj>(_prjDataID);
  undo.m_UMLObjList.push_back(name);
  // Recorded only once the line is there: a failed add, which takes its
  // line back, leaves no step and the diagram as it was.
  TUML::CUmlObject* diagram = g_UmlApp->ProjectData(_prjDataID);
  // Read before Execute, so that the failure branch can put back the state from before the
  // attempt. A diagram that is not found counts as unmodified.
  const bool wasModified = diagram && diagram->IsModified();
  if (!redo.Execute()) {
    Dialogs::ShowMessage("コマンド実行エラー");
    g_UmlApp->SetProjectDataModified(_prjDataID, wasModified);
    return;
  }
  g_UmlApp->UndoRedoList().AddCommand(undo, redo);
  g_UmlApp->SetProjectDataModified(_prjDataID, true);
  ZEL_HANDLER_GUARD_END()
}
