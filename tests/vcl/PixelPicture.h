#pragma once
#include <string>
#include <vector>

#include "Graphics.h"

// A bitmap's pixels as text rows, for comparing drawings at a glance:
// '.' white, '#' black, and the given letters for other colours; '?' for
// anything else.
struct TPixelKey {
  TColor color;
  char letter;
};

std::vector<std::string> PixelRows(TBitmap& bitmap, const std::vector<TPixelKey>& keys = {});

// A white bitmap of the given size, 32 bits per pixel.
void MakeWhite(TBitmap& bitmap, int width, int height);
