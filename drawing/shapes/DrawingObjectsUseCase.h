#pragma once
// The shapes of use case diagrams and the annotations every diagram may
// carry, as one unit.
#include "drawing/shapes/DrawActor.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawLine.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawService.h"
#include "drawing/shapes/DrawTextArea.h"
