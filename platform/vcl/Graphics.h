#pragma once
// The VCL's Graphics unit.
#include "graphics/GraphicsErrors.h"
#include "graphics/TBitmap.h"
#include "graphics/TBrush.h"
#include "graphics/TCanvas.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TGraphic.h"
#include "graphics/TGraphicsObject.h"
#include "graphics/TMetafile.h"
#include "graphics/TMetafileCanvas.h"
#include "graphics/TPen.h"
#include "graphics/TPicture.h"
