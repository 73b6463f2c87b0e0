#pragma once

class CZelDIB;
namespace Graphics {
class TCanvas;
}

// Drawing a bitmap onto a canvas (a bitmap, a window in its paint, a printer
// page). The pixels are copied whatever the canvas's copy mode, stretched or
// shrunk pixel by pixel without smoothing. False when the canvas cannot draw
// or the bitmap has no pixels.

// The bitmap's rectangle at (srcX, srcY), srcWidth x srcHeight, into the
// canvas rectangle at (x, y), width x height.
bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y, int width, int height,
                   int srcX, int srcY, int srcWidth, int srcHeight);
// The whole bitmap at its own size.
bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y);
// The whole bitmap, width x xScale wide and height x yScale high, each
// truncated towards zero.
bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y, double xScale,
                   double yScale);
