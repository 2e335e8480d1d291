// The picture wrapper: what is written, what is read back, and a damaged
// wrapper refused with its own error, never read past its end.
#include "support/DesignFixture.h"
#include "support/RowName.h"

#include "design/DesignError.h"
#include "design/PictureWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using design_fixture::Bytes;
using design_fixture::putU32;
using design_fixture::u32At;
namespace wrapper = design::pictureWrapper;

namespace {

// One row of the round-trip suite: a label that names the test, and the stream to wrap.
struct StreamRow {
    const char* what;
    Bytes stream;
};

class WrapperRoundTrip : public ::testing::TestWithParam<StreamRow> {};

// The written layout is a 4-byte outer size of n + 8 covering tag, image length and stream, then
// four tag bytes, then a 4-byte image length n, then the stream at byte 12. For the 4-byte
// shortest stream that makes 16 bytes with outer size 12.
TEST_P(WrapperRoundTrip, WritesTheFieldsAndReadsTheStreamBack) {
    const Bytes& stream = GetParam().stream;
    Bytes wrapped = wrapper::write(stream);

    const auto n = static_cast<std::uint32_t>(stream.size());
    ASSERT_EQ(wrapped.size(), n + 12);
    EXPECT_EQ(u32At(wrapped, 0), n + 8);
    EXPECT_EQ((Bytes{wrapped.begin() + 4, wrapped.begin() + 8}), (Bytes{0x6C, 0x74, 0x00, 0x00}));
    EXPECT_EQ(u32At(wrapped, 8), n);
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), wrapped.begin() + 12));

    // Whatever follows the wrapper belongs to the next property.
    wrapped.insert(wrapped.end(), {0x03, 0xFF, 0xD9});
    // read must report the wrapper's own size, not the buffer's, and the pointer comparison shows
    // it hands back a view into the buffer at byte 12 rather than a copy.
    const auto read = wrapper::read(wrapped);
    EXPECT_EQ(read.size, n + 12);
    EXPECT_EQ(read.stream.data(), wrapped.data() + 12);
    EXPECT_EQ(Bytes(read.stream.begin(), read.stream.end()), stream);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, WrapperRoundTrip,
    ::testing::Values(StreamRow{"shortest stream", {0xFF, 0xD8, 0xFF, 0xD9}},
                      StreamRow{"EOI bytes inside", {0xFF, 0xD8, 0xFF, 0xD9, 0x00, 0xFF, 0xD9}},
                      StreamRow{"tiny picture", design_fixture::flatJpeg(8, 8, {1, 2, 3})}),
    testing_support::NameRowsByWhat());

// Each stream breaks a rule the reader checks: it is empty, or it is three bytes ending D8 D9 with
// no FF before them, or it has no FF D8 at the start, or a byte follows the final FF D9.
TEST(PictureWrapper, WriterRefusesWhatTheReaderWouldRefuse) {
    for (const Bytes& stream : {Bytes{}, Bytes{0xFF, 0xD8, 0xD9}, Bytes{0x00, 0xD8, 0xFF, 0xD9},
                                Bytes{0xFF, 0xD8, 0xFF, 0xD9, 0x00}})
        EXPECT_THROW(wrapper::write(stream), design::DesignError) << stream.size() << " bytes";
}

// A labelled change to a good wrapper, together with a piece of the error text that change must
// produce.
struct DamageRow {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* message;
};

class DamagedWrapper : public ::testing::TestWithParam<DamageRow> {};

// The wrapper stands at byte 1000 of its record; errors name record offsets.
TEST_P(DamagedWrapper, IsRefusedSayingWhatIsWrong) {
    // A 6-byte stream gives an 18-byte wrapper with outer size 14 and image length 6, so the rows
    // below expect fields at 1000, 1004 and 1008 and the stream at 1012.
    Bytes wrapped = wrapper::write(Bytes{0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9});
    GetParam().damage(wrapped);
    try {
        wrapper::read(wrapped, 1000);
        FAIL() << "damaged wrapper was read";
    } catch (const design::DesignError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

// Worked cases: dropping the last byte leaves 17, so 13 follow the outer size. The bad-tag row
// turns the little-endian tag into 0x0000756C. An outer size of 7 cannot hold the 8 bytes of tag
// and image length.
const DamageRow kDamage[] = {
    {"empty", [](Bytes& b) { b.clear(); }, "outer size at byte 1000 needs 4 bytes"},
    {"cut inside the outer size", [](Bytes& b) { b.resize(3); }, "only 3 remain"},
    {"cut after the outer size", [](Bytes& b) { b.resize(4); },
     "outer size 14, past the end: only 0 bytes follow"},
    {"cut inside the stream", [](Bytes& b) { b.pop_back(); },
     "outer size 14, past the end: only 13 bytes follow"},
    {"outer size past the end", [](Bytes& b) { putU32(b, 0, 0xFFFF'FFFF); }, "past the end"},
    {"outer size too small for the header", [](Bytes& b) { putU32(b, 0, 7); },
     "outer size 7, too small for its tag and image length"},
    {"bad tag", [](Bytes& b) { b[5] = 0x75; }, "tag 0x0000756C at byte 1004, not 0x0000746C"},
    {"image length larger than the outer size says", [](Bytes& b) { putU32(b, 8, 7); },
     "image length 7 at byte 1008 disagrees with outer size 14"},
    {"image length smaller than the outer size says", [](Bytes& b) { putU32(b, 8, 5); },
     "image length 5 at byte 1008 disagrees with outer size 14"},
    {"image length far past the end", [](Bytes& b) { putU32(b, 8, 0xFFFF'FFF8); },
     "disagrees with outer size"},
    {"outer size and image length both shrunk",
     [](Bytes& b) {
         // Outer size 12 and image length 4 agree, so the stream check runs on FF D8 01 02, which
         // lacks the closing FF D9.
         putU32(b, 0, 12);
         putU32(b, 8, 4);
     },
     "JPEG stream at byte 1012 of 4 bytes does not end with FF D9"},
    {"empty stream",
     [](Bytes& b) {
         // With both sizes describing an empty stream, the start check is the one that fails.
         putU32(b, 0, 8);
         putU32(b, 8, 0);
     },
     "JPEG stream at byte 1012 does not start with FF D8"},
    {"stream without SOI", [](Bytes& b) { b[13] = 0xD9; }, "does not start with FF D8"},
    {"stream without EOI", [](Bytes& b) { b.back() = 0xD8; }, "does not end with FF D9"},
};

INSTANTIATE_TEST_SUITE_P(Rows, DamagedWrapper, ::testing::ValuesIn(kDamage),
                         testing_support::NameRowsByWhat());

// Every prefix shorter than the whole wrapper, down to zero bytes, must be refused.
TEST(PictureWrapper, EveryTruncationIsRefused) {
    const Bytes whole = wrapper::write(design_fixture::flatJpeg(8, 8, {9, 9, 9}));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // A copy of exactly `size` bytes, so AddressSanitizer sees any read past it.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(wrapper::read(cut), design::DesignError) << "cut at " << size;
    }
}

} // namespace
