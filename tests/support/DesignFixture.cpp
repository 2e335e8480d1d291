/*
 * Builds test inputs for the design record: flat-colour JPEG pictures, records written from them
 * through the valve design tree, and little-endian readers and writers for patching record bytes.
 * Every record helper encodes its pictures first, so each call produces fresh, independent bytes.
 */
#include "support/DesignFixture.h"

#include "design/DesignRecordWriter.h"
#include "design/ValveDesign.h"

#include <turbojpeg.h>

#include <stdexcept>

namespace design_fixture {

// The pixel buffer repeats the three colour bytes width × height times. A pitch of 0 tells
// libjpeg-turbo the rows are tightly packed at width × 3 bytes. The handle is destroyed before the
// status check, so a failed encode does not leak it.
Bytes flatJpeg(int width, int height, std::array<std::uint8_t, 3> rgb) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), rgb.begin(), rgb.end());
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status = tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size,
                                   TJSAMP_420, 95, 0);
    tjDestroy(handle);
    if (status != 0)
        throw std::runtime_error("test picture does not encode");
    Bytes stream(jpeg, jpeg + size);
    tjFree(jpeg);
    return stream;
}

std::vector<Bytes> twoPictures() {
    return {flatJpeg(kWidth0, kHeight0, kColour0), flatJpeg(kWidth1, kHeight1, kColour1)};
}

Bytes twoPictureRecord() {
    return design::DesignRecordWriter().write(design::valve::designTree(twoPictures()));
}

// Each holder gets a grey ten steps from its neighbour, so a decoded picture identifies its
// holder. For example, holder 0 gives 5 and holder 3 gives 35.
std::uint8_t holderGrey(int holder) {
    return static_cast<std::uint8_t>(holder * 10 + 5);
}

std::vector<Bytes> smallValvePictures() {
    std::vector<Bytes> pictures;
    for (int holder = 0; holder < static_cast<int>(design::valve::kImageCount); ++holder) {
        const std::uint8_t grey = holderGrey(holder);
        pictures.push_back(flatJpeg(4, 3, {grey, grey, grey}));
    }
    return pictures;
}

Bytes smallValveRecord() {
    return design::DesignRecordWriter().write(design::valve::designTree(smallValvePictures()));
}

// Reads little-endian: bytes 01 02 03 04 give 0x04030201. Using at() throws std::out_of_range if
// fewer than four bytes remain.
std::uint32_t u32At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes.at(offset)) |
           static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16 |
           static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

// This is the inverse of u32At: byte i receives bits 8i to 8i+7 of the value.
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

// Both bytes are promoted to int before the shift, so the high byte is not lost. Bytes 34 12 give
// 0x1234.
std::uint16_t u16At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

void putU16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

} // namespace design_fixture
