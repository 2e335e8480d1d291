#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small stand-ins for the real pictures and record, made in the test.
namespace design_fixture {

using Bytes = std::vector<std::uint8_t>;

// A JPEG stream of one flat colour, encoded here with libjpeg-turbo.
Bytes flatJpeg(int width, int height, std::array<std::uint8_t, 3> rgb);

// Two tiny pictures of different size and colour, holder 0 then holder 1.
std::vector<Bytes> twoPictures();
inline constexpr std::array<std::uint8_t, 3> kColour0 = {200, 30, 30};
inline constexpr std::array<std::uint8_t, 3> kColour1 = {30, 30, 200};
inline constexpr int kWidth0 = 16, kHeight0 = 8, kWidth1 = 8, kHeight1 = 24;

// The window's design record with the two pictures above: the same shape as
// the real one, a few kilobytes long.
Bytes twoPictureRecord();

// The window's own design record, every value as the program carries it, but
// with 19 tiny pictures, each a flat grey of its own (holderGrey), so that a
// test can tell which holder's picture it sees; and those pictures, in holder
// order, for a test to change before it writes its own record.
Bytes smallValveRecord();
std::vector<Bytes> smallValvePictures();
std::uint8_t holderGrey(int holder);

std::uint32_t u32At(const Bytes& bytes, std::size_t offset);
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value);
std::uint16_t u16At(const Bytes& bytes, std::size_t offset);
void putU16(Bytes& bytes, std::size_t offset, std::uint16_t value);

} // namespace design_fixture
