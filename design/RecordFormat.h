#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The vocabulary of the stored design record: kind codes, tree markers, and
// the value form that each (kind, property code) pair fixes. A value carries no
// type of its own, so the reader and the writer must agree on this one table.
namespace design::format {

inline constexpr std::uint8_t kPictureBox = 0x00;
inline constexpr std::uint8_t kTimer = 0x0B;
inline constexpr std::uint8_t kWindow = 0x0D;
inline constexpr std::uint8_t kImage = 0x18;

inline constexpr std::uint8_t kFirstChild = 0x01;
inline constexpr std::uint8_t kListComplete = 0x02;
inline constexpr std::uint8_t kNextSibling = 0x03;
inline constexpr std::uint8_t kWindowComplete = 0x04;

inline constexpr std::uint8_t kEndByte = 0xFF;
inline constexpr std::uint8_t kLeadingBytes[2] = {0xFF, 0xCC};
inline constexpr std::size_t kReservedBytes = 36;
inline constexpr std::size_t kGuidSize = 16;

// Bit 31 of a record's length says an array index follows the control's id.
inline constexpr std::uint32_t kIndexFlag = 0x8000'0000u;

namespace window {
inline constexpr std::uint8_t kCaption = 0x01;
inline constexpr std::uint8_t kClientArea = 0x35;
} // namespace window

namespace pictureBox {
inline constexpr std::uint8_t kRect = 0x05;
inline constexpr std::uint8_t kScale = 0x1A;
} // namespace pictureBox

namespace timer {
inline constexpr std::uint8_t kInterval = 0x03;
inline constexpr std::uint8_t kLeft = 0x07;
inline constexpr std::uint8_t kTop = 0x08;
} // namespace timer

namespace image {
inline constexpr std::uint8_t kIndex = 0x01;
inline constexpr std::uint8_t kPicture = 0x02;
inline constexpr std::uint8_t kRect = 0x03;
} // namespace image

enum class ValueForm {
    Byte,   // 1 byte
    Int16,  // 2 bytes
    Int32,  // 4 bytes
    Rect16, // four 16-bit: left, top, width, height
    Rect32, // four 32-bit: left, top, width, height
    Text,   // 16-bit length n, n characters, a zero byte not counted in n
    Block,  // 32-bit length n, n bytes
    Scale,  // 16-bit mode, then four floats: left, top, width, height
};

// The form of property `code` in a record of kind `kind`; none when this
// program does not know it, in which case the value cannot be measured.
std::optional<ValueForm> valueForm(std::uint8_t kind, std::uint8_t code);

// How many bytes a value of `form` takes when it starts at `bytes[0]`. None
// when `bytes` ends before the value does (or, for a text, before its length
// field); a text whose terminator is not zero still measures, so that the
// caller can say what is wrong with it.
std::optional<std::size_t> valueLength(ValueForm form, std::span<const std::uint8_t> bytes);

const char* formName(ValueForm form);

} // namespace design::format
