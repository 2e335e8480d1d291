/*
 * Describes each stored property's value form and measures a value from its leading bytes.
 * valueForm looks up a (kind, code) pair in kForms, and valueLength turns a form and the bytes at
 * hand into a byte count. formName gives the form's wording for messages. The writer uses all
 * three to refuse values a reader could not pass over.
 */
#include "design/RecordFormat.h"

#include <array>

namespace design::format {
namespace {

struct FormEntry {
    std::uint8_t kind;
    std::uint8_t code;
    ValueForm form;
};

// Every property this program stores. The window's 0x19 could also be read as
// one four-byte value swallowing the 0x43 that follows; either way the same
// five bytes are passed over, and two properties is how it is written.
constexpr std::array kForms = {
    FormEntry{kWindow, 0x01, ValueForm::Text},      FormEntry{kWindow, 0x19, ValueForm::Int16},
    FormEntry{kWindow, 0x43, ValueForm::Byte},      FormEntry{kWindow, 0x22, ValueForm::Byte},
    FormEntry{kWindow, 0x23, ValueForm::Int32},     FormEntry{kWindow, 0x24, ValueForm::Text},
    FormEntry{kWindow, 0x26, ValueForm::Byte},      FormEntry{kWindow, 0x27, ValueForm::Byte},
    FormEntry{kWindow, 0x28, ValueForm::Byte},      FormEntry{kWindow, 0x32, ValueForm::Byte},
    FormEntry{kWindow, 0x35, ValueForm::Rect32},    FormEntry{kWindow, 0x3E, ValueForm::Byte},
    FormEntry{kWindow, 0x46, ValueForm::Byte},      FormEntry{kPictureBox, 0x05, ValueForm::Rect16},
    FormEntry{kPictureBox, 0x12, ValueForm::Int16}, FormEntry{kPictureBox, 0x1A, ValueForm::Scale},
    FormEntry{kPictureBox, 0x43, ValueForm::Byte},  FormEntry{kTimer, 0x03, ValueForm::Int32},
    FormEntry{kTimer, 0x07, ValueForm::Int32},      FormEntry{kTimer, 0x08, ValueForm::Int32},
    FormEntry{kImage, 0x01, ValueForm::Int16},      FormEntry{kImage, 0x02, ValueForm::Block},
    FormEntry{kImage, 0x03, ValueForm::Rect16},     FormEntry{kImage, 0x08, ValueForm::Byte},
};

// Reads `width` bytes as a little-endian number; each caller checks that this many bytes are
// present first.
std::size_t readLength(std::span<const std::uint8_t> bytes, std::size_t width) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::size_t>(bytes[i]) << (8 * i);
    return value;
}

} // namespace

// A linear search over kForms. The same code means different things under different kinds, as 0x43
// does for the window and for the picture box; a pair not in the table gives nullopt.
std::optional<ValueForm> valueForm(std::uint8_t kind, std::uint8_t code) {
    for (const auto& entry : kForms)
        if (entry.kind == kind && entry.code == code)
            return entry.form;
    return std::nullopt;
}

std::optional<std::size_t> valueLength(ValueForm form, std::span<const std::uint8_t> bytes) {
    std::size_t length = 0;
    switch (form) {
    case ValueForm::Byte:
        length = 1;
        break;
    case ValueForm::Int16:
        length = 2;
        break;
    case ValueForm::Int32:
        length = 4;
        break;
    case ValueForm::Rect16:
        length = 8;
        break;
    case ValueForm::Rect32:
        length = 16;
        break;
    case ValueForm::Scale:
        length = 18;
        break;
    case ValueForm::Text:
        if (bytes.size() < 2)
            return std::nullopt;
        // A count of 5 gives 2 + 5 + 1 = 8: the count field, the characters and the closing zero.
        length = 2 + readLength(bytes, 2) + 1;
        break;
    case ValueForm::Block:
        if (bytes.size() < 4)
            return std::nullopt;
        // A counted block's four-byte count covers what follows it. A picture wrapper's outer size
        // does the same, which is why a wrapper reads as a block.
        length = 4 + readLength(bytes, 4);
        break;
    }
    // A form longer than the bytes at hand is refused here. Bytes past the form are allowed; only
    // the writer's check demands an exact match.
    if (length > bytes.size())
        return std::nullopt;
    return length;
}

const char* formName(ValueForm form) {
    switch (form) {
    case ValueForm::Byte:
        return "byte";
    case ValueForm::Int16:
        return "16-bit number";
    case ValueForm::Int32:
        return "32-bit number";
    case ValueForm::Rect16:
        return "four 16-bit numbers";
    case ValueForm::Rect32:
        return "four 32-bit numbers";
    case ValueForm::Text:
        return "counted text";
    case ValueForm::Block:
        return "counted block";
    case ValueForm::Scale:
        return "scale";
    }
    return "unknown form";
}

} // namespace design::format
