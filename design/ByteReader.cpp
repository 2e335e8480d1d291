/*
 * Reads bytes only through take, which calls require before moving position_, so a short buffer
 * throws a DesignError naming the read and its absolute offset while the cursor stays put. Numbers
 * are assembled low byte first, and f32 reinterprets the bits that u32 returns.
 */
#include "design/ByteReader.h"

#include "design/DesignError.h"

#include <bit>

namespace design {

void ByteReader::require(std::size_t count, std::string_view what) const {
    // Comparing count with remaining() involves no addition, so even a huge count from damaged
    // data cannot wrap around and pass the check.
    if (count > remaining())
        throw DesignError(std::string(what) + " at byte " + std::to_string(offset()) + " needs " +
                          std::to_string(count) + " bytes, but only " +
                          std::to_string(remaining()) + " remain");
}

std::span<const std::uint8_t> ByteReader::take(std::size_t count, std::string_view what) {
    require(count, what);
    auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::uint8_t ByteReader::u8(std::string_view what) {
    return take(1, what)[0];
}

std::uint16_t ByteReader::u16(std::string_view what) {
    auto b = take(2, what);
    // Little-endian: stored bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t ByteReader::u32(std::string_view what) {
    auto b = take(4, what);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

float ByteReader::f32(std::string_view what) {
    // The four bytes are the float's bit pattern, reinterpreted rather than converted as a number.
    return std::bit_cast<float>(u32(what));
}

} // namespace design
