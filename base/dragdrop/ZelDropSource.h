#pragma once
#include <cstdint>

#include "base/dragdrop/DropTypes.h"
#include "base/dragdrop/ZelDnDGetEvent.h"

class QWidget;

// Drags started by the program.
class CZelDropSource {
 public:
  CZelDropSource() = delete;

  // Runs a whole drag from the window, modally: its data (a CZelDataObject
  // of the formats) comes through the request when a target asks for it.
  // allowedEffects are DROPEFFECT bits. The effect of the drop, or -1 when
  // the drag was cancelled (Esc), refused or could not start.
  static int DoDragDrop(QWidget* window, TDataRequestMessage request, const CZelDropFormats& formats,
                        int allowedEffects);
};
