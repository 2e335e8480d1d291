#pragma once

#include "design/DesignRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace design {

class ByteReader;

// Reads a design record from its first byte to its last: the header, then
// each record and the tree markers that place it. Nothing is trusted before
// it is checked against the bytes available, so a damaged record throws a
// DesignError naming what is wrong and at which byte, and nothing is read
// outside `record`. No value is interpreted here beyond what the layout needs.
class DesignRecordReader {
  public:
    explicit DesignRecordReader(std::span<const std::uint8_t> record) : record_(record) {}

    DesignRecord read();

  private:
    DesignRecord readWhole();
    ControlRecord readRecord(std::size_t lengthAt);
    void readProperties(ControlRecord& control, ByteReader& body);

    std::span<const std::uint8_t> record_;
};

inline DesignRecord readDesignRecord(std::span<const std::uint8_t> record) {
    return DesignRecordReader(record).read();
}

} // namespace design
