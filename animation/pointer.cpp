// Pointer moves over the picture area. With hand-drive off the position sets
// the speed; with it on the direction of the move steps the cycle.
#include "animation/window.h"

#include "runtime/RuntimeError.h"

#include <cmath>
#include <limits>

namespace {

// A floating-point step that overflows or has no value is a run-time error,
// as it is everywhere in the handlers. Positions the pointer reports never
// come near it.
template <typename Number> Number checked(Number value) {
    if (!std::isfinite(value))
        throw runtime::RuntimeError("Overflow");
    return value;
}

std::int32_t toLong(double value) {
    // Nearest integer, halves to the even one (the default rounding mode).
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw runtime::RuntimeError("Overflow");
    return static_cast<std::int32_t>(rounded);
}

} // namespace

void Brovask_Valve::Picture1_MouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& X,
                                       float& Y) {
    // X + Y is formed in single precision, the precision XYold keeps it in.
    if (nm == 0) {
        // Over the whole area this gives 1 ms; only positions reported beyond
        // it, as during a drag, give other values.
        const double r = checked(static_cast<double>(X) * Y / 500.0 + 1.0);
        Timer1.setInterval(toLong(r));
        XYold = checked(X + Y);
    } else {
        const float sum = checked(X + Y);
        n = sum < XYold ? std::int16_t{-2} : std::int16_t{2};
        XYold = sum;
    }
}
