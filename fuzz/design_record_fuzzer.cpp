// Feeds arbitrary bytes to the design record reader. Any input must either
// be read, with everything it returns lying inside the input, or be refused
// with a DesignError; a crash, a hang or a read outside the input is a find.
#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/StoredForm.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

bool inside(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    try {
        const design::DesignRecord record = design::readDesignRecord(input);
        for (const auto& control : record.records) {
            check(control.endOffset < size && data[control.endOffset] == 0xFF);
            check(control.endOffset == control.lengthOffset + control.length - 1);
            for (const auto& property : control.properties)
                check(inside(
                    property.value,
                    input.subspan(control.lengthOffset, control.endOffset - control.lengthOffset)));
        }
        // The seeds hold two pictures.
        const design::StoredForm stored = design::readStoredForm(record, 2);
        check(stored.images.size() == 2);
        for (const auto& image : stored.images)
            check(inside(image.stream, input) && image.stream.size() >= 4 &&
                  image.stream.front() == 0xFF && image.stream.back() == 0xD9);
    } catch (const design::DesignError&) {
    }
    return 0;
}
