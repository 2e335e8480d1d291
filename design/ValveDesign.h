#pragma once

#include "design/DesignTree.h"
#include "design/Geometry.h"
#include "design/Guid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The stored design of the window Brovask_Valve: every value its record holds
// is here and nowhere else.
namespace design::valve {

// The window class's own identifier, the identifier of the window's own
// interface, and the platform's class identifier of its kind of window.
inline constexpr std::array<Guid, 3> kIdentifiers = {
    Guid{0xB71D0BF7, 0x6290, 0x4BD7, {0x89, 0xC9, 0x0D, 0xFA, 0x24, 0xF0, 0xA7, 0x47}},
    Guid{0xE10CE3F2, 0x5067, 0x4DA1, {0x8D, 0x78, 0xCF, 0x09, 0x37, 0xC0, 0x0A, 0x65}},
    Guid{0x33AD4F3A, 0x6699, 0x11CF, {0xB7, 0x0C, 0x00, 0xAA, 0x00, 0x60, 0xD3, 0x93}},
};

inline constexpr std::string_view kWindowName = "Brovask_Valve";
inline constexpr std::string_view kPictureBoxName = "Picture1";
inline constexpr std::string_view kTimerName = "Timer1";
inline constexpr std::string_view kImageName = "Image1";

inline constexpr std::uint8_t kWindowId = 0;
inline constexpr std::uint8_t kPictureBoxId = 1;
inline constexpr std::uint8_t kTimerId = 2;
inline constexpr std::uint8_t kImageId = 3;

// The title is set off by runs of 30, 51 and 5 spaces; they are part of it.
inline constexpr std::string_view kCaption =
    "                              Zavrelimunqostardifelbrok                 "
    "                                  Use: mouse , . /     ESC to Quit";
static_assert(kCaption.size() == 138);

// Twips: 3, 29, 799 and 602 pixels at 15 twips a pixel.
inline constexpr TwipsRect kClientArea{45, 435, 11985, 9030};

// Larger than the client area on purpose: it lies under the whole of it.
inline constexpr TwipsRect kPictureBoxRect{0, 0, 15255, 11175};

// The pointer is reported in these units over the picture area.
inline constexpr Scale kPictureBoxScale{0, 0.0f, 0.0f, 14.955003f, 14.925012f};

inline constexpr std::int32_t kTimerInterval = 500; // milliseconds
inline constexpr std::int32_t kTimerLeft = 840;
inline constexpr std::int32_t kTimerTop = 1080;

// 800 x 600 picture pixels at 15 twips a pixel.
inline constexpr TwipsRect kImageRect{0, 0, 12000, 9000};

inline constexpr std::size_t kImageCount = 19;

// The window's tree with `pictures` (JPEG streams, in holder index order) in
// its picture holders, which are stored holder 0 first, then by falling index.
// The program carries kImageCount pictures; a smaller set makes a small
// record of the same shape.
DesignTree designTree(std::span<const std::vector<std::uint8_t>> pictures);

} // namespace design::valve
