#pragma once

#include "runtime/RuntimeError.h"

#include <cstdint>
#include <limits>

namespace runtime {

// 16-bit integer arithmetic as the handlers do it. The handlers' cells are
// 16-bit, and their sums of a few such cells are formed in int, where they
// cannot overflow; a value is checked where it is taken back as 16 bits: by
// Integer, and by Mod for both its operands. Leaving the 16-bit range is an
// overflow, a remainder by zero is an error, never undefined behaviour, and
// the remainder takes the sign of the dividend.
inline std::int16_t Integer(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError("Overflow");
    return static_cast<std::int16_t>(value);
}

inline std::int16_t Mod(std::int32_t dividend, std::int32_t divisor) {
    const std::int16_t left = Integer(dividend);
    const std::int16_t right = Integer(divisor);
    if (right == 0)
        throw RuntimeError("Division by zero");
    return static_cast<std::int16_t>(left % right);
}

} // namespace runtime
