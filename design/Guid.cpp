/*
 * Converts a Guid to and from its 16 stored bytes, and to braced hex text.
 */
#include "design/Guid.h"

#include <cstdio>

namespace design {

std::array<std::uint8_t, 16> Guid::storedBytes() const {
    std::array<std::uint8_t, 16> bytes{};
    // Each group is stored little-endian: data1 0x11223344 becomes 44 33 22 11, and data2 and
    // data3 take two bytes each the same way.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) {
        bytes[4 + i] = static_cast<std::uint8_t>(data2 >> (8 * i));
        bytes[6 + i] = static_cast<std::uint8_t>(data3 >> (8 * i));
    }
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = data4[i];
    return bytes;
}

// Reads exactly 16 bytes from `bytes`, so the caller must have that many available.
Guid Guid::fromStoredBytes(const std::uint8_t* bytes) {
    Guid guid;
    for (int i = 0; i < 4; ++i)
        guid.data1 |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    guid.data2 = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
    guid.data3 = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = bytes[8 + i];
    return guid;
}

std::string Guid::toString() const {
    // The braced text is 38 characters, plus the terminating zero.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), static_cast<unsigned>(data2),
                  static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3], data4[4],
                  data4[5], data4[6], data4[7]);
    return text;
}

} // namespace design
