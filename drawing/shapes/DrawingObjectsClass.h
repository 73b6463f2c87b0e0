#pragma once
// The shapes of class diagrams, as one unit.
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawClassObject.h"
#include "drawing/shapes/DrawPackage.h"
