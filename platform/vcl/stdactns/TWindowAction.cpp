#include "stdactns/TWindowAction.h"

#include "forms/TApplication.h"
#include "forms/TCustomForm.h"

namespace Stdactns {

Forms::TCustomForm* TWindowAction::Frame() {
  Forms::TCustomForm* main = Forms::Application ? Forms::Application->GetMainForm() : nullptr;
  return main && main->GetFormStyle() == Forms::fsMDIForm ? main : nullptr;
}

bool TWindowAction::Update() {
  if (TCustomAction::Update()) return true;
  const Forms::TCustomForm* frame = Frame();
  SetEnabled(frame && frame->GetMDIChildCount() > 0);
  return true;
}

bool TWindowAction::Execute() {
  // The program's own handler, when it has one, stands in for the target.
  const auto life = LifeToken();
  if (TCustomAction::Execute()) return true;
  if (life.expired() || !GetEnabled()) return false;
  Forms::TCustomForm* frame = Frame();
  if (!frame) return false;
  ExecuteTarget(frame);
  return true;
}

void TWindowCascade::ExecuteTarget(Forms::TCustomForm* Frame) { Frame->Cascade(); }

void TWindowTileHorizontal::ExecuteTarget(Forms::TCustomForm* Frame) {
  Frame->SetTileMode(Forms::tbHorizontal);
  Frame->Tile();
}

void TWindowTileVertical::ExecuteTarget(Forms::TCustomForm* Frame) {
  Frame->SetTileMode(Forms::tbVertical);
  Frame->Tile();
}

void TWindowMinimizeAll::ExecuteTarget(Forms::TCustomForm* Frame) {
  // From the back, so that the active one goes last.
  for (int i = Frame->GetMDIChildCount() - 1; i >= 0; --i)
    if (Forms::TCustomForm* child = Frame->GetMDIChildren(i)) child->SetWindowState(Forms::wsMinimized);
}

void TWindowArrange::ExecuteTarget(Forms::TCustomForm* Frame) { Frame->ArrangeIcons(); }

}  // namespace Stdactns
