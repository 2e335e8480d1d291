#pragma once

#include "design/DesignTree.h"

#include <cstdint>
#include <vector>

namespace design {

class ByteWriter;

// Lays a design tree out as a design record: the header with its identifiers
// and total length, then each record followed by the tree markers that place
// the next one. Every property must have a value form that the reader knows
// and a value of exactly that form's length, or DesignError is thrown: the
// writer never stores what the reader would refuse.
class DesignRecordWriter {
  public:
    std::vector<std::uint8_t> write(const DesignTree& tree);

  private:
    void writeNode(ByteWriter& out, const DesignNode& node);
    void writeRecord(ByteWriter& out, const DesignNode& node);
};

} // namespace design
