/*
 * Exposes the linked-in design record as a span over its bytes; the bytes and their 64-bit size
 * are symbols with C linkage.
 */
#include "design/EmbeddedRecord.h"

#include <cstddef>

extern "C" {
extern const std::uint8_t brovask_design_record[];
extern const std::uint64_t brovask_design_record_size;
}

namespace design {

std::span<const std::uint8_t> embeddedRecord() {
    return {brovask_design_record, static_cast<std::size_t>(brovask_design_record_size)};
}

} // namespace design
