#pragma once
#include <vector>

#include "classes/Types.h"

// The areas (edges inclusive), cut to bounds, covered by whole tiles of a
// grid laid from the top-left corner of bounds, tile units square: a
// rectangle for each run of tiles in a row, runs of the same columns in
// successive rows taken as one. However many and however overlapping the
// areas are, the rectangles are no more than the tiles, and each place of
// an area lies in exactly one of them. A tile below 1 is taken as 1, and
// one too small for a grid of a few million tiles is doubled until it fits.
std::vector<TRect> TileCover(const std::vector<TRect>& areas, const TRect& bounds, long long tile);
