#pragma once

namespace zel::al {

// The coefficients of a layout step. naturalLength has no sensible default:
// the caller sets it to a positive value before the first step.
struct CSetupInfo {
    double spring = 1.0;
    double repulsion = 1.0;
    double minDistance = 0.9;
    double directionStrength = 1.0;
    double directionFactor = 1.0;
    double directionDistancePower = 1.0;
    double directionAnglePower = 1.0;
    double levelStrength = 1.0;
    double naturalLength = 0.0;
    double stepFactor = 0.1;
};

}  // namespace zel::al
