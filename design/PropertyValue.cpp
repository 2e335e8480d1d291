/*
 * Builds the value bytes for each stored form, field by field in the order the format's value
 * forms list them.
 */
#include "design/PropertyValue.h"

#include "design/ByteWriter.h"
#include "design/DesignError.h"

#include <limits>

namespace design::propertyValue {
namespace {

// Accepts only the signed 16-bit range and keeps the two's-complement bits: -1 becomes 0xFFFF,
// while 40000 throws.
std::uint16_t narrow16(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw DesignError("value " + std::to_string(value) + " does not fit in 16 bits");
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::vector<std::uint8_t> byte(std::uint8_t value) {
    return {value};
}

std::vector<std::uint8_t> int16(std::int16_t value) {
    ByteWriter out;
    out.u16(static_cast<std::uint16_t>(value));
    return out.take();
}

std::vector<std::uint8_t> int32(std::int32_t value) {
    ByteWriter out;
    out.u32(static_cast<std::uint32_t>(value));
    return out.take();
}

std::vector<std::uint8_t> rect16(const TwipsRect& rect) {
    ByteWriter out;
    for (std::int32_t field : {rect.left, rect.top, rect.width, rect.height})
        out.u16(narrow16(field));
    return out.take();
}

std::vector<std::uint8_t> rect32(const TwipsRect& rect) {
    ByteWriter out;
    // No range check is needed here, since every field is already an int32 and fits its 32 bits as
    // it is.
    for (std::int32_t field : {rect.left, rect.top, rect.width, rect.height})
        out.u32(static_cast<std::uint32_t>(field));
    return out.take();
}

std::vector<std::uint8_t> text(std::string_view characters) {
    if (characters.size() > std::numeric_limits<std::uint16_t>::max())
        throw DesignError("text of " + std::to_string(characters.size()) +
                          " characters is too long to store");
    ByteWriter out;
    // The value is the count, the characters, then a zero byte: "ab" takes 2 + 2 + 1 = 5 bytes,
    // which is the counted text checkValue accepts.
    out.u16(static_cast<std::uint16_t>(characters.size()));
    out.text(characters);
    out.u8(0);
    return out.take();
}

std::vector<std::uint8_t> scale(const Scale& scale) {
    ByteWriter out;
    // The mode takes two bytes and is followed by four floats: 2 + 4 × 4 = 18 bytes, the Scale
    // form's length.
    out.u16(static_cast<std::uint16_t>(scale.mode));
    out.f32(scale.left);
    out.f32(scale.top);
    out.f32(scale.width);
    out.f32(scale.height);
    return out.take();
}

} // namespace design::propertyValue
