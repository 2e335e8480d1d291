/*
 * Writes every number low byte first, the mirror of ByteReader's reads, so a value written by u32
 * and read back by ByteReader::u32 comes out unchanged.
 */
#include "design/ByteWriter.h"

#include <bit>

namespace design {

void ByteWriter::u16(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value));
    u8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::u32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::bytes(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::text(std::string_view characters) {
    for (char c : characters)
        u8(static_cast<std::uint8_t>(c));
}

// at() throws std::out_of_range for any of the four bytes not yet written, instead of growing the
// buffer.
void ByteWriter::patchU32(std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes_.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace design
