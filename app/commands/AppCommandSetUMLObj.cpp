/*
 * Changes one drawing object per command: its position, size, line ends, middle points, parent or
 * class name. Each Execute hands two lambdas to ExecuteObjectCommand, one calling the application
 * object with the diagram's ID and one formatting the command's values for the failure line. That
 * function supplies the redraw bracket, the position step and the report, so the commands hold
 * only their data and the one call. The rectangle command differs: its operation runs two other
 * commands of this file in turn.
 */
#include "app/commands/AppCommandSetUMLObj.h"

#include <algorithm>
#include <cstdlib>

#include "SysUtils.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandLog.h"
#include "app/commands/ObjectCommandRun.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

// Returns a heap copy that the caller must delete or hand on; the other Clone methods here work
// the same way.
CAppCommandSetUMLObjPos* CAppCommandSetUMLObjPos::Clone() const { return new CAppCommandSetUMLObjPos(*this); }

// True needs both the position step and the operation to succeed. If the move to (30,40) fails,
// the failure line ends in "(x,y)=(30,40)".
bool CAppCommandSetUMLObjPos::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjPos::Execute", "UMLオブジェクトの位置の設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectPosition(id, m_sUMLObj, m_ptPos.x, m_ptPos.y); },
      [this] { return Format("(x,y)=(%d,%d)", m_ptPos.x, m_ptPos.y); });
}

CAppCommandSetUMLObjSize* CAppCommandSetUMLObjSize::Clone() const { return new CAppCommandSetUMLObjSize(*this); }

// Width and height go over as they stand; turning corners into a size is left to
// CAppCommandSetUMLObjRect.
bool CAppCommandSetUMLObjSize::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjSize::Execute", "UMLオブジェクトのサイズの設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectSize(id, m_sUMLObj, m_iWidth, m_iHeight); },
      [this] { return Format("(w,h)=(%d,%d)", m_iWidth, m_iHeight); });
}

CAppCommandResizeUMLObj* CAppCommandResizeUMLObj::Clone() const { return new CAppCommandResizeUMLObj(*this); }

// No geometry is worked out here: the handle number and the target point go to the application
// object together.
bool CAppCommandResizeUMLObj::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandResizeUMLObj::Execute", "UMLオブジェクトのリサイズに失敗",
      [this](const CPrjDataID& id) { return App().ResizeUMLObject(id, m_sUMLObj, m_iResizePnt, m_ptPos); },
      [this] { return Format("iResizePnt=%d, (x,y)=(%d,%d)", m_iResizePnt, m_ptPos.x, m_ptPos.y); });
}

CAppCommandSetUMLObjRect* CAppCommandSetUMLObjRect::Clone() const { return new CAppCommandSetUMLObjRect(*this); }

// Each child opens its own redraw bracket inside this one, so with the window already open the
// screen stays locked across both steps. A failing child shows its own message, and this command's
// message follows it.
bool CAppCommandSetUMLObjRect::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjRect::Execute", "UMLオブジェクトのサイズの設定に失敗",
      [this](const CPrjDataID& id) {
        // Children of our diagram and object; their window and view flags keep
        // the defaults. A rectangle drawn right to left or bottom to top lands
        // where it was drawn.
        auto pos = ChildFor<CAppCommandSetUMLObjPos>(id, m_sUMLObj);
        // The smaller coordinate of each pair is the left-top corner: Left=50, Right=10, Top=20,
        // Bottom=60 gives (10,20).
        pos.m_ptPos = TPoint(std::min(m_rcRect.Left, m_rcRect.Right), std::min(m_rcRect.Top, m_rcRect.Bottom));
        // Stopping here keeps the old size when the move failed. The child has logged its values
        // already; this line records which step of the rectangle failed.
        if (!pos.Execute()) {
          zel::PutLogEntry(kAppCommandUnit, __LINE__, "CAppCommandSetUMLObjRect::Execute", "位置の設定に失敗");
          return false;
        }
        auto size = ChildFor<CAppCommandSetUMLObjSize>(id, m_sUMLObj);
        // Both edges belong to the rectangle, hence the + 1: Left=50 and Right=10 give a width of
        // 41, and equal edges give 1, not 0.
        size.m_iWidth = std::abs(m_rcRect.Right - m_rcRect.Left) + 1;
        size.m_iHeight = std::abs(m_rcRect.Bottom - m_rcRect.Top) + 1;
        // The move is already done at this point; a failing size step does not take it back.
        return size.Execute();
      },
      [this] {
        return Format("(x1,y1)-(x2,y2)=(%d,%d)-(%d,%d)", m_rcRect.Left, m_rcRect.Top, m_rcRect.Right, m_rcRect.Bottom);
      });
}

