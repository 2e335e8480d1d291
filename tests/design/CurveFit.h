#pragma once

#include <span>

namespace test {

// A curve fitted to piston positions measured at crank angles 0, 20, 40, ...
// degrees: position = offset + scale * shape(angle).
struct CurveFit {
    double ratio = 0; // crank radius over link length (slider crank only)
    double offset = 0;
    double scale = 0;
    double worstMiss = 0; // largest distance of a position from the curve
};

// The slider crank: shape = q cos t + sqrt(1 - q^2 sin^2 t), q = r / L, which
// is the piston's travel r cos t + sqrt(L^2 - r^2 sin^2 t) divided by L. The
// ratio q is fitted too.
CurveFit fitSliderCrank(std::span<const double> positions);

// A pure cosine, what an endless link would give: shape = cos t.
CurveFit fitCosine(std::span<const double> positions);

} // namespace test
