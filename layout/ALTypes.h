#pragma once

namespace zel::al {

// A point of the caller's diagram (x to the right, y downward).
struct ALPointType {
    double x = 0.0;
    double y = 0.0;
};

// A rectangle of the caller's diagram.
struct ALRectType {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// One move of an entry.
struct CMoveSize {
    double dx = 0.0;
    double dy = 0.0;
};

}  // namespace zel::al
