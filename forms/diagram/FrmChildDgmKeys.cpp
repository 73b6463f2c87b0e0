// The keys of the screen (Delete, Enter, Escape) and changed models handed
// on to the figures that show them.
#include "Controls.h"
#include "controls/CaptureControl.h"
#include "base/log/ZelGuard.h"
#include "drawing/ChangeModelIF.h"
#include "forms/diagram/FrmChildDgm.h"
#include "ui/canvas/ZelUmlScreen.h"

void TfrmChildDgm::umsScreenKeyDown(System::TObject* Sender, Word& Key, Classes::TShiftState Shift) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenKeyDown")
  const bool selecting = umsScreen->GetRunMode() == TZelUmlScreen::rmNormal && !Controls::GetCaptureControl();
  switch (Key) {
    case VK_DELETE:
      actDelete->Update();
      if (actDelete->GetEnabled()) actDelete->Execute();
      break;
    case VK_RETURN:
      if (selecting) umsScreenDblClick(Sender);
      break;
    case VK_ESCAPE:
      if (selecting) umsScreen->SetSelected(nullptr);
      break;
    default:
      break;
  }
  ZEL_HANDLER_GUARD_END()
}

// Asked for the count before every step: an object may change the screen.
void TfrmChildDgm::OnChangeModel(const TUML::CPrjDataID& dictionary, const AnsiString& modelName, bool deleted) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnChangeModel")
  for (int i = 0; i < umsScreen->GetDrawObjectCount(); ++i)
    if (auto* shows = dynamic_cast<TUML::CChangeModelIF*>(umsScreen->GetDrawObject(i)))
      shows->OnChangeModel(&dictionary, modelName, deleted);
  ZEL_HANDLER_GUARD_END()
}
