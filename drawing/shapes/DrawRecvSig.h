#pragma once
#include "drawing/shapes/DrawSignal.h"

namespace TUML {

// The received signal: a box with a notch in its right side.
class CDrawRecvSig : public CDrawSignal {
 public:
  CDrawRecvSig();
  CDrawRecvSig(const CDrawRecvSig&) = default;
  CDrawRecvSig& operator=(const CDrawRecvSig&) = default;
  ~CDrawRecvSig() override;
};

}  // namespace TUML
