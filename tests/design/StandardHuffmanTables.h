#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace test {

// The four Huffman tables of ITU-T T.81 Annex K (Tables K.3 to K.6) as a DHT
// segment carries them: the number of codes of each length 1 ... 16, then the
// symbols in code order.
struct HuffmanTable {
    std::array<std::uint8_t, 16> counts;
    std::span<const std::uint8_t> symbols;
};

extern const HuffmanTable luminanceDc;
extern const HuffmanTable luminanceAc;
extern const HuffmanTable chrominanceDc;
extern const HuffmanTable chrominanceAc;

} // namespace test
