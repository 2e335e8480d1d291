#pragma once

#include "design/Guid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace design {

// One stored property: its code and its value bytes exactly as they follow the
// code in the record (a counted text or block with its own length prefix).
struct DesignProperty {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> value;
};

// A window or control to be written: the record head, the properties in
// stored order, and the children in stored order.
struct DesignNode {
    std::uint8_t id = 0;
    std::optional<std::uint16_t> index; // set for an element of a control array
    std::string name;
    std::uint8_t kind = 0;
    std::vector<DesignProperty> properties;
    std::vector<DesignNode> children;
};

// What a design record holds: the header's identifiers and the window's tree.
struct DesignTree {
    std::vector<Guid> identifiers;
    DesignNode window;
};

} // namespace design
