/*
 * Rebuilds from fixed parts the exact header that every stream of the set must carry, then
 * compares a real stream's segments against it field by field. Each builder returns only a segment
 * body, without marker or length. setLayout pairs each body with its expected offset and length
 * field in stream order. expectSetHeader parses the stream with headerSegments and walks both
 * lists together. expectPlainScanToEoi then checks the bytes after that header.
 */
#include "SetLayout.h"

#include "JpegSegment.h"
#include "StandardHuffmanTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t soi = 0xD8, app0 = 0xE0, dqt = 0xDB, sof0 = 0xC0, dht = 0xC4, sos = 0xDA;

// Big-endian, as JPEG size fields are: 600 becomes 02 58.
void append16(Bytes& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

Bytes jfif() {
    return {
        'J', 'F', 'I', 'F', 0, // identifier
        1,   1,                // version 1.01
        1,                     // density in dots per inch
        0,   100, 0,   100,    // 100 across, 100 down
        0,   0,                // no thumbnail
    };
}

Bytes allOnesTable(std::uint8_t table) {
    // The table's id (8-bit entries), then its 64 entries.
    Bytes body(1 + 64, 1);
    body[0] = table;
    return body;
}

// Precision 8 bits, then height before width, as SOF0 stores them, then the component count.
Bytes frame(int width, int height) {
    Bytes body{8};
    append16(body, height);
    append16(body, width);
    body.push_back(3);
    // Component id, horizontal and vertical sampling, quantisation table.
    body.insert(body.end(), {1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    return body;
}

Bytes huffman(std::uint8_t classAndId, const HuffmanTable& table) {
    Bytes body;
    body.reserve(1 + table.counts.size() + table.symbols.size());
    body.push_back(classAndId);
    body.insert(body.end(), table.counts.begin(), table.counts.end());
    body.insert(body.end(), table.symbols.begin(), table.symbols.end());
    return body;
}

Bytes scan() {
    // Three components: id, then DC and AC table; spectral selection 0 ... 63,
    // no successive approximation.
    return {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
}

struct ExpectedSegment {
    std::size_t offset;
    std::uint8_t marker;
    std::size_t length;
    Bytes body;
};

// Each offset is the previous offset + 2 + the previous length: APP0 at 2 with length 16 puts the
// first DQT at 20, and 20 + 2 + 67 gives 89. DQT length 67 is 2 + 1 id byte + 64 entries. A DC DHT
// of length 31 is 2 + 1 + 16 counts + 12 symbols, and an AC DHT of length 181 carries 162 symbols.
std::vector<ExpectedSegment> setLayout(int width, int height) {
    return {
        {0, soi, 0, {}},
        {2, app0, 16, jfif()},
        {20, dqt, 67, allOnesTable(0)},
        {89, dqt, 67, allOnesTable(1)},
        {158, sof0, 17, frame(width, height)},
        {177, dht, 31, huffman(0x00, luminanceDc)},
        {210, dht, 181, huffman(0x10, luminanceAc)},
        {393, dht, 31, huffman(0x01, chrominanceDc)},
        {426, dht, 181, huffman(0x11, chrominanceAc)},
        {609, sos, 12, scan()},
    };
}

} // namespace

void expectSetHeader(std::span<const std::uint8_t> stream, int width, int height) {
    std::vector<JpegSegment> segments;
    ASSERT_NO_THROW(segments = headerSegments(stream));
    const auto expected = setLayout(width, height);
    // Stops the test here if the counts differ, because the loop below indexes both lists by the
    // same i.
    ASSERT_EQ(segments.size(), expected.size()) << "segments up to the scan header";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_EQ(segments[i].offset, expected[i].offset);
        EXPECT_EQ(segments[i].marker, expected[i].marker);
        EXPECT_EQ(segments[i].length, expected[i].length);
        EXPECT_EQ(Bytes(segments[i].body.begin(), segments[i].body.end()), expected[i].body);
    }
    const JpegSegment& scanHeader = segments.back();
    // The scan header must end exactly at the shared header size: 609 + 2 + 12 = 623.
    EXPECT_EQ(scanHeader.offset + 2 + scanHeader.length, setHeaderSize);
}

void expectPlainScanToEoi(std::span<const std::uint8_t> stream) {
    // Requires at least one scan byte beyond the header and EOI, so that end lies past
    // setHeaderSize and stream.size() - 2 cannot wrap.
    ASSERT_GT(stream.size(), setHeaderSize + 2);
    // end indexes the last two bytes, which must be EOI; the scan check stops before them.
    const std::size_t end = stream.size() - 2;
    EXPECT_EQ(stream[end], 0xFF);
    EXPECT_EQ(stream[end + 1], 0xD9);
    // Inside entropy-coded data a data byte FF is always followed by a stuffed
    // 00; anything else is a marker.
    for (std::size_t at = setHeaderSize; at < end; ++at) {
        // Since at < end, at + 1 is at most the EOI's FF and so stays inside the stream.
        if (stream[at] == 0xFF) {
            ASSERT_EQ(stream[at + 1], 0x00) << "marker inside the scan at byte " << at;
            // Skips the stuffed 00 so it is not taken as the first byte of the next pair.
            ++at;
        }
    }
}

} // namespace test
