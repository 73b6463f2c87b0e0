// The automatic layout of the class boxes (all, or the selected) by the
// lines between them, run until it settles and recorded as one alignment.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/core/IMainWindowServices.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "layout/CLayoutStep.h"
#include "layout/CNode.h"
#include "layout/CSetupInfo.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// The layout works in pixels at zoom 100.
constexpr double kUnitsPerPixel = 100.0;
constexpr int kStepLimit = 400;
// A step that moves no box by more than this (pixels) ends the run.
constexpr double kSettled = 0.5;
constexpr int kThreadedFrom = 200;

// Generalization and realization put the general class (the line's end)
// above the special one (its start).
std::int8_t EdgeKind(const TUML::CDrawCnctLine& line) {
  return line.RerationshipKind() == 3 || line.RerationshipKind() == 6 ? 4 : 0;
}

// The IDs of the objects at the first and last end of a line.
bool LineEnds(const TUML::CDrawCnctLine& line, AnsiString& start, AnsiString& end) {
  if (line.CountPntID() < 2) return false;
  TUML::CDrawCnctInfo info;
  // The last end is the one without a next.
  const int first = line.FirstPntID();
  int last = first;
  for (int next = line.NextPntID(last); next != last; next = line.NextPntID(last)) last = next;
  if (!line.CnctPnt(first, &info)) return false;
  start = info.ObjID();
  if (!line.CnctPnt(last, &info)) return false;
  end = info.ObjID();
  return true;
}

}  // namespace

void TfrmChildDgm::actArrangerExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actArrangerExecute")
  ArrangeBoxes(false);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actArrangerSelectedExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actArrangerSelectedExecute")
  ArrangeBoxes(true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::ArrangeBoxes(bool selectedOnly) {
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  std::vector<TUML::CDrawObject*> boxes;
  std::vector<zel::al::CNode> list;
  std::map<AnsiString, std::int32_t> index;
  for (int i = 0; i < umsScreen->GetDrawObjectCount(); ++i) {
    TUML::CDrawObject* object = umsScreen->GetDrawObject(i);
    if (!dynamic_cast<TUML::CDrawClass*>(object) || (selectedOnly && !object->selected_)) continue;
    zel::al::CNode node;
    node.left = object->Left() / kUnitsPerPixel;
    node.top = object->Top() / kUnitsPerPixel;
    node.right = (object->Left() + object->Width()) / kUnitsPerPixel;
    node.bottom = (object->Top() + object->Height()) / kUnitsPerPixel;
    index[object->ID()] = static_cast<std::int32_t>(list.size());
    list.push_back(node);
    boxes.push_back(object);
  }
  if (boxes.size() < 2) return;
  for (int i = 0; i < umsScreen->GetDrawObjectCount(); ++i) {
    const auto* line = dynamic_cast<const TUML::CDrawCnctLine*>(umsScreen->GetDrawObject(i));
    AnsiString start, end;
    if (!line || !LineEnds(*line, start, end) || start == end || !index.count(start) || !index.count(end)) continue;
    zel::al::CNode edge;
    edge.nodeType = zel::al::kEdgeEntry;
    edge.from = index[start];
    edge.to = index[end];
    edge.edgeKind = EdgeKind(*line);
    list.push_back(edge);
  }
  zel::al::CSetupInfo setup;
  setup.naturalLength = 120.0;
  setup.repulsion = 4000.0;
  setup.stepFactor = 0.5;
  zel::al::CLayoutStep step(boxes.size() >= kThreadedFrom ? 4 : 1);
  for (int n = 0; n < kStepLimit; ++n) {
    const std::vector<zel::al::CNode> before = list;
    step.Execute(&list, setup);
    double moved = 0.0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      moved = std::max({moved, std::fabs(list[i].left - before[i].left), std::fabs(list[i].top - before[i].top)});
    if (moved < kSettled) break;
  }
  // Nothing is put left of or above the diagram's origin.
  double left = 0.0, top = 0.0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    left = std::min(left, list[i].left);
    top = std::min(top, list[i].top);
  }
  std::vector<TPoint> positions;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    positions.emplace_back(static_cast<int>(std::lround((list[i].left - left) * kUnitsPerPixel)),
                           static_cast<int>(std::lround((list[i].top - top) * kUnitsPerPixel)));
  MoveObjectsTo(boxes, positions);
}
