#pragma once
// A figure whose saved list cannot be made.
#include "drawing/shapes/DrawStart.h"
#include "ui/property/ZelPropertyDataList.h"

namespace apptest {

class CUnsavable : public TUML::CDrawStart {
 public:
  bool OnSaveInstance(TZelPropertyDataList*) override { return false; }
};

}  // namespace apptest
