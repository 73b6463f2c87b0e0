#pragma once
#include "classes/Types.h"
#include "graphics/TMapping.h"

namespace Graphics {

class TCanvas;
class TRegion;

// One paint on a canvas, as Windows brackets it with BeginPaint and
// EndPaint. Meanwhile the device keeps one painter open for every drawing
// call; at the end the mapping is put back as it was, a clip to the update
// rectangle is removed, and the device lets go of its surface, so the paint
// can be shown, copied or resized. A nested session ends the painter early,
// which costs a new one and nothing else.
class TPaintSession {
 public:
  // With an update rectangle (device pixels) drawing is clipped to it.
  explicit TPaintSession(TCanvas& canvas, const TRect* update = nullptr);
  // Drawing clipped to the update region (device pixels).
  TPaintSession(TCanvas& canvas, const TRegion& update);
  ~TPaintSession();
  TPaintSession(const TPaintSession&) = delete;
  TPaintSession& operator=(const TPaintSession&) = delete;

 private:
  TCanvas& m_Canvas;
  TMapping m_Mapping;
  bool m_Clipped;
};

}  // namespace Graphics

using Graphics::TPaintSession;
