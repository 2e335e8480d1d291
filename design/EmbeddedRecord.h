#pragma once

#include <cstdint>
#include <span>

namespace design {

// The window's design record, written at build time from assets/frames and
// carried in the executable. Linking this pulls in the record itself
// (target brovask_design_record), several megabytes.
std::span<const std::uint8_t> embeddedRecord();

} // namespace design
