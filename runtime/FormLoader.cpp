#include "runtime/FormLoader.h"

#include "runtime/RuntimeError.h"

#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/JpegDecoder.h"
#include "design/StoredForm.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace runtime {
namespace {

TwipsRect rectFrom(const design::TwipsRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

Scale scaleFrom(const design::Scale& scale) {
    return {scale.mode, scale.left, scale.top, scale.width, scale.height};
}

// The design's values as the run time builds from them; the pictures are
// decoded separately.
FormDesign valuesFrom(const design::StoredForm& stored) {
    FormDesign form;
    form.name = stored.name;
    form.caption = stored.caption;
    form.clientArea = rectFrom(stored.clientArea);
    form.pictureBox = {stored.pictureBox.name, rectFrom(stored.pictureBox.rect),
                       scaleFrom(stored.pictureBox.scale)};
    form.timer = {stored.timer.name, stored.timer.interval, stored.timer.left, stored.timer.top};
    for (const design::StoredImage& image : stored.images)
        form.images.push_back({image.name, image.index, Picture(), rectFrom(image.rect)});
    return form;
}

// The decoded memory becomes the picture as it is, without a copy.
Picture pictureFrom(design::Pixels pixels) {
    return Picture::adoptRgb(pixels.width, pixels.height, pixels.stride, std::move(pixels.bytes));
}

void decodePictures(const design::StoredForm& stored, FormDesign& form) {
    const std::size_t count = stored.images.size();
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    // Each worker takes the next undecoded picture until none is left; each
    // picture has its own slot, so the workers share nothing else.
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                form.images[i].picture = pictureFrom(design::decodeJpeg(stored.images[i].stream));
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const std::size_t workers =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    threads.clear(); // joins

    for (std::size_t i = 0; i < count; ++i) {
        if (!errors[i])
            continue;
        const ImageDesign& image = form.images[i];
        try {
            std::rethrow_exception(errors[i]);
        } catch (const std::exception& error) {
            throw RuntimeError("picture of holder " + image.name + "(" +
                               std::to_string(image.index) + "): " + error.what());
        }
    }
}

} // namespace

FormDesign loadFormDesign(std::span<const std::uint8_t> record, std::size_t imageCount) {
    design::StoredForm stored;
    try {
        stored = design::readStoredForm(design::readDesignRecord(record), imageCount);
    } catch (const design::DesignError& error) {
        throw RuntimeError(error.what());
    }
    FormDesign form = valuesFrom(stored);
    decodePictures(stored, form);
    return form;
}

} // namespace runtime
