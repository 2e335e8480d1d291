/*
 * Looks up a control record's property by code, scanning in stored order; null when absent.
 */
#include "design/DesignRecord.h"

namespace design {

const RecordProperty* ControlRecord::find(std::uint8_t code) const {
    for (const auto& property : properties)
        if (property.code == code)
            return &property;
    return nullptr;
}

} // namespace design
