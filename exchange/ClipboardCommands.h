#pragma once
// The main window's Edit commands carried out by the clipboard dispatch.
#include "exchange/CBCopyPaste.h"
#include "forms/main/FrameCommands.h"
#include "forms/main/FrmMain.h"

namespace TUML {

class CClipboardCommands : public IClipboardCommands {
 public:
  void Copy(TfrmMain* parent, bool cut) override { ::Copy(parent, cut); }
  void Paste(Controls::TWinControl* parent) override { ::Paste(parent); }
};

}  // namespace TUML
