#pragma once
#include "drawing/shapes/DrawSyncBar.h"

namespace TUML {

// The horizontal synchronisation bar: a fixed height and a width of its own.
class CDrawSyncBarH : public CDrawSyncBar {
 public:
  CDrawSyncBarH();
  CDrawSyncBarH(const CDrawSyncBarH&) = default;
  CDrawSyncBarH& operator=(const CDrawSyncBarH&) = default;
  ~CDrawSyncBarH() override;
};

}  // namespace TUML
