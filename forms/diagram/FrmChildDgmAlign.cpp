// Aligning, centring and distributing the selected objects, each one undo
// step of position moves.
#include <algorithm>
#include <cstdint>

#include "Dialogs.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

const char* const kNoMovable = "移動できるオブジェクトが含まれていません";

// The test is strict, so more = 1 enables the action from two selected objects on and more = 2
// from three on. A sender that is not an action is left alone.
void EnableBySelection(TZelUmlScreen* screen, System::TObject* sender, int more) {
  if (auto* action = dynamic_cast<Actnlist::TAction*>(sender)) action->SetEnabled(screen->GetSelectedCount() > more);
}

}  // namespace

void TfrmChildDgm::OnUpdateMultiSelect(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnUpdateMultiSelect")
  EnableBySelection(umsScreen, Sender, 1);
  ZEL_HANDLER_GUARD_END()
}

// The count includes selected objects that cannot be moved, so an enabled action may still be
// refused by MovableSelection when it runs.
void TfrmChildDgm::OnUpdateMultiSelect3(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnUpdateMultiSelect3")
  EnableBySelection(umsScreen, Sender, 2);
  ZEL_HANDLER_GUARD_END()
}

// Appends to movable without clearing it, so callers pass an empty vector. Each false return has
// already shown its message, and the caller just leaves.
bool TfrmChildDgm::MovableSelection(std::vector<TUML::CDrawObject*>& movable, std::size_t atLeast,
                                    const char* tooFew) {
  std::deque<AnsiString> ids;
  if (!g_UmlApp->SelectedUMLObjectList(_prjDataID, &ids)) {
    Dialogs::ShowMessage("選択中のオブジェクトの一覧の取得に失敗");
    return false;
  }
  for (const AnsiString& id : ids) {
    // The IDs come from the application, the objects from the screen. An ID that leads to no
    // object is skipped, as is one whose object refuses to move.
    TUML::CDrawObject* object = umsScreen->GetDrawObject(umsScreen->GetDrawObjectZOrder(umsScreen->FindDrawObject(id)));
    if (object && object->CanMove()) movable.push_back(object);
  }
  if (movable.size() >= atLeast) return true;
  Dialogs::ShowMessage(tooFew);
  return false;
}

// The command puts containers before what they hold, in both directions:
// a container moved carries its contents, which then go to their own
// places.
void TfrmChildDgm::MoveObjectsTo(const std::vector<TUML::CDrawObject*>& objects,
                                 const std::vector<TPoint>& positions) {
  // The two vectors run in parallel: positions[i] belongs to objects[i], so positions must be at
  // least as long as objects.
  const TUML::CPrjDataID& id = _prjDataID;
  TUML::CAppCommandListMoveUMLObj forward(id.GetProjectName(), id.GetDataType(), id.GetDataName());
  TUML::CAppCommandListMoveUMLObj inverse(id.GetProjectName(), id.GetDataType(), id.GetDataName());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The undo position is read from the object itself, so both lists must be complete before
    // ExecuteRecorded runs the forward one.
    inverse.AppendSetUMLObjPos(id, objects[i]->ID(), TPoint(objects[i]->Left(), objects[i]->Top()));
    forward.AppendSetUMLObjPos(id, objects[i]->ID(), positions[i]);
  }
  ExecuteRecorded(inverse, forward);
}

// One handler serves four actions and tells them apart by the sender. Any other sender ends it
// before a message can appear or anything moves.
void TfrmChildDgm::actMovePositionTopExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMovePositionTopExecute")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  const bool left = action == actMovePositionLeft, right = action == actMovePositionRight;
  const bool top = action == actMovePositionTop, bottom = action == actMovePositionBottom;
  if (!action || !(left || right || top || bottom)) return;
  std::vector<TUML::CDrawObject*> movable;
  if (!MovableSelection(movable, 1, kNoMovable)) return;
  // Right and bottom edges are taken as start plus size, one past the last pixel. The placement
  // below subtracts the size from the same value, so the two must change together.
  const auto edge = [&](const TUML::CDrawObject* o) {
    return left ? o->Left() : right ? o->Left() + o->Width() : top ? o->Top() : o->Top() + o->Height();
  };
  // front() is valid because MovableSelection was asked for at least one object.
  int reference = edge(movable.front());
  for (const TUML::CDrawObject* object : movable)
    reference = (left || top) ? std::min(reference, edge(object)) : std::max(reference, edge(object));
  std::vector<TPoint> positions;
  // Only the coordinate of the chosen edge changes. Aligning right with boxes at 10 (width 50) and
  // 30 (width 20) gives reference 60, so they go to 10 and 40.
  for (const TUML::CDrawObject* object : movable) {
    TPoint p(object->Left(), object->Top());
    if (left) p.x = reference;
    if (right) p.x = reference - object->Width();
    if (top) p.y = reference;
    if (bottom) p.y = reference - object->Height();
    positions.push_back(p);
  }
  MoveObjectsTo(movable, positions);
  ZEL_HANDLER_GUARD_END()
}

