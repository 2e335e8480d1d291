#pragma once

#include "PaintMask.h"

#include <array>

namespace test {

// The cycle's 18 pictures in crank order: step s shows the crank s x 20
// degrees past its top position.
constexpr int cycleSteps = 18;

// The holder whose picture shows `step`: frames(k) is holder 19 - k and shows
// step k, and frames(18), holder 1, closes the turn at step 0.
int holderAtStep(int step);

// Where the moving parts stand in each picture, found from the paint alone.
struct CycleMeasures {
    // Centre of the orange that no picture changes: the crank's shaft and disc.
    Point crankCentre;
    // Unit vector along the cylinder as pictured, from the crank to the head.
    Point axis;
    // By step: distance of the piston's crown from the crank centre along the
    // axis, in pixels.
    std::array<double, cycleSteps> crown;
    // By step: the link's tilt from the axis as pictured, in radians, counted
    // counter-clockwise as seen, with the link pointing from crank to piston.
    std::array<double, cycleSteps> linkTilt;
};

// Decodes the committed cycle and measures it.
CycleMeasures measureCycle();

} // namespace test
