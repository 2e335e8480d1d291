#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// Encodes a picture of width x height pixels, 3 bytes a pixel (R, G, B), rows
// `stride` bytes apart, as one baseline JPEG stream laid out like every stream
// of the picture set: SOI, a JFIF 1.01 APP0 at 100 dots per inch, one DQT
// segment for each of the two all-1 quantisation tables, SOF0 with 2 x 2
// luminance sampling, one DHT segment for each of the four standard Huffman
// tables, one interleaved scan and EOI, and nothing else. Only the entropy
// data and the frame size differ between two pictures. Bad arguments throw
// std::invalid_argument; a failure inside the codec throws std::runtime_error.
std::vector<std::uint8_t> encodeFrame(std::span<const std::uint8_t> rgb, int width, int height,
                                      int stride);

} // namespace tools
