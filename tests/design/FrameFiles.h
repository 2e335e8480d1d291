#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The committed picture set: one JPEG file per holder, 0 ... 18.
constexpr int holderCount = 19;

std::string framePath(int holder);

// The whole file of one holder's picture; a missing file fails the test that
// asked for it and gives no bytes.
std::vector<std::uint8_t> readFrame(int holder);

} // namespace test
