#pragma once
#include "graphics/TIcon.h"

namespace Graphics {

// A PNG picture. It keeps its pixels with their transparency as an icon
// does, and its size is its picture's; only PNG data is read and written.
class TPngImage : public TIcon {
 public:
  // EInvalidGraphic for a stream that holds no PNG picture.
  void LoadFromStream(Classes::TStream* Stream) override;
  void SaveToStream(Classes::TStream* Stream) override;
};

}  // namespace Graphics

using Graphics::TPngImage;
