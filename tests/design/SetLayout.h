#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace test {

// Every stream of the set shares its header: SOI up to the end of the scan
// header.
constexpr std::size_t setHeaderSize = 623;

// Checks, segment by segment and field by field, that the stream's header is
// the set's: SOI, JFIF 1.01 APP0, two all-1 DQT segments, SOF0 for a frame of
// width x height with 2 x 2 luminance sampling, the four Annex K Huffman
// tables in their own DHT segments (DC 0, AC 0, DC 1, AC 1), one interleaved
// scan.
void expectSetHeader(std::span<const std::uint8_t> stream, int width, int height);

// Checks that the entropy-coded data after the header holds no marker (no
// restart, no second scan, no stray EOI) and that EOI is the stream's last two
// bytes.
void expectPlainScanToEoi(std::span<const std::uint8_t> stream);

} // namespace test
