#pragma once
#include "drawing/shapes/DrawStart.h"
#include "ui/property/ZelPropertyDataList.h"

namespace apptest {

// A figure whose saved list cannot be made.
class CUnsavable : public TUML::CDrawStart {
 public:
  bool OnSaveInstance(TZelPropertyDataList*) override { return false; }
};

}  // namespace apptest
