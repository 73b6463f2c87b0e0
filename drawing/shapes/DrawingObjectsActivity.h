#pragma once
// The shapes of activity diagrams, as one unit.
#include "drawing/shapes/DrawActivity.h"
#include "drawing/shapes/DrawDecision.h"
#include "drawing/shapes/DrawEnd.h"
#include "drawing/shapes/DrawRecvSig.h"
#include "drawing/shapes/DrawSendSig.h"
#include "drawing/shapes/DrawStart.h"
#include "drawing/shapes/DrawSwimlane.h"
#include "drawing/shapes/DrawSyncBarH.h"
#include "drawing/shapes/DrawSyncBarV.h"
