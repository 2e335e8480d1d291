// The record carried in the program, byte by byte where its layout is fixed,
// and read back in full: the window's values and all 19 pictures.
#include "design/DesignRecordReader.h"
#include "design/DesignRecordWriter.h"
#include "design/EmbeddedRecord.h"
#include "design/ValveDesign.h"
#include "runtime/FormLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A missing file reads as an empty vector. IsWhatTheWriterMakesOfTheCommittedPictures turns that
// into a failure by requiring more than 4 bytes per picture.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed pictures, in holder order.
std::vector<Bytes> frames() {
    std::vector<Bytes> pictures;
    // Holders 0 to 18, read in that order.
    for (int i = 0; i < 19; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/assets/frames/image1_%02d.jpg", i);
        pictures.push_back(readFile(std::string(BROVASK_SOURCE_DIR) + name));
    }
    return pictures;
}

class RealRecord : public ::testing::Test {
  protected:
    // The record as built into the program; pictures are the same frames read from the source
    // tree, so tests can tie the two together.
    std::span<const std::uint8_t> record = design::embeddedRecord();
    std::vector<Bytes> pictures = frames();

    // Little-endian. The casts on the low and top bytes keep the top byte's shift by 24 in
    // unsigned arithmetic.
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(record[at]) | record[at + 1] << 8 | record[at + 2] << 16 |
               static_cast<std::uint32_t>(record[at + 3]) << 24;
    }
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(record[at] | record[at + 1] << 8);
    }
    // Copies count bytes from at; the caller keeps at + count inside the record.
    Bytes slice(std::size_t at, std::size_t count) const {
        return {record.begin() + static_cast<std::ptrdiff_t>(at),
                record.begin() + static_cast<std::ptrdiff_t>(at + count)};
    }
    static Bytes text(std::string_view characters) {
        return {characters.begin(), characters.end()};
    }
};

// Regenerates the record from the committed pictures and requires the embedded one to match it
// byte for byte.
TEST_F(RealRecord, IsWhatTheWriterMakesOfTheCommittedPictures) {
    for (const Bytes& picture : pictures)
        ASSERT_GT(picture.size(), 4u) << "assets/frames is incomplete";
    const Bytes written = design::DesignRecordWriter().write(design::valve::designTree(pictures));
    EXPECT_TRUE(std::equal(record.begin(), record.end(), written.begin(), written.end()));
}

TEST_F(RealRecord, HeaderAndTotalLength) {
    std::size_t streams = 0;
    for (const Bytes& picture : pictures)
        streams += picture.size();
    // The record is 1269 bytes plus the sum of the stream sizes, so each picture is stored whole
    // with no other size-dependent growth.
    ASSERT_EQ(record.size(), 1269 + streams);

    EXPECT_EQ(slice(0, 5), (Bytes{0xFF, 0xCC, 49, 0, 3}));
    EXPECT_EQ(slice(5, 16), (Bytes{0xF7, 0x0B, 0x1D, 0xB7, 0x90, 0x62, 0xD7, 0x4B, 0x89, 0xC9, 0x0D,
                                   0xFA, 0x24, 0xF0, 0xA7, 0x47}));
    EXPECT_EQ(slice(21, 16), (Bytes{0xF2, 0xE3, 0x0C, 0xE1, 0x67, 0x50, 0xA1, 0x4D, 0x8D, 0x78,
                                    0xCF, 0x09, 0x37, 0xC0, 0x0A, 0x65}));
    EXPECT_EQ(slice(37, 16), (Bytes{0x3A, 0x4F, 0xAD, 0x33, 0x99, 0x66, 0xCF, 0x11, 0xB7, 0x0C,
                                    0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93}));
    EXPECT_EQ(slice(53, 36), Bytes(36, 0));
    // The total length counts from its own first byte at 89 to the end of the record.
    EXPECT_EQ(u32(89), record.size() - 89);
    // The record ends exactly after the window's children are closed.
    EXPECT_EQ(slice(record.size() - 2, 2), (Bytes{0x02, 0x04}));
}

