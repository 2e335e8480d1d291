#pragma once

#include <stdexcept>
#include <string>

namespace e2e {

// The cycle plays the holders' pictures in falling holder order: frame
// position 0 shows holder 18, position 1 holder 17, ... position 17 holder 1.
// Holder 0 belongs to no position: it is never shown.
inline constexpr int kCycleLength = 18;

inline int positionOf(int holder) {
    if (holder < 1 || holder > kCycleLength)
        throw std::invalid_argument("holder " + std::to_string(holder) + " is not in the cycle");
    return kCycleLength - holder;
}

inline int holderAt(int position) {
    return kCycleLength - ((position % kCycleLength) + kCycleLength) % kCycleLength;
}

// The move from one shown holder to another in frame positions, -8 ... 9:
// +1 one forward, -2 two back.
inline int stepBetween(int fromHolder, int toHolder) {
    const int step =
        ((positionOf(toHolder) - positionOf(fromHolder)) % kCycleLength + kCycleLength) %
        kCycleLength;
    return step > kCycleLength / 2 ? step - kCycleLength : step;
}

} // namespace e2e
