/*
 * Reads the window, its picture area, its timer and its picture holders out of a parsed design
 * record into a StoredForm. Small helpers decode one property's value each by starting a
 * ByteReader on that property's bytes, relying on the length its form gave when the record was
 * read. readStoredForm checks that the first record is the window, then walks the remaining
 * records once: it keeps the single picture area and timer, and files each holder under its index
 * in `holders`. After the walk it fills in the picture area and the timer, then checks that no
 * holder index was left empty. Every breach goes through fail as a DesignError prefixed "design
 * record: ".
 */
#include "design/StoredForm.h"

#include "design/ByteReader.h"
#include "design/DesignError.h"
#include "design/ErrorText.h"
#include "design/PictureWrapper.h"
#include "design/RecordFormat.h"

#include <optional>
#include <string>

namespace design {
namespace {

using errorText::at;
using errorText::hex8;

[[noreturn]] void fail(const std::string& message) {
    throw DesignError("design record: " + message);
}

// The property's value, read from its own bytes; its length was measured by
// its form when the record was read, so these reads stay inside it.
ByteReader valueOf(const RecordProperty& property) {
    return ByteReader(property.value, property.offset + 1);
}

std::string textOf(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    // The 16-bit length counts only the characters, so the trailing zero byte is never read: a
    // length of 5 followed by "Form1" and a zero gives "Form1".
    const auto characters = in.take(in.u16("text length"), "text");
    return {characters.begin(), characters.end()};
}

TwipsRect rect16Of(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    TwipsRect rect;
    for (std::int32_t* field : {&rect.left, &rect.top, &rect.width, &rect.height})
        *field = static_cast<std::int16_t>(in.u16("rectangle"));
    return rect;
}

TwipsRect rect32Of(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    TwipsRect rect;
    for (std::int32_t* field : {&rect.left, &rect.top, &rect.width, &rect.height})
        *field = static_cast<std::int32_t>(in.u32("rectangle"));
    return rect;
}

std::int32_t int32Of(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    return static_cast<std::int32_t>(in.u32("number"));
}

std::uint16_t uint16Of(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    return in.u16("number");
}

Scale scaleOf(const RecordProperty& property) {
    ByteReader in = valueOf(property);
    Scale scale;
    scale.mode = static_cast<std::int16_t>(in.u16("scale mode"));
    scale.left = in.f32("scale left");
    scale.top = in.f32("scale top");
    scale.width = in.f32("scale width");
    scale.height = in.f32("scale height");
    return scale;
}

std::string describe(const ControlRecord& control) {
    std::string text = control.name;
    // Only indexed records get a suffix: "Image1" with index 4 becomes "Image1(4) (record", then
    // at(lengthOffset), then ")".
    if (control.index) {
        text += '(';
        text += std::to_string(*control.index);
        text += ')';
    }
    text += " (record";
    text += at(control.lengthOffset);
    text += ')';
    return text;
}

// A control of a kind the window has once: a second one is damage.
const ControlRecord* takeOnly(const ControlRecord* found, const ControlRecord& control,
                              const char* kindName) {
    // A non-null `found` means an earlier record already had this kind, and both records are named
    // in the message.
    if (found)
        fail("a second " + std::string(kindName) + ", " + describe(control) + "; the first is " +
             describe(*found));
    return &control;
}

} // namespace

StoredForm readStoredForm(const DesignRecord& record, std::size_t imageCount) {
    if (record.records.empty())
        fail("holds no window");
    const ControlRecord& window = record.records.front();
    // The window must come first, because every later record is read as one of its controls.
    if (window.kind != format::kWindow)
        fail("the first record" + at(window.lengthOffset) + " has kind code " + hex8(window.kind) +
             ", not the window's " + hex8(format::kWindow));

    StoredForm form;
    form.name = window.name;
    if (const auto* caption = window.find(format::window::kCaption))
        form.caption = textOf(*caption);
    if (const auto* area = window.find(format::window::kClientArea))
        form.clientArea = rect32Of(*area);

    const ControlRecord* pictureBox = nullptr;
    const ControlRecord* timer = nullptr;
    // Where each holder index was found, to tell a duplicate from a gap.
    std::vector<const ControlRecord*> holders(imageCount, nullptr);

    // The loop starts at 1 because record 0 is the window. The records form a flat list, so
    // nesting does not matter here, and a later record with the window's kind falls into default.
    for (std::size_t i = 1; i < record.records.size(); ++i) {
        const ControlRecord& control = record.records[i];
        switch (control.kind) {
        case format::kPictureBox:
            pictureBox = takeOnly(pictureBox, control, "picture area");
            break;
        case format::kTimer:
            timer = takeOnly(timer, control, "timer");
            break;
        case format::kImage: {
            // The index comes from the record's header, not from a property, and a holder cannot
            // be placed without it.
            if (!control.index)
                fail("picture holder " + describe(control) + " stores no index");
            const std::uint16_t index = *control.index;
            // With imageCount 2, only indices 0 and 1 pass this check.
            if (index >= imageCount)
                fail("picture holder " + describe(control) + " has index " + std::to_string(index) +
                     ", outside 0 to " + std::to_string(imageCount - 1));
            // A non-null entry means an earlier record already claimed this index.
            if (holders[index])
                fail("picture holder " + std::to_string(index) + " is stored twice: " +
                     describe(*holders[index]) + " and " + describe(control));
            holders[index] = &control;
            // The copy is read unsigned, so a holder whose index is 3 must store exactly 3 here.
            if (const auto* second = control.find(format::image::kIndex);
                second && uint16Of(*second) != index)
                fail("picture holder " + describe(control) + " stores the index " +
                     std::to_string(uint16Of(*second)) + at(second->offset) + ", not its own");
            const auto* picture = control.find(format::image::kPicture);
            if (!picture)
                fail("picture holder " + describe(control) + " stores no picture");
            // The wrapper's outer size is the property's own length prefix:
            // the wrapper fills the property exactly.
            pictureWrapper::Unwrapped unwrapped;
            try {
                // The wrapper's own DesignError is caught and thrown again, prefixed with the
                // holder it came from.
                unwrapped = pictureWrapper::read(picture->value, picture->offset + 1);
            } catch (const DesignError& error) {
                fail("picture holder " + describe(control) + ": " + error.what());
            }
            StoredImage image;
            image.name = control.name;
            image.index = static_cast<std::int16_t>(index);
            if (const auto* rect = control.find(format::image::kRect))
                image.rect = rect16Of(*rect);
            // The stream is a view into the record's bytes, not a copy.
            image.stream = unwrapped.stream;
            form.images.push_back(std::move(image));
            break;
        }
        default:
            // A control this program does not build: nothing of it is used.
            break;
        }
    }

    // This check runs only after the loop, so holder errors are reported before a missing picture
    // area.
    if (!pictureBox)
        fail("holds no picture area");
    form.pictureBox.name = pictureBox->name;
    if (const auto* rect = pictureBox->find(format::pictureBox::kRect))
        form.pictureBox.rect = rect16Of(*rect);
    if (const auto* scale = pictureBox->find(format::pictureBox::kScale))
        form.pictureBox.scale = scaleOf(*scale);

    if (!timer)
        fail("holds no timer");
    form.timer.name = timer->name;
    if (const auto* interval = timer->find(format::timer::kInterval))
        form.timer.interval = int32Of(*interval);
    if (const auto* left = timer->find(format::timer::kLeft))
        form.timer.left = int32Of(*left);
    if (const auto* top = timer->find(format::timer::kTop))
        form.timer.top = int32Of(*top);

    // Gaps can only be seen once every record has been read: with imageCount 3 and holders 0 and
    // 2, this reports holder 1 as missing.
    for (std::size_t index = 0; index < imageCount; ++index)
        if (!holders[index])
            fail("picture holder " + std::to_string(index) + " is missing");
    return form;
}

} // namespace design
