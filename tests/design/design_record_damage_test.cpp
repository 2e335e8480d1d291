// A damaged design record is refused with an error that says what is wrong
// and where; it never crashes, hangs or reads outside the record. Run under
// AddressSanitizer, every case here is also a check for reads out of bounds.
#include "support/DesignFixture.h"
#include "support/RowName.h"

#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/DesignRecordWriter.h"
#include "design/ValveDesign.h"
#include "runtime/FormLoader.h"
#include "runtime/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using design_fixture::Bytes;
using design_fixture::putU16;
using design_fixture::putU32;
using design_fixture::u32At;

namespace {

// The fixture record holds exactly two picture holders, and the loader is told to expect that
// many.
constexpr std::size_t kHolders = 2;

// Passes only if loading throws RuntimeError with message in its text. A load that returns fails
// explicitly. Any other exception type is not caught here, so gtest reports it as a failure too.
void expectRefused(const Bytes& bytes, const std::string& message) {
    try {
        runtime::loadFormDesign(bytes, kHolders);
        FAIL() << "damaged record was read";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(message));
    }
}

// If the untouched fixture failed to load, every refusal below would prove nothing.
TEST(DamagedDesignRecord, FixtureItselfIsSound) {
    EXPECT_EQ(runtime::loadFormDesign(design_fixture::twoPictureRecord(), kHolders).images.size(),
              kHolders);
}

TEST(DamagedDesignRecord, EveryTruncationIsRefused) {
    const Bytes whole = design_fixture::twoPictureRecord();
    // Covers every proper prefix, from empty up to one byte short, and each one must throw.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(runtime::loadFormDesign(cut, kHolders), runtime::RuntimeError)
            << "cut at " << size;
    }
}

// The header's total length would give any cut away at once; with it made to
// agree, the damage must be found where the cut is.
TEST(DamagedDesignRecord, EveryTruncationWithAgreeingTotalLengthIsRefused) {
    const Bytes whole = design_fixture::twoPictureRecord();
    // Starts at 93, the first byte after the total-length field at 89 to 92, so that the field
    // exists to be rewritten.
    for (std::size_t size = 93; size < whole.size(); ++size) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        // Makes the prefix claim its own size. For example, a cut at 200 stores 111, so the header
        // check passes and the damage must be found inside the records.
        putU32(cut, 89, static_cast<std::uint32_t>(size - 89));
        EXPECT_THROW(runtime::loadFormDesign(cut, kHolders), runtime::RuntimeError)
            << "cut at " << size;
    }
}

// Where things lie in the sound fixture, for rows that damage a holder.
struct Layout {
    std::size_t holder0;  // length field of Image1(0)
    std::size_t holder1;  // length field of Image1(1)
    std::size_t wrapper1; // picture wrapper of Image1(1)
    // One past the last byte of holder 1's JPEG stream.
    std::size_t streamEnd1;
};

// Takes the offsets from a parse of the sound record. Records 0 to 2 are the window, the picture
// area and the timer, so records 3 and 4 are the first two holders in stored order.
Layout layoutOf(const Bytes& bytes) {
    const auto record = design::readDesignRecord(bytes);
    const auto& image1 = record.records.at(4);
    // Property 0x02 carries the picture; its value starts one byte past the code, with the
    // wrapper's outer size.
    const std::size_t wrapper = image1.find(0x02)->offset + 1;
    // The outer size counts the tag, the inner length and the stream (n + 8). So wrapper + 4 +
    // outer size lands one past the stream's last byte.
    return {record.records.at(3).lengthOffset, image1.lengthOffset, wrapper,
            wrapper + 4 + u32At(bytes, wrapper)};
}

// One case: a row name, a change made to a fresh fixture given its sound layout, and text that the
// error must contain.
struct DamageRow {
    const char* what;
    std::function<void(Bytes&, const Layout&)> damage;
    const char* message;
};

class DamagedField : public ::testing::TestWithParam<DamageRow> {};

TEST_P(DamagedField, IsRefusedSayingWhatAndWhere) {
    Bytes bytes = design_fixture::twoPictureRecord();
    // The layout is read before the damage, so its offsets describe the sound record.
    GetParam().damage(bytes, layoutOf(bytes));
    expectRefused(bytes, GetParam().message);
}

