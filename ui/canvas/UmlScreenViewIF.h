#pragma once
#include "classes/Types.h"

namespace TUML {

// What the screen model needs of the zoomable view that shows it: the
// zoom, the scroll position, the size of the picture on screen, scrolling
// and repainting. The diagram screen control implements it.
class CUmlScreenViewIF {
 public:
  virtual ~CUmlScreenViewIF() = default;

  // Percent, at least 1.
  virtual int GetZoom() const = 0;
  // The virtual point shown at the top-left corner of the image control.
  virtual TPoint GetViewPoint() const = 0;
  // The image control's width and height in pixels.
  virtual TSize GetImageSize() const = 0;
  // Scrolls so the point shows at the top-left corner, kept within range.
  virtual void SetViewRectLeftTop(TPoint point) = 0;
  // Repaints a rectangle in virtual units, or the whole view for null.
  virtual void DoDrawImage(TRect* rect) = 0;
  // False while the view drops repaints (its redraw is locked).
  virtual bool Redraws() const { return true; }
};

}  // namespace TUML
