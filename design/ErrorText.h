#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Parts of the messages that say what is wrong with a stored design, so that
// every message names codes and places the same way.
namespace design::errorText {

inline std::string hex8(std::uint8_t value) {
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

inline std::string hex32(std::uint32_t value) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

inline std::string at(std::size_t offset) {
    return " at byte " + std::to_string(offset);
}

} // namespace design::errorText