CAppCommandSetUMLObjLinePos* CAppCommandSetUMLObjLinePos::Clone() const {
  return new CAppCommandSetUMLObjLinePos(*this);
}

// The ends keep their order, unlike the corners of a rectangle: a line from (50,60) to (10,20) is
// passed on as start and end in just that way.
bool CAppCommandSetUMLObjLinePos::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjLinePos::Execute", "UMLオブジェクト(直線)の位置の設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectLinePosition(id, m_sUMLObj, m_ptStart, m_ptEnd); },
      [this] { return Format("(x1,y1)-(x2,y2)=(%d,%d)-(%d,%d)", m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y); });
}

CAppCommandSetUMLObjSetMiddlePnt* CAppCommandSetUMLObjSetMiddlePnt::Clone() const {
  return new CAppCommandSetUMLObjSetMiddlePnt(*this);
}

// m_iIdx starts at -1, so the builder has to set it along with the point; both appear in the
// failure line.
bool CAppCommandSetUMLObjSetMiddlePnt::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjSetMiddlePnt::Execute", "UMLオブジェクト(コネクタ)の中間点の位置設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectSetMiddlePoint(id, m_sUMLObj, m_iIdx, m_ptPos); },
      [this] { return Format("idx=%d, (x,y)=(%d,%d)", m_iIdx, m_ptPos.x, m_ptPos.y); });
}

CAppCommandSetUMLObjInsertMiddlePnt* CAppCommandSetUMLObjInsertMiddlePnt::Clone() const {
  return new CAppCommandSetUMLObjInsertMiddlePnt(*this);
}

// Takes the same fields as the set command but calls the insert operation. How the index relates
// to the existing points is decided by the application object.
bool CAppCommandSetUMLObjInsertMiddlePnt::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjInsertMiddlePnt::Execute", "UMLオブジェクト(コネクタ)の中間点の追加に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectInsertMiddlePoint(id, m_sUMLObj, m_iIdx, m_ptPos); },
      [this] { return Format("idx=%d, (x,y)=(%d,%d)", m_iIdx, m_ptPos.x, m_ptPos.y); });
}

CAppCommandSetUMLObjDeleteMiddlePnt* CAppCommandSetUMLObjDeleteMiddlePnt::Clone() const {
  return new CAppCommandSetUMLObjDeleteMiddlePnt(*this);
}

// Keeps no copy of the point it removes, so whoever wants to put it back must save its position
// beforehand.
bool CAppCommandSetUMLObjDeleteMiddlePnt::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjDeleteMiddlePnt::Execute", "UMLオブジェクト(コネクタ)の中間点の削除に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectDeleteMiddlePoint(id, m_sUMLObj, m_iIdx); },
      [this] { return Format("idx=%d", m_iIdx); });
}

CAppCommandSetUMLObjHierarchyParent* CAppCommandSetUMLObjHierarchyParent::Clone() const {
  return new CAppCommandSetUMLObjHierarchyParent(*this);
}

// An empty m_sParent takes the same path as a name; on failure the line then ends in "Parent="
// with nothing after it.
bool CAppCommandSetUMLObjHierarchyParent::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjHierarchyParent::Execute", "UMLオブジェクトの親オブジェクトの設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectHierarchyParent(id, m_sUMLObj, m_sParent); },
      [this] { return Format("Parent=%s", m_sParent); });
}

CAppCommandSetUMLObjClassName* CAppCommandSetUMLObjClassName::Clone() const {
  return new CAppCommandSetUMLObjClassName(*this);
}

// Both names go over in one call. A builder that fills only one still sends the other, as an empty
// string.
bool CAppCommandSetUMLObjClassName::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandSetUMLObjClassName::Execute", "UMLオブジェクトのクラス名とパッケージ名を設定に失敗",
      [this](const CPrjDataID& id) { return App().SetUMLObjectClassName(id, m_sUMLObj, m_sClassName, m_sPackageName); },
      [this] { return Format("ClassName=%s, PackageName=%s", m_sClassName, m_sPackageName); });
}

}  // namespace TUML
