#pragma once
// The VCL's Graphics unit.
#include "GraphicsErrors.h"
#include "TBitmap.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TFont.h"
#include "TGraphic.h"
#include "TGraphicsObject.h"
#include "TMetafile.h"
#include "TMetafileCanvas.h"
#include "TPen.h"
#include "TPicture.h"
