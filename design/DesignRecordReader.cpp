/*
 * Parses a stored design record into a DesignRecord in one pass: a fixed head with identifiers and
 * a total length, the window's own record, then a stream of tree markers, most of them followed by
 * a control record. Each record is read by readRecord through a reader held to that record's own
 * length, and its properties by readProperties, which measures each value by the form the format
 * gives its code. A stack of open child lists turns the markers into parent links and depths.
 * Every inconsistency throws DesignError, and read prefixes the message once.
 */
#include "design/DesignRecordReader.h"

#include "design/ByteReader.h"
#include "design/DesignError.h"
#include "design/ErrorText.h"
#include "design/RecordFormat.h"

#include <string>

namespace design {
namespace {

using errorText::at;
using errorText::hex8;

// Marked noreturn so that code after a call is known not to run, as after the default case of the
// marker switch, where parent stays unset.
[[noreturn]] void fail(const std::string& message) {
    throw DesignError(message);
}

// The smallest record: length, id, name length, name terminator, kind code
// and end byte.
constexpr std::size_t kSmallestRecord = 4 + 1 + 2 + 1 + 1 + 1;

} // namespace

DesignRecord DesignRecordReader::read() {
    // Every error, ours or a cut-short read's, names the record once, here.
    try {
        return readWhole();
    } catch (const DesignError& error) {
        throw DesignError(std::string("design record: ") + error.what());
    }
}

DesignRecord DesignRecordReader::readWhole() {
    DesignRecord design;
    ByteReader in(record_);
    {
        const auto lead = in.take(2, "leading bytes");
        if (lead[0] != format::kLeadingBytes[0] || lead[1] != format::kLeadingBytes[1])
            fail("does not start with FF CC (found " + hex8(lead[0]) + " " + hex8(lead[1]) + ")");
        const std::size_t blockAt = in.offset();
        const std::uint16_t blockLength = in.u16("identifier block length");
        const std::uint8_t count = in.u8("identifier count");
        // Two identifiers need a block length of 33: one count byte plus 16 for each.
        if (blockLength != 1 + format::kGuidSize * count)
            fail("identifier block length " + std::to_string(blockLength) + at(blockAt) +
                 " disagrees with its count of " + std::to_string(count) +
                 " identifiers (it should be 1 + 16 x count)");
        for (std::uint8_t i = 0; i < count; ++i)
            design.identifiers.push_back(
                Guid::fromStoredBytes(in.take(format::kGuidSize, "identifier").data()));
        in.skip(format::kReservedBytes, "reserved bytes");
        const std::size_t totalAt = in.offset();
        design.totalLength = in.u32("total length");
        // The count starts at the total-length field itself, so the total includes its own four
        // bytes and must cover exactly the rest of the record.
        const std::size_t available = record_.size() - totalAt;
        if (design.totalLength > available)
            fail("total length " + std::to_string(design.totalLength) + at(totalAt) +
                 " runs past the end: the record has " + std::to_string(available) +
                 " bytes from there");
        if (design.totalLength < available)
            fail("total length " + std::to_string(design.totalLength) + at(totalAt) +
                 " ends the record early: " + std::to_string(available - design.totalLength) +
                 " bytes follow its end");
    }

    // The window's record follows the head with no marker before it; the new reader starts just
    // past its end byte and keeps that absolute origin, so offsets in messages stay record-wide.
    design.records.push_back(readRecord(in.offset()));
    in = ByteReader(record_.subspan(design.records.back().endOffset + 1),
                    design.records.back().endOffset + 1);

    // Records whose list of children is still open, innermost last.
    std::vector<std::size_t> open;
    // The most recently read record, to which a first-child marker attaches; it starts at the
    // window, index 0.
    std::size_t last = 0;
    for (;;) {
        if (in.atEnd())
            fail("ends" + at(in.offset()) + " before its final tree marker 04");
        const std::size_t markerAt = in.offset();
        const std::uint8_t marker = in.u8("tree marker");
        std::optional<std::size_t> parent;
        switch (marker) {
        case format::kFirstChild:
            // Window, first child A, next sibling B, list complete, window complete: A and B both
            // get parent 0, and closing the list makes the window last again.
            open.push_back(last);
            parent = last;
            break;
        case format::kNextSibling:
            if (open.empty())
                fail("tree marker 03" + at(markerAt) + " gives the window a sibling");
            parent = open.back();
            break;
        // No record follows this marker, so the loop continues without reading one; the list's
        // owner becomes last, so a following sibling marker gives that owner a sibling.
        case format::kListComplete:
            if (open.empty())
                fail("tree marker 02" + at(markerAt) +
                     " closes a list of children that was never opened");
            last = open.back();
            open.pop_back();
            continue;
        case format::kWindowComplete:
            if (!open.empty())
                fail("tree marker 04" + at(markerAt) + " ends the window while " +
                     std::to_string(open.size()) + " list(s) of children are still open");
            // Anything after the final marker is damage, even though the total length already
            // matched.
            if (!in.atEnd())
                fail("tree marker 04" + at(markerAt) + " is followed by " +
                     std::to_string(in.remaining()) + " more bytes");
            return design;
        default:
            fail("unknown tree marker " + hex8(marker) + at(markerAt));
        }
        ControlRecord control = readRecord(in.offset());
        control.markerOffset = markerAt;
        control.parent = parent;
        // parent is set here in every case that reaches this line; the others fail, continue or
        // return.
        control.depth = design.records[*parent].depth + 1;
        const std::size_t next = control.endOffset + 1;
        design.records.push_back(std::move(control));
        last = design.records.size() - 1;
        in = ByteReader(record_.subspan(next), next);
    }
}

ControlRecord DesignRecordReader::readRecord(std::size_t lengthAt) {
    ControlRecord control;
    control.lengthOffset = lengthAt;
    ByteReader head(record_.subspan(lengthAt), lengthAt);
    const std::uint32_t rawLength = head.u32("record length");
    // Masking the index flag off leaves the true length; the flag only says whether an array index
    // follows the control id.
    control.length = rawLength & ~format::kIndexFlag;
    const bool indexed = (rawLength & format::kIndexFlag) != 0;
    const std::string where = "record" + at(lengthAt);
    // lengthAt lies at least four bytes inside the record, because the head reader has just read
    // the length there, so this subtraction cannot wrap.
    if (control.length > record_.size() - lengthAt)
        fail(where + " has length " + std::to_string(control.length) +
             ", past the end: the record has " + std::to_string(record_.size() - lengthAt) +
             " bytes from there");
    // With at least this length, the body size of length minus 5 below cannot wrap, and the end
    // byte at lengthAt plus length minus 1 lies inside the record. A length of 10 leaves a
    // five-byte body: id, two-byte name length, terminator and kind code.
    if (control.length < kSmallestRecord + (indexed ? 2 : 0))
        fail(where + " has length " + std::to_string(control.length) +
             ", too short for its head and end byte");
    control.endOffset = lengthAt + control.length - 1;

    // Everything between the length field and the end byte, and nothing more:
    // a head or property that does not fit the record's own length is damage,
    // whatever bytes lie after it.
    ByteReader body(record_.subspan(lengthAt + 4, control.length - 5), lengthAt + 4);
    std::size_t nameAt = 0;
    std::uint8_t terminator = 0;
    // A cut-short read here means the head overran this record's own length, so the message is
    // rebuilt to say so with that length.
    try {
        control.id = body.u8("control id");
        if (indexed)
            control.index = body.u16("array index");
        const std::uint16_t nameLength = body.u16("name length");
        nameAt = body.offset();
        const auto name = body.take(nameLength, "name");
        control.name.assign(name.begin(), name.end());
        terminator = body.u8("name terminator");
        control.kind = body.u8("kind code");
    } catch (const DesignError& error) {
        fail(where + " of length " + std::to_string(control.length) +
             " cannot hold its head: " + error.what() + " before the end byte");
    }
    if (terminator != 0)
        fail(where + ": name" + at(nameAt) + " is not followed by a zero byte");
    // Properties take everything left in the body, up to the end byte.
    readProperties(control, body);

    // The end byte lies outside the body reader, so it is read from record_ directly.
    const std::uint8_t end = record_[control.endOffset];
    if (end != format::kEndByte)
        fail(where + " (" + control.name + ", length " + std::to_string(control.length) +
             ") should end with FF" + at(control.endOffset) + ", found " + hex8(end));
    return control;
}

void DesignRecordReader::readProperties(ControlRecord& control, ByteReader& body) {
    while (!body.atEnd()) {
        const std::size_t codeAt = body.offset();
        const std::uint8_t code = body.u8("property code");
        // The form depends on the control's kind as well as the code; none means the format does
        // not describe this code for this kind.
        const auto form = format::valueForm(control.kind, code);
        if (!form) {
            // Its value cannot be measured, but the record's length says where
            // the record ends: pass over it and whatever follows it.
            control.passedOverAt = codeAt;
            body.skip(body.remaining(), "unknown properties");
            return;
        }
        const std::string what = "property " + hex8(code) + at(codeAt) + " of " + control.name;
        // Measured from the bytes after the code, length prefix included, and only within the
        // body, so none means the value would run into the end byte.
        const auto length = format::valueLength(*form, body.rest());
        if (!length)
            fail(what + " (" + format::formName(*form) + ") runs past the record's end byte" +
                 at(control.endOffset));
        const auto value = body.take(*length, "property value");
        if (*form == format::ValueForm::Text && value.back() != 0)
            fail(what + ": its text is not followed by a zero byte");
        // Rejecting a repeated code here is what lets ControlRecord::find return the first match
        // as the only one.
        if (const RecordProperty* earlier = control.find(code))
            fail(what + " is stored a second time (first" + at(earlier->offset) + ")");
        control.properties.push_back({code, codeAt, value});
    }
}

} // namespace design
