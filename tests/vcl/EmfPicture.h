#pragma once
#include <QtGui/QImage>

#include "Graphics.h"

// The picture a metafile holds, played back record by record onto a white
// image of its size: enough of the records the layer writes (lines, shapes,
// text, pixels and clip regions) to look at a drawing and check its pixels.
QImage PlayMetafile(const TMetafile& metafile);
