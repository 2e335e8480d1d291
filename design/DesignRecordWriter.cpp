/*
 * Lays a DesignTree out as a design record through one ByteWriter, written strictly in stream
 * order. write puts down the header and a zero total, writeNode walks the tree depth first, and
 * writeRecord emits each record. Each length field is written as zero first and patched once its
 * end is known. Property values are checked against the format table before they are stored, and
 * any field too large for its width throws DesignError.
 */
#include "design/DesignRecordWriter.h"

#include "design/ByteWriter.h"
#include "design/DesignError.h"
#include "design/ErrorText.h"
#include "design/RecordFormat.h"

#include <limits>
#include <string>

namespace design {
namespace {

using errorText::hex8;

// The value must match its form's length exactly, not merely fit it: a counted text with count 3
// takes 2 + 3 + 1 = 6 bytes, and its last byte must be zero.
void checkValue(const DesignNode& node, const DesignProperty& property) {
    const auto form = format::valueForm(node.kind, property.code);
    const std::string where = "property " + hex8(property.code) + " of " + node.name;
    if (!form)
        throw DesignError(where + " has no value form known for kind " + hex8(node.kind));
    const auto length = format::valueLength(*form, property.value);
    if (!length || *length != property.value.size())
        throw DesignError(where + " is not a well-formed " + format::formName(*form));
    if (*form == format::ValueForm::Text && property.value.back() != 0)
        throw DesignError(where + " lacks the zero byte ending its text");
}

} // namespace

std::vector<std::uint8_t> DesignRecordWriter::write(const DesignTree& tree) {
    ByteWriter out;
    out.bytes(format::kLeadingBytes);
    // The header's 16-bit size counts one byte for the identifier count plus 16 per identifier, so
    // 4095 identifiers (1 + 16 × 4095 = 65521) is the most it can hold.
    if (tree.identifiers.size() > (std::numeric_limits<std::uint16_t>::max() - 1) / 16)
        throw DesignError("too many identifiers for the header");
    out.u16(static_cast<std::uint16_t>(1 + format::kGuidSize * tree.identifiers.size()));
    out.u8(static_cast<std::uint8_t>(tree.identifiers.size()));
    for (const Guid& id : tree.identifiers)
        out.bytes(id.storedBytes());
    for (std::size_t i = 0; i < format::kReservedBytes; ++i)
        out.u8(0);
    const std::size_t totalLengthAt = out.size();
    out.u32(0);
    writeNode(out, tree.window);
    out.u8(format::kWindowComplete);
    // The total counts from its own field to the end, so its four length bytes are included.
    const std::size_t total = out.size() - totalLengthAt;
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw DesignError("design record too long to count in 32 bits");
    out.patchU32(totalLengthAt, static_cast<std::uint32_t>(total));
    return out.take();
}

void DesignRecordWriter::writeNode(ByteWriter& out, const DesignNode& node) {
    writeRecord(out, node);
    if (node.children.empty())
        return;
    // Two children A and B come out as: record, first-child marker, A's subtree, next-sibling
    // marker, B's subtree, list-complete marker.
    out.u8(format::kFirstChild);
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (i > 0)
            out.u8(format::kNextSibling);
        writeNode(out, node.children[i]);
    }
    out.u8(format::kListComplete);
}

void DesignRecordWriter::writeRecord(ByteWriter& out, const DesignNode& node) {
    if (node.name.size() > std::numeric_limits<std::uint16_t>::max())
        throw DesignError("control name too long: " + node.name.substr(0, 40));
    const std::size_t lengthAt = out.size();
    out.u32(0);
    out.u8(node.id);
    if (node.index)
        out.u16(*node.index);
    out.u16(static_cast<std::uint16_t>(node.name.size()));
    out.text(node.name);
    out.u8(0);
    out.u8(node.kind);
    for (const DesignProperty& property : node.properties) {
        checkValue(node, property);
        out.u8(property.code);
        out.bytes(property.value);
    }
    out.u8(format::kEndByte);
    // Like the total, this length includes its own four bytes. The index flag is or-ed into the
    // same field, so the length must stay below the flag for the two not to overlap.
    const std::size_t length = out.size() - lengthAt;
    if (length >= format::kIndexFlag)
        throw DesignError("record of " + node.name + " too long for its 31-bit length");
    out.patchU32(lengthAt,
                 static_cast<std::uint32_t>(length) | (node.index ? format::kIndexFlag : 0u));
}

} // namespace design