TEST_F(RealRecord, WindowRecord) {
    // The window record's length is 215, so its end byte is at 93 + 215 - 1 = 307.
    EXPECT_EQ(u32(93), 215u);
    EXPECT_EQ(record[97], 0);
    // Name length 13 at 98, then the name at 100, a zero byte at 113, and the kind code at 114.
    EXPECT_EQ(u16(98), 13);
    EXPECT_EQ(slice(100, 13), text("Brovask_Valve"));
    EXPECT_EQ(record[113], 0);
    EXPECT_EQ(record[114], 0x0D);

    // Property 0x01 with a 16-bit length 0x008A, that is 138, which is the caption's character
    // count: 30 + 25 + 51 + 16 + 5 + 11.
    Bytes properties = {0x01, 0x8A, 0x00};
    const std::string caption = std::string(30, ' ') + "Zavrelimunqostardifelbrok" +
                                std::string(51, ' ') + "Use: mouse , . /" + std::string(5, ' ') +
                                "ESC to Quit";
    properties.insert(properties.end(), caption.begin(), caption.end());
    const Bytes rest = {0x00, 0x19, 0x03, 0x00, 0x43, 0x00, 0x22, 0x01, 0x23, 0xFF, 0xFF,
                        0xFF, 0xFF, 0x24, 0x05, 0x00, 'F',  'o',  'r',  'm',  '1',  0x00,
                        0x26, 0x00, 0x27, 0x00, 0x28, 0x00, 0x32, 0x00, 0x35, 0x2D, 0x00,
                        0x00, 0x00, 0xB3, 0x01, 0x00, 0x00, 0xD1, 0x2E, 0x00, 0x00, 0x46,
                        0x23, 0x00, 0x00, 0x3E, 0x00, 0x46, 0x01};
    properties.insert(properties.end(), rest.begin(), rest.end());
    // The 3 bytes of code and length, 138 of text and 51 more fill 115 to 306, just before the end
    // byte.
    ASSERT_EQ(properties.size(), 192u);
    EXPECT_EQ(slice(115, 192), properties);
    EXPECT_EQ(record[307], 0xFF);
}

// Property 0x23 holds FF FF FF FF: the end byte is found through the value
// forms, not by looking for the first FF.
TEST_F(RealRecord, FourFFBytesAreNotTakenForTheEndByte) {
    const std::size_t firstFF = static_cast<std::size_t>(
        std::find(record.begin() + 115, record.end(), 0xFF) - record.begin());
    // A search for the first FF stops at 265, inside property 0x23's value, well before the real
    // end at 307.
    EXPECT_EQ(firstFF, 265u);

    const auto parsed = design::readDesignRecord(record);
    const auto& window = parsed.records.at(0);
    EXPECT_EQ(window.endOffset, 307u);
    std::vector<int> codes;
    for (const auto& property : window.properties)
        codes.push_back(property.code);
    // Properties in stored order; a code taken from inside a value would show up here as an extra
    // entry.
    EXPECT_EQ(codes, (std::vector<int>{0x01, 0x19, 0x43, 0x22, 0x23, 0x24, 0x26, 0x27, 0x28, 0x32,
                                       0x35, 0x3E, 0x46}));
}

TEST_F(RealRecord, PictureAreaAndTimer) {
    EXPECT_EQ(record[308], 0x01);
    // The picture area's length is 51, so its end byte is at 309 + 51 - 1 = 359.
    EXPECT_EQ(u32(309), 51u);
    EXPECT_EQ(record[313], 1);
    EXPECT_EQ(u16(314), 8);
    EXPECT_EQ(slice(316, 8), text("Picture1"));
    EXPECT_EQ(record[324], 0);
    EXPECT_EQ(record[325], 0x00);
    EXPECT_EQ(slice(326, 33),
              (Bytes{0x05, 0x00, 0x00, 0x00, 0x00, 0x97, 0x3B, 0xA7, 0x2B, 0x12, 0x00,
                     0x00, 0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0xB1, 0x47, 0x6F, 0x41, 0xD9, 0xCC, 0x6E, 0x41, 0x43, 0x00}));
    EXPECT_EQ(record[359], 0xFF);

    EXPECT_EQ(record[360], 0x01);
    // The timer's length is 31, so its end byte is at 361 + 31 - 1 = 391; tree markers stand at
    // 360 and 392.
    EXPECT_EQ(u32(361), 31u);
    EXPECT_EQ(record[365], 2);
    EXPECT_EQ(u16(366), 6);
    EXPECT_EQ(slice(368, 6), text("Timer1"));
    EXPECT_EQ(record[374], 0);
    EXPECT_EQ(record[375], 0x0B);
    EXPECT_EQ(slice(376, 15), (Bytes{0x03, 0xF4, 0x01, 0x00, 0x00, 0x07, 0x48, 0x03, 0x00, 0x00,
                                     0x08, 0x38, 0x04, 0x00, 0x00}));
    EXPECT_EQ(record[391], 0xFF);
    EXPECT_EQ(record[392], 0x02);
}

