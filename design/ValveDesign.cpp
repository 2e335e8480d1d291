/*
 * Builds the window's design tree from the fixed values in ValveDesign.h. The tree is a window
 * node that holds the picture area, which in turn holds the timer, followed by one picture holder
 * per picture. Each helper passes an id, a name, a kind and a property list to control(). Values
 * are formed by propertyValue, and pictures are wrapped by pictureWrapper::write. Every (kind,
 * code) pair used here needs a form in RecordFormat's valueForm table that matches its value, or
 * the record cannot be measured when it is read back.
 */
#include "design/ValveDesign.h"

#include "design/DesignError.h"
#include "design/PictureWrapper.h"
#include "design/PropertyValue.h"
#include "design/RecordFormat.h"

#include <limits>

namespace design::valve {
namespace {

namespace value = propertyValue;

DesignNode control(std::uint8_t id, std::optional<std::uint16_t> index, std::string_view name,
                   std::uint8_t kind, std::vector<DesignProperty> properties) {
    // The trailing {} leaves the node with no children; designTree pushes them in afterwards.
    return {id, index, std::string(name), kind, std::move(properties), {}};
}

// Besides the caption and the client area, the window stores values whose
// meaning is the platform's; the record carries them as they are.
DesignNode window() {
    return control(kWindowId, std::nullopt, kWindowName, format::kWindow,
                   {
                       {format::window::kCaption, value::text(kCaption)},
                       {0x19, value::int16(3)},
                       {0x43, value::byte(0)},
                       {0x22, value::byte(1)},
                       {0x23, value::int32(-1)},
                       {0x24, value::text("Form1")},
                       {0x26, value::byte(0)},
                       {0x27, value::byte(0)},
                       {0x28, value::byte(0)},
                       {0x32, value::byte(0)},
                       {format::window::kClientArea, value::rect32(kClientArea)},
                       {0x3E, value::byte(0)},
                       {0x46, value::byte(1)},
                   });
}

DesignNode pictureBox() {
    return control(kPictureBoxId, std::nullopt, kPictureBoxName, format::kPictureBox,
                   {
                       {format::pictureBox::kRect, value::rect16(kPictureBoxRect)},
                       {0x12, value::int16(0)},
                       {format::pictureBox::kScale, value::scale(kPictureBoxScale)},
                       {0x43, value::byte(0)},
                   });
}

DesignNode timer() {
    return control(kTimerId, std::nullopt, kTimerName, format::kTimer,
                   {
                       {format::timer::kInterval, value::int32(kTimerInterval)},
                       {format::timer::kLeft, value::int32(kTimerLeft)},
                       {format::timer::kTop, value::int32(kTimerTop)},
                   });
}

DesignNode image(std::uint16_t index, std::span<const std::uint8_t> picture) {
    return control(kImageId, index, kImageName, format::kImage,
                   {
                       {format::image::kIndex, value::int16(static_cast<std::int16_t>(index))},
                       {format::image::kPicture, pictureWrapper::write(picture)},
                       {format::image::kRect, value::rect16(kImageRect)},
                       {0x08, value::byte(0)},
                   });
}

} // namespace

DesignTree designTree(std::span<const std::vector<std::uint8_t>> pictures) {
    if (pictures.empty())
        throw DesignError("a design needs at least one picture");
    // The cap of 32767 keeps every holder index within the int16 of its kIndex property.
    if (pictures.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw DesignError("too many pictures for 16-bit holder indices");
    DesignTree tree{{kIdentifiers.begin(), kIdentifiers.end()}, window()};
    DesignNode area = pictureBox();
    // The timer is a child of the picture area, not of the window.
    area.children.push_back(timer());
    tree.window.children.push_back(std::move(area));
    // Holder 0 goes first, then the rest by falling index: with 3 pictures the order is 0, 2, 1.
    // With a single picture, i starts at 0 and the loop does not run.
    tree.window.children.push_back(image(0, pictures[0]));
    for (std::size_t i = pictures.size() - 1; i >= 1; --i)
        tree.window.children.push_back(image(static_cast<std::uint16_t>(i), pictures[i]));
    return tree;
}

} // namespace design::valve
