#pragma once

#include "design/Guid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace design {

// A design record as read, before any of its values is interpreted: where
// each record and property lies, and its bytes. The spans point into the
// bytes that were read, which must outlive this.
struct RecordProperty {
    std::uint8_t code = 0;
    std::size_t offset = 0;              // of the property code
    std::span<const std::uint8_t> value; // every byte after the code, length prefix included
};

struct ControlRecord {
    std::optional<std::size_t> markerOffset; // none for the window, which no marker precedes
    std::size_t lengthOffset = 0;
    std::uint32_t length = 0; // with the index flag masked off
    std::uint8_t id = 0;
    std::optional<std::uint16_t> index;
    std::string name;
    std::uint8_t kind = 0;
    std::vector<RecordProperty> properties;
    // Where a property code of unknown form stood; it and the properties after
    // it were passed over by the record's length.
    std::optional<std::size_t> passedOverAt;
    std::size_t endOffset = 0;         // of the end byte
    std::optional<std::size_t> parent; // position in DesignRecord::records
    std::size_t depth = 0;             // 0 for the window

    const RecordProperty* find(std::uint8_t code) const;
};

struct DesignRecord {
    std::vector<Guid> identifiers;
    std::uint32_t totalLength = 0;
    std::vector<ControlRecord> records; // in stored order; records[0] is the window's own
};

} // namespace design
