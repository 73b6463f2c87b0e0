#include "ui/docking/ZelSplitter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Dialogs.h"
#include "base/log/ZelGuard.h"

namespace {

bool HasVisibleChild(const TWinControl* control) {
  for (int i = 0; i < control->GetControlCount(); ++i)
    if (control->GetControls(i)->GetVisible()) return true;
  return false;
}

}  // namespace

TZelSplitter::TZelSplitter(TComponent* AOwner) : TPanel(AOwner) {
  SetCaption("");
  SetWidth(8);
  SetAlign(alLeft);
}

void TZelSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (m_bDragging) DoAbort();
    m_bDragging = true;
    m_downPoint = TPoint(X, Y);
  }
  TPanel::MouseDown(Button, Shift, X, Y);
}

void TZelSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("TZelSplitter::MouseMove")
    // Each move lays the parent out once, after the target's size and edge
    // are both set. The alignment resumes however the step ends, for each
    // control that is still there after the step's message box.
    struct TSuspended {
      TWinControl* control;
      std::weak_ptr<const void> life;
    };
    std::vector<TSuspended> suspended;
    for (TWinControl* control : {GetParent(), static_cast<TWinControl*>(this), m_Associate}) {
      if (!control) continue;
      control->DisableAlign();
      suspended.push_back({control, control->LifeToken()});
    }
    const auto resume = [&] {
      for (auto it = suspended.rbegin(); it != suspended.rend(); ++it)
        if (!it->life.expired()) it->control->EnableAlign();
    };
    const auto life = LifeToken();
    try {
      if (m_bDragging) MoveSplitter(X, Y);
    } catch (...) {
      resume();
      throw;
    }
    resume();
    if (!life.expired()) TPanel::MouseMove(Shift, X, Y);
  ZEL_HANDLER_GUARD_END()
}

void TZelSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && m_bDragging) m_bDragging = false;
  TPanel::MouseUp(Button, Shift, X, Y);
}

void TZelSplitter::MoveSplitter(int X, int Y) {
  if (!GetParent()) return;
  if (!m_Associate) {
    // Every further move would ask again and the user could not let go.
    DoAbort();
    ShowMessage("TZelSplitter : 処理対象が未設定です");
    return;
  }
  if (!HasVisibleChild(m_Associate)) return;
  switch (GetAlign()) {
    case alLeft:
    case alRight:
      MoveSplitterHorizon(m_Associate, X, Y);
      break;
    case alTop:
    case alBottom:
      MoveSplitterVertical(m_Associate, X, Y);
      break;
    default:
      DoAbort();
      ShowMessage("TZelSplitter : Alignmentが未設定です");
      break;
  }
}

void TZelSplitter::MoveSplitterHorizon(TWinControl* target, int X, int Y) {
  ZEL_GUARD_BEGIN("TZelSplitter::MoveSplitterHorizon")
    const int width = StepSize(target, X - m_downPoint.x, false);
    if (width >= 0) ApplySize(target, width, false);
  ZEL_RETHROW_GUARD_END()
}

void TZelSplitter::MoveSplitterVertical(TWinControl* target, int X, int Y) {
  ZEL_GUARD_BEGIN("TZelSplitter::MoveSplitterVertical")
    const int height = StepSize(target, Y - m_downPoint.y, true);
    if (height >= 0) ApplySize(target, height, true);
  ZEL_RETHROW_GUARD_END()
}

int TZelSplitter::StepSize(TWinControl* target, int moved, bool vertical) {
  // Right and bottom splitters have the target beyond them: moving away
  // from it makes it grow.
  const bool far = GetAlign() == (vertical ? alBottom : alRight);
  int d = far ? -moved : moved;
  // The height step takes its direction before the turn, the width step after.
  const bool grows = vertical ? moved > 0 : d > 0;
  int size = (vertical ? target->GetHeight() : target->GetWidth()) + d;
  if (size < m_Min) {
    d -= m_Min - size;
    if (grows && d < 0) d = 0;
    if (!grows && d > 0) d = 0;
    size = m_Min;
  }
  if (d <= 0) return size;
  const TRect free = GetParentFreeClientRect(GetParent());
  const int position = vertical ? GetTop() : GetLeft();
  const int extent = vertical ? GetHeight() : GetWidth();
  const int shortfall = far ? (vertical ? free.Top : free.Left) - (position - d)
                            : position + d + extent - (vertical ? free.Bottom : free.Right);
  if (shortfall <= 0) return size;
  size -= shortfall;
  d -= shortfall;
  if (d >= 0) return size;
  // Past the free area: the width step stops, the height step keeps the
  // height it has come to.
  return vertical ? size - d : -1;
}

void TZelSplitter::ApplySize(TWinControl* target, int size, bool vertical) {
  const int change = size - (vertical ? target->GetHeight() : target->GetWidth());
  auto* panel = dynamic_cast<TPanel*>(target);
  const bool autoSize = panel && panel->GetAutoSize();
  if (panel) panel->SetAutoSize(false);
  if (vertical) {
    target->SetHeight(size);
    // The far edge stays where it was.
    if (GetAlign() == alBottom) target->SetTop(target->GetTop() - change);
  } else {
    target->SetWidth(size);
    if (GetAlign() == alRight) target->SetLeft(target->GetLeft() - change);
  }
  if (panel) panel->SetAutoSize(autoSize);
}

TRect TZelSplitter::GetParentFreeClientRect(TWinControl* parent) {
  TRect r = parent->GetClientRect();
  for (int i = 0; i < parent->GetControlCount(); ++i) {
    const TControl* child = parent->GetControls(i);
    if (!child->GetVisible()) continue;
    const TRect b = child->GetBoundsRect();
    switch (child->GetAlign()) {
      case alLeft: r.Left = std::max(r.Left, b.Right); break;
      case alRight: r.Right = std::min(r.Right, b.Left); break;
      case alTop: r.Top = std::max(r.Top, b.Bottom); break;
      case alBottom: r.Bottom = std::min(r.Bottom, b.Top); break;
      default: break;
    }
  }
  if (r.Right < r.Left) r.Left = r.Right;
  if (r.Bottom < r.Top) r.Top = r.Bottom;
  return r;
}
