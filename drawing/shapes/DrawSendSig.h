#pragma once
#include "drawing/shapes/DrawSignal.h"

namespace TUML {

// The sent signal: a box pointing right.
class CDrawSendSig : public CDrawSignal {
 public:
  CDrawSendSig();
  CDrawSendSig(const CDrawSendSig&) = default;
  CDrawSendSig& operator=(const CDrawSendSig&) = default;
  ~CDrawSendSig() override;
};

}  // namespace TUML
