/*
 * Wraps a JPEG stream in a holder's picture wrapper and reads one back, checking every field
 * against the bytes it claims. read works through a ByteReader that is limited first to the whole
 * span and then to the outer size alone. This keeps a bad size from reaching any bytes after the
 * wrapper.
 */
#include "design/PictureWrapper.h"

#include "design/ByteReader.h"
#include "design/ByteWriter.h"
#include "design/DesignError.h"
#include "design/ErrorText.h"

#include <limits>
#include <string>

namespace design::pictureWrapper {
namespace {

using errorText::at;
using errorText::hex32;

// At least four bytes are needed so that the start marker and the end marker cannot be the same
// two bytes.
bool isWholeJpeg(std::span<const std::uint8_t> stream) {
    return stream.size() >= 4 && stream[0] == 0xFF && stream[1] == 0xD8 &&
           stream[stream.size() - 2] == 0xFF && stream[stream.size() - 1] == 0xD9;
}

} // namespace

std::vector<std::uint8_t> write(std::span<const std::uint8_t> stream) {
    if (!isWholeJpeg(stream))
        throw DesignError("picture to wrap is not a JPEG stream from FF D8 to FF D9");
    // The outer size adds 8 to the length, so the length must leave room for that within 32 bits.
    if (stream.size() > std::numeric_limits<std::uint32_t>::max() - 8)
        throw DesignError("picture to wrap is too long to count in 32 bits");
    const auto length = static_cast<std::uint32_t>(stream.size());
    ByteWriter out;
    // A 1000-byte stream is written as outer size 1008, the tag, the length 1000, then the stream
    // itself: 1012 bytes in all.
    out.u32(length + 8);
    out.u32(kTag);
    out.u32(length);
    out.bytes(stream);
    return out.take();
}

Unwrapped read(std::span<const std::uint8_t> bytes, std::size_t origin) {
    ByteReader in(bytes, origin);
    const std::uint32_t outerSize = in.u32("picture wrapper's outer size");
    if (outerSize > in.remaining())
        throw DesignError("picture wrapper" + at(origin) + " has outer size " +
                          std::to_string(outerSize) + ", past the end: only " +
                          std::to_string(in.remaining()) + " bytes follow");
    if (outerSize < 8)
        throw DesignError("picture wrapper" + at(origin) + " has outer size " +
                          std::to_string(outerSize) + ", too small for its tag and image length");
    // From here on only the bytes the outer size claims are read.
    ByteReader wrapper(in.take(outerSize, "picture wrapper"), origin + 4);
    const std::size_t tagOffset = wrapper.offset();
    const std::uint32_t tag = wrapper.u32("picture wrapper's tag");
    if (tag != kTag)
        throw DesignError("picture wrapper" + at(origin) + " has tag " + hex32(tag) +
                          at(tagOffset) + ", not " + hex32(kTag));
    const std::size_t lengthOffset = wrapper.offset();
    const std::uint32_t imageLength = wrapper.u32("picture wrapper's image length");
    // The outer size must be exactly the image length + 8; a wrapper with any byte left over or
    // missing is refused.
    if (imageLength != wrapper.remaining())
        throw DesignError("picture wrapper" + at(origin) + ": image length " +
                          std::to_string(imageLength) + at(lengthOffset) +
                          " disagrees with outer size " + std::to_string(outerSize) +
                          " (it should be the image length + 8)");
    const std::size_t streamOffset = wrapper.offset();
    const auto stream = wrapper.take(imageLength, "picture wrapper's JPEG stream");
    if (stream.size() < 2 || stream[0] != 0xFF || stream[1] != 0xD8)
        throw DesignError("picture wrapper" + at(origin) + ": JPEG stream" + at(streamOffset) +
                          " does not start with FF D8");
    if (stream.size() < 4 || stream[stream.size() - 2] != 0xFF || stream[stream.size() - 1] != 0xD9)
        throw DesignError("picture wrapper" + at(origin) + ": JPEG stream" + at(streamOffset) +
                          " of " + std::to_string(stream.size()) +
                          " bytes does not end with FF D9");
    // The size includes the outer size field: 1008 + 4 = 1012 for a 1000-byte stream, which lets a
    // caller step to the next item.
    return {stream, 4 + static_cast<std::size_t>(outerSize)};
}

} // namespace design::pictureWrapper
