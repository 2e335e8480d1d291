#pragma once

#include "runtime/RuntimeError.h"

#include <cstdint>
#include <limits>

namespace runtime {

// 16-bit integer arithmetic as the handlers do it: a result that leaves the
// 16-bit range is an overflow, and a remainder by zero is an error, never
// undefined behaviour. The remainder takes the sign of the dividend.
inline std::int16_t Integer(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError("Overflow");
    return static_cast<std::int16_t>(value);
}

inline std::int16_t Mod(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0)
        throw RuntimeError("Division by zero");
    return Integer(dividend % divisor);
}

} // namespace runtime
