#pragma once
#include <cstdint>
#include <functional>

#include "classes/Types.h"

class QMimeData;
struct CZelDropData;

// What happened to a drag over a drop target's window.
enum TDropEventCode : std::uint32_t { deEnter = 0, deOver = 1, deLeave = 2, deDrop = 3 };

// The event block that a drop target hands its owner with every drag
// event; the pointers in it are valid only while the owner handles it.
struct _IDROPTARGET_NOTIFY {
  // The cursor in screen coordinates; null for leave.
  const TPoint* pt = nullptr;
  // The DROPEFFECT bits that the owner accepts; written by its handler, and
  // kept from one event to the next.
  std::uint32_t dwEffect = 0;
  // The MK_ bits of the buttons and keys held; 0 for leave.
  std::uint32_t grfKeyState = 0;
  // The clipboard format chosen from the drag at enter and drop; 0 when
  // none, and always 0 for over and leave.
  std::uint32_t cfFormat = 0;
  // The data in that format; null when none was chosen.
  const CZelDropData* hData = nullptr;
  // The drag's data; null for over and leave.
  const QMimeData* pDataObj = nullptr;
};

// The drop-target message: the one synchronous notification of every drag
// event, the event code and the block. The program passes both to its
// CZelDnDDropEvent.
using TDropTargetMessage = std::function<void(std::uint32_t eventCode, _IDROPTARGET_NOTIFY* notify)>;
