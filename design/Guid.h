#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace design {

// A 16-byte identifier. Stored with its first three groups little-endian and
// the last eight bytes as they are written.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend bool operator==(const Guid&, const Guid&) = default;

    std::array<std::uint8_t, 16> storedBytes() const;
    static Guid fromStoredBytes(const std::uint8_t* bytes);

    // The usual braced text, upper case: {B71D0BF7-6290-4BD7-89C9-0DFA24F0A747}.
    std::string toString() const;
};

} // namespace design
