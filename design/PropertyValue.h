#pragma once

#include "design/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Value bytes of the stored forms, for building a design to write.
namespace design::propertyValue {

std::vector<std::uint8_t> byte(std::uint8_t value);
std::vector<std::uint8_t> int16(std::int16_t value);
std::vector<std::uint8_t> int32(std::int32_t value);
std::vector<std::uint8_t> rect16(const TwipsRect& rect); // throws if a field overflows
std::vector<std::uint8_t> rect32(const TwipsRect& rect);
std::vector<std::uint8_t> text(std::string_view characters);
std::vector<std::uint8_t> scale(const Scale& scale);

} // namespace design::propertyValue
