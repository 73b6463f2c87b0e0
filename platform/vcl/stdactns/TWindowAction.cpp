/*
 * Enables and runs the Window menu's commands on the main form when that is an MDI frame. Update
 * and Execute both let TCustomAction go first and act themselves only when it returns false. The
 * frame is looked up at each call, so no pointer to it is kept.
 */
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
  // The handler may have deleted this action, so the token is tested before GetEnabled touches the
  // object.
  if (life.expired() || !GetEnabled()) return false;
  Forms::TCustomForm* frame = Frame();
  if (!frame) return false;
  ExecuteTarget(frame);
  return true;
}

void TWindowAction::ExecuteTarget(Forms::TCustomForm* frame) const {
  switch (m_Command) {
    case wcCascade: frame->Cascade(); break;
    case wcTileHorizontal:
    case wcTileVertical:
      // The direction is set first because Tile takes none.
      frame->SetTileMode(m_Command == wcTileHorizontal ? Forms::tbHorizontal : Forms::tbVertical);
      frame->Tile();
      break;
    case wcMinimizeAll:
      // From the back, so that the active one goes last.
      for (int i = frame->GetMDIChildCount() - 1; i >= 0; --i)
        if (Forms::TCustomForm* child = frame->GetMDIChildren(i)) child->SetWindowState(Forms::wsMinimized);
      break;
    case wcArrange: frame->ArrangeIcons(); break;
  }
}

}  // namespace Stdactns
