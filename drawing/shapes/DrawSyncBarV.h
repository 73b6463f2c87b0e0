#pragma once
#include "drawing/shapes/DrawSyncBar.h"

namespace TUML {

// The vertical synchronisation bar: a fixed width and a height of its own.
class CDrawSyncBarV : public CDrawSyncBar {
 public:
  CDrawSyncBarV();
  CDrawSyncBarV(const CDrawSyncBarV&) = default;
  CDrawSyncBarV& operator=(const CDrawSyncBarV&) = default;
  ~CDrawSyncBarV() override;
};

}  // namespace TUML
