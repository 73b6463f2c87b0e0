#pragma once

namespace TUML {

// How the rest of the system sets a figure's size (virtual units); found on
// a drawing object by a cross-cast.
class CDrawSetSizeIF {
 public:
  virtual ~CDrawSetSizeIF() = default;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
};

}  // namespace TUML
