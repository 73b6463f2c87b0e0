#pragma once
#include "app/core/ScreenUpdaterCollection.h"

namespace TUML {

// The application object's collection: at shut-down it also closes the
// document windows.
class ScreenUpdaterCollectionEx : public ScreenUpdaterCollection {
 public:
  // Tells every updater, then closes the main window's MDI children from the
  // last to the first. *canClose ends true only when no child is left, so a
  // window that refuses (a cancelled save) keeps the program open.
  void OnCloseQuery(bool* canClose) override;
};

}  // namespace TUML
