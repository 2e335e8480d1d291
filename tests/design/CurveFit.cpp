/*
 * Fits piston positions, taken at equal steps over one full crank turn, to offset + scale *
 * shape(angle) by least squares. fitShape does the linear fit for one fixed shape and records the
 * largest absolute residual. fitCosine calls it once with cos. fitSliderCrank calls it for each
 * ratio q on a grid and keeps the fit whose worst miss is smallest, so q is chosen by the largest
 * residual and not by the squared error.
 */
#include "CurveFit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace test {
namespace {

// With 18 samples, i = 1 gives 2 pi / 18, which is 20 degrees.
double angleAt(std::size_t i, std::size_t count) {
    return 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
}

// Least-squares offset and scale for a given shape.
CurveFit fitShape(std::span<const double> positions, const std::function<double(double)>& shape) {
    const double n = static_cast<double>(positions.size());
    double sb = 0, sbb = 0, sp = 0, sbp = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double b = shape(angleAt(i, positions.size()));
        sb += b;
        sbb += b * b;
        sp += positions[i];
        sbp += b * positions[i];
    }
    CurveFit fit;
    // This is the closed-form least-squares slope of the positions against the shape values; the
    // offset then makes the curve pass through the mean of both.
    fit.scale = (n * sbp - sb * sp) / (n * sbb - sb * sb);
    fit.offset = (sp - fit.scale * sb) / n;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The shape is evaluated again at each sample, so the worst miss is measured against the
        // fitted curve itself.
        const double curve = fit.offset + fit.scale * shape(angleAt(i, positions.size()));
        fit.worstMiss = std::max(fit.worstMiss, std::abs(positions[i] - curve));
    }
    return fit;
}

} // namespace

CurveFit fitSliderCrank(std::span<const double> positions) {
    CurveFit best;
    // Starting at infinity lets the first ratio tried become the best.
    best.worstMiss = INFINITY;
    // A fine scan is plenty: the miss changes slowly with the ratio.
    for (double q = 0.0025; q < 0.95; q += 0.0025) {
        CurveFit fit = fitShape(positions, [q](double t) {
            return q * std::cos(t) + std::sqrt(1 - std::pow(q * std::sin(t), 2));
        });
        fit.ratio = q;
        if (fit.worstMiss < best.worstMiss)
            best = fit;
    }
    return best;
}

CurveFit fitCosine(std::span<const double> positions) {
    return fitShape(positions, [](double t) { return std::cos(t); });
}

} // namespace test
