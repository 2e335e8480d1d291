#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace design {

// A stored picture as a holder keeps it: outer size (the bytes that follow it,
// image length + 8), the tag 6C 74 00 00, the image length, then one complete
// JPEG stream from FF D8 to FF D9. The outer size doubles as the length of the
// holder's counted picture property, so a wrapper is itself a counted block.
namespace pictureWrapper {

inline constexpr std::uint32_t kTag = 0x0000746C;
inline constexpr std::size_t kHeaderSize = 12;

// Wraps a JPEG stream. Throws DesignError for a stream that a reader would
// refuse (not from FF D8 to FF D9) or that is too long to count in 32 bits.
std::vector<std::uint8_t> write(std::span<const std::uint8_t> stream);

struct Unwrapped {
    std::span<const std::uint8_t> stream; // the JPEG stream inside
    std::size_t size = 0;                 // bytes the wrapper takes, outer size field included
};

// Reads the wrapper that starts at `bytes[0]`; bytes after it are left alone.
// `origin` is the offset of `bytes[0]` in the enclosing record, for messages.
// Throws DesignError naming the first field that does not hold.
Unwrapped read(std::span<const std::uint8_t> bytes, std::size_t origin = 0);

} // namespace pictureWrapper
} // namespace design
