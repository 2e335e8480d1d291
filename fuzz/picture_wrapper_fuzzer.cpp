// Feeds arbitrary bytes to the picture wrapper reader: a wrapper it accepts
// must lie inside the input and hold a stream from FF D8 to FF D9; anything
// else must be refused with a DesignError.
#include "design/DesignError.h"
#include "design/PictureWrapper.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto unwrapped = design::pictureWrapper::read(std::span(data, size));
        const auto& stream = unwrapped.stream;
        const bool holds = unwrapped.size <= size && stream.data() == data + 12 &&
                           stream.size() + 12 == unwrapped.size && stream.size() >= 4 &&
                           stream[0] == 0xFF && stream[1] == 0xD8 &&
                           stream[stream.size() - 2] == 0xFF && stream.back() == 0xD9;
        if (!holds)
            __builtin_trap();
    } catch (const design::DesignError&) {
    }
    return 0;
}
