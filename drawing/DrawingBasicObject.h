#pragma once
// The drawing-object base, its colours, the size and text interfaces and
// the basic figures, as one unit.
#include "drawing/ChangeModelIF.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/DrawSetSizeIF.h"
#include "drawing/DrawTextObjectIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/DrawUMLBase.h"