// Rows before the holders use fixed offsets that match the byte numbers in their messages: window
// record at 93, picture area at 309, timer at 361. Holder rows take their offsets from Layout,
// because holder lengths depend on the picture bytes.
const DamageRow kDamage[] = {
    // Header.
    {"leading bytes", [](Bytes& b, const Layout&) { b[1] = 0xCD; }, "does not start with FF CC"},
    {"identifier block length", [](Bytes& b, const Layout&) { putU16(b, 2, 50); },
     "identifier block length 50 at byte 2 disagrees with its count of 3"},
    {"identifier count", [](Bytes& b, const Layout&) { b[4] = 2; },
     "disagrees with its count of 2"},
    {"total length past the end", [](Bytes& b, const Layout&) { putU32(b, 89, u32At(b, 89) + 1); },
     "at byte 89 runs past the end"},
    {"total length short of the end",
     [](Bytes& b, const Layout&) { putU32(b, 89, u32At(b, 89) - 1); },
     "at byte 89 ends the record early: 1 bytes follow"},
    {"byte after the final marker", [](Bytes& b, const Layout&) { b.push_back(0x04); },
     "ends the record early"},
    // The window's record.
    {"window length past the end", [](Bytes& b, const Layout&) { putU32(b, 93, 0x7FFF'FFF0); },
     "record at byte 93 has length 2147483632, past the end"},
    {"window length too short for a head", [](Bytes& b, const Layout&) { putU32(b, 93, 9); },
     "too short for its head"},
    {"window length one short", [](Bytes& b, const Layout&) { putU32(b, 93, 214); },
     "property 0x46 at byte 305 of Brovask_Valve (byte) runs past the record's end byte at byte "
     "306"},
    {"window length one long", [](Bytes& b, const Layout&) { putU32(b, 93, 216); },
     "should end with FF at byte 308, found 0x01"},
    {"window name without its terminator", [](Bytes& b, const Layout&) { b[113] = 'x'; },
     "name at byte 100 is not followed by a zero byte"},
    {"window name longer than its record", [](Bytes& b, const Layout&) { putU16(b, 98, 500); },
     "cannot hold its head"},
    {"window of another kind", [](Bytes& b, const Layout&) { b[114] = 0x0C; },
     "first record at byte 93 has kind code 0x0C, not the window's 0x0D"},
    {"caption one character longer", [](Bytes& b, const Layout&) { putU16(b, 116, 139); },
     "property 0x01 at byte 115 of Brovask_Valve: its text is not followed by a zero byte"},
    {"caption longer than its record", [](Bytes& b, const Layout&) { putU16(b, 116, 0xFFFF); },
     "(counted text) runs past the record's end byte at byte 307"},
    {"property stored twice", [](Bytes& b, const Layout&) { b[262] = 0x43; },
     "property 0x43 at byte 262 of Brovask_Valve is stored a second time (first at byte 260)"},
    // Tree markers.
    {"unknown marker", [](Bytes& b, const Layout&) { b[308] = 0x05; },
     "unknown tree marker 0x05 at byte 308"},
    {"window given a sibling", [](Bytes& b, const Layout&) { b[308] = 0x03; },
     "tree marker 03 at byte 308 gives the window a sibling"},
    {"window ended with lists open", [](Bytes& b, const Layout&) { b[392] = 0x04; },
     "tree marker 04 at byte 392 ends the window while 2 list(s) of children are still open"},
    {"list closed that was never opened", [](Bytes& b, const Layout&) { b.back() = 0x02; },
     "closes a list of children that was never opened"},
    {"final marker not last", [](Bytes& b, const Layout&) { b[b.size() - 2] = 0x04; },
     "ends the window while 1 list(s)"},
    // Controls.
    {"picture area end byte", [](Bytes& b, const Layout&) { b[359] = 0x00; },
     "(Picture1, length 51) should end with FF at byte 359, found 0x00"},
    {"picture area length one long", [](Bytes& b, const Layout&) { putU32(b, 309, 52); },
     "should end with FF at byte 360"},
    {"picture area of an unknown kind", [](Bytes& b, const Layout&) { b[325] = 0x22; },
     "holds no picture area"},
    {"second timer", [](Bytes& b, const Layout&) { b[325] = 0x0B; },
     "a second timer, Timer1 (record at byte 361); the first is Picture1 (record at byte 309)"},
    {"timer property stored twice", [](Bytes& b, const Layout&) { b[381] = 0x03; },
     "stored a second time"},
    // Holders.
    {"holder without its index flag",
     [](Bytes& b, const Layout& l) { putU32(b, l.holder0, u32At(b, l.holder0) & 0x7FFF'FFFF); },
     "is not followed by a zero byte"},
    {"holder length past the end",
     [](Bytes& b, const Layout& l) { putU32(b, l.holder1, 0xFFFF'FFF0); }, "past the end"},
    {"holder length one short",
     [](Bytes& b, const Layout& l) { putU32(b, l.holder1, u32At(b, l.holder1) - 1); },
     "runs past the record's end byte"},
    {"holder indices disagree", [](Bytes& b, const Layout& l) { b[l.holder0 + 18] = 1; },
     "Image1(0) (record at byte 394) stores the index 1 at byte 411, not its own"},
    {"holder stored twice",
     [](Bytes& b, const Layout& l) {
         // A holder stores its index twice, at holder + 5 in its head and as property 0x01's value
         // at holder + 18. Both copies are set to 0 so they agree, and only the duplicate is left
         // to be found.
         putU16(b, l.holder1 + 5, 0);
         putU16(b, l.holder1 + 18, 0);
     },
     "picture holder 0 is stored twice: Image1(0) (record at byte 394) and Image1(0)"},
    {"holder index out of range",
     [](Bytes& b, const Layout& l) {
         // Index 7 lies outside 0 to 1 for two holders. Both copies agree, so only the range check
         // can refuse it.
         putU16(b, l.holder1 + 5, 7);
         putU16(b, l.holder1 + 18, 7);
     },
     "has index 7, outside 0 to 1"},
    {"holder without a picture", [](Bytes& b, const Layout& l) { b[l.holder1 + 20] = 0x7F; },
     "stores no picture"},
    {"wrapper tag", [](Bytes& b, const Layout& l) { b[l.wrapper1 + 4] = 0x6D; },
     "has tag 0x0000746D"},
    {"wrapper image length",
     [](Bytes& b, const Layout& l) { putU32(b, l.wrapper1 + 8, u32At(b, l.wrapper1 + 8) + 1); },
     "disagrees with outer size"},
    {"wrapper outer size past its record",
     [](Bytes& b, const Layout& l) { putU32(b, l.wrapper1, 0x00FF'FFFF); },
     "(counted block) runs past the record's end byte"},
    {"stream without SOI", [](Bytes& b, const Layout& l) { b[l.wrapper1 + 13] = 0x00; },
     "does not start with FF D8"},
    {"stream without EOI", [](Bytes& b, const Layout& l) { b[l.streamEnd1 - 1] = 0x00; },
     "does not end with FF D9"},
    {"stream that does not decode",
     [](Bytes& b, const Layout& l) {
         // Zeroes 26 bytes just after the stream's FF D8 at wrapper + 12. SOI and EOI stay intact,
         // so only the decode can fail, and the error names the holder.
         for (std::size_t i = l.wrapper1 + 14; i < l.wrapper1 + 40; ++i)
             b[i] = 0x00;
     },
     "picture of holder Image1(1): "},
};

// Each row becomes one test, named from its what text.
INSTANTIATE_TEST_SUITE_P(Rows, DamagedField, ::testing::ValuesIn(kDamage),
                         testing_support::NameRowsByWhat());

TEST(DamagedDesignRecord, MissingHolderIsNamed) {
    std::vector<Bytes> pictures = design_fixture::twoPictures();
    // A third, 8 x 8 picture makes three holders, so that dropping one leaves a gap inside the
    // index range.
    pictures.push_back(design_fixture::flatJpeg(8, 8, {0, 0, 0}));
    auto tree = design::valve::designTree(pictures);
    // Stored order is 0, 2, 1: drop holder 1, the last.
    tree.window.children.pop_back();
    // The tree is written with holder 1 removed. The loader is still asked for 3 holders, so it
    // must name index 1 as missing rather than only count too few.
    const Bytes bytes = design::DesignRecordWriter().write(tree);
    try {
        runtime::loadFormDesign(bytes, 3);
        FAIL() << "record without holder 1 was read";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("picture holder 1 is missing"));
    }
}

} // namespace