TEST_F(RealRecord, ScaleReadsAsModeThenFourSingles) {
    // Property 0x1A is followed by a 16-bit mode of 0 and four 32-bit floats at 341 to 356.
    ASSERT_EQ(record[338], 0x1A);
    EXPECT_EQ(u16(339), 0);
    float values[4];
    std::memcpy(values, record.data() + 341, sizeof values);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_EQ(values[1], 0.0f);
    EXPECT_EQ(values[2], 14.955003f);
    EXPECT_EQ(values[3], 14.925012f);
}

TEST_F(RealRecord, FirstHolderRecord) {
    // n is holder 0's stream size; the holder's other parts have fixed sizes around it.
    const auto n = static_cast<std::uint32_t>(pictures[0].size());
    EXPECT_EQ(record[393], 0x03);
    // The top bit is the holder flag, and the rest is the length n + 45.
    EXPECT_EQ(u32(394), 0x8000'0000u | (n + 8 + 37));
    EXPECT_EQ(record[398], 3);
    EXPECT_EQ(u16(399), 0);
    EXPECT_EQ(u16(401), 6);
    EXPECT_EQ(slice(403, 6), text("Image1"));
    EXPECT_EQ(record[409], 0);
    EXPECT_EQ(record[410], 0x18);
    // Property 0x01 with index 0, then property 0x02's code at 414.
    EXPECT_EQ(slice(411, 4), (Bytes{0x01, 0x00, 0x00, 0x02}));
    // The outer size n + 8 at 415 covers the 4 tag bytes, the 4-byte inner length and the stream.
    EXPECT_EQ(u32(415), n + 8);
    EXPECT_EQ(slice(419, 4), (Bytes{0x6C, 0x74, 0x00, 0x00}));
    EXPECT_EQ(u32(423), n);
    EXPECT_EQ(slice(427, n), pictures[0]);
    // With the length n + 45 from 394, the end byte FF lands at 427 + n + 11.
    EXPECT_EQ(slice(427 + n, 12),
              (Bytes{0x03, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x2E, 0x28, 0x23, 0x08, 0x00, 0xFF}));
    EXPECT_EQ(record[427 + n + 12], 0x03);
}

TEST_F(RealRecord, HoldersStandZeroFirstThenByFallingIndexEachWithItsIndexTwice) {
    const auto parsed = design::readDesignRecord(record);
    // Window, picture area and timer, then the 19 holders.
    ASSERT_EQ(parsed.records.size(), 3u + 19u);
    std::vector<int> order;
    for (std::size_t i = 0; i < parsed.records.size(); ++i) {
        const auto& control = parsed.records[i];
        const bool holder = i >= 3;
        // Only the holders carry the top-bit flag in their length field.
        EXPECT_EQ((u32(control.lengthOffset) & 0x8000'0000u) != 0, holder) << control.name;
        if (!holder)
            continue;
        EXPECT_EQ(record[*control.markerOffset], 0x03);
        // Both stored copies of the index must equal the parsed index.
        EXPECT_EQ(u16(control.lengthOffset + 5), *control.index);
        EXPECT_EQ(u16(control.find(0x01)->offset + 1), *control.index);
        const auto& picture = pictures[*control.index];
        // Every holder follows holder 0's layout: its length is n + 45.
        EXPECT_EQ(control.length, picture.size() + 8 + 37);
        // Property 0x02's value is the whole wrapper: 12 bytes of outer size, tag and inner
        // length, then the stream.
        EXPECT_EQ(control.find(0x02)->value.size(), picture.size() + 12);
        order.push_back(*control.index);
    }
    EXPECT_EQ(order,
              (std::vector<int>{0, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // Only the closing 02 04 follows the last holder's end byte.
    EXPECT_EQ(parsed.records.back().endOffset + 3, record.size());
}

TEST_F(RealRecord, LoadsWithEveryPictureDecoded) {
    const runtime::FormDesign form = runtime::loadFormDesign(record, design::valve::kImageCount);
    EXPECT_EQ(form.caption, design::valve::kCaption);
    EXPECT_EQ(form.clientArea.width, 11985);
    EXPECT_EQ(form.clientArea.height, 9030);
    EXPECT_EQ(form.timer.interval, 500);
    ASSERT_EQ(form.images.size(), 19u);
    for (std::size_t i = 0; i < form.images.size(); ++i) {
        const auto& image = form.images[i];
        // Images come in stored order: index 0 first, then 19 - i, so i = 1 is holder 18.
        EXPECT_EQ(image.index, i == 0 ? 0 : 19 - static_cast<int>(i));
        EXPECT_EQ(image.picture.width(), 800) << "holder " << image.index;
        EXPECT_EQ(image.picture.height(), 600) << "holder " << image.index;
    }
}

} // namespace