// The VCenter action lines the objects up on a vertical axis and so changes x; HCenter changes y.
// The axis is the middle of the rectangle enclosing all movable objects.
void TfrmChildDgm::actMovePositionHCenterExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMovePositionHCenterExecute")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  const bool vertical = action == actMovePositionVCenter;
  if (!action || !(vertical || action == actMovePositionHCenter)) return;
  std::vector<TUML::CDrawObject*> movable;
  if (!MovableSelection(movable, 1, kNoMovable)) return;
  TRect box = movable.front()->Rect();
  for (const TUML::CDrawObject* object : movable) {
    const TRect r = object->Rect();
    box.Left = std::min(box.Left, r.Left);
    box.Top = std::min(box.Top, r.Top);
    box.Right = std::max(box.Right, r.Right);
    box.Bottom = std::max(box.Bottom, r.Bottom);
  }
  // The rectangles' right and bottom are inside them.
  const auto span = [](int from, int to) { return to > from ? to - from + 1 : from - to + 1; };
  std::vector<TPoint> positions;
  for (const TUML::CDrawObject* object : movable) {
    // With a box from 10 to 109 the span is 100 and the centre 60, so an object 40 wide goes to x
    // = 40.
    TPoint p(object->Left(), object->Top());
    if (vertical)
      p.x = box.Left + span(box.Left, box.Right) / 2 - object->Width() / 2;
    else
      p.y = box.Top + span(box.Top, box.Bottom) / 2 - object->Height() / 2;
    positions.push_back(p);
  }
  MoveObjectsTo(movable, positions);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actMovePositionDivHExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actMovePositionDivHExecute")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  const bool horizontal = action == actMovePositionDivH;
  if (!action || !(horizontal || action == actMovePositionDivV)) return;
  std::vector<TUML::CDrawObject*> objects;
  // Three is the minimum because the two outer objects stay put and at least one must lie between
  // them.
  if (!MovableSelection(objects, 3, "移動可能なオブジェクトを少なくとも３つは選択して下さい")) return;
  const auto start = [horizontal](const TUML::CDrawObject* o) { return horizontal ? o->Left() : o->Top(); };
  const auto extent = [horizontal](const TUML::CDrawObject* o) { return horizontal ? o->Width() : o->Height(); };
  const auto before = [&](const TUML::CDrawObject* a, const TUML::CDrawObject* b) { return start(a) < start(b); };
  // Equal tops keep the screen's order; the order of equal lefts is left open.
  if (horizontal)
    std::sort(objects.begin(), objects.end(), before);
  else
    std::stable_sort(objects.begin(), objects.end(), before);
  // The last pixel the first object covers, hence the minus one.
  const int firstEnd = start(objects.front()) + extent(objects.front()) - 1;
  const int lastStart = start(objects.back());
  // The outer objects are neither moved nor recorded; they only bound the space to share.
  const std::vector<TUML::CDrawObject*> middle(objects.begin() + 1, objects.end() - 1);
  std::int64_t widths = 0;
  for (const TUML::CDrawObject* object : middle) widths += extent(object);
  // In 64 bits: far-apart objects must not wrap the difference.
  const std::int64_t free = static_cast<std::int64_t>(lastStart) - firstEnd - widths;
  // Exactly zero is accepted and gives a gap of 0; only a negative rest is refused, before
  // anything has moved.
  if (free < 0) {
    Dialogs::ShowMessage(
        "選択したオブジェクトを等間隔に並べるスペースがありません。\n幅または高さに余裕を持たせてから再実行してください。");
    return;
  }
  // The remainder widens the last gap.
  const int gap = static_cast<int>(free / static_cast<std::int64_t>(middle.size() + 1));
  // With firstEnd 49, lastStart 201 and middle widths 30 and 40, free is 82 and the gap 27. The
  // objects start at 76 and 133, and the last one ends 28 before 201.
  int p = firstEnd;
  std::vector<TPoint> positions;
  for (const TUML::CDrawObject* object : middle) {
    p += gap;
    positions.push_back(horizontal ? TPoint(p, object->Top()) : TPoint(object->Left(), p));
    p += extent(object);
  }
  MoveObjectsTo(middle, positions);
  ZEL_HANDLER_GUARD_END()
}
