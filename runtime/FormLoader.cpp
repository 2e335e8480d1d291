#include "runtime/FormLoader.h"

#include "runtime/PictureSharing.h"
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

// Decodes one holder's picture, straight into the screen's format and into
// `spare` where that memory is free again, and shares it with the others. The
// decoded memory becomes the whole picture as it is, without a copy; where
// the picture then keeps only its own rectangle, the memory is free for the
// next picture, which saves mapping and clearing fresh memory for each.
Picture decodeAndShare(std::span<const std::uint8_t> stream, PictureSharing& sharing,
                       std::shared_ptr<design::PixelMemory>& spare) {
    design::PixelMemory reuse;
    if (spare && spare.use_count() == 1)
        reuse = std::move(*spare);
    design::Pixels pixels = design::decodeJpeg(stream, design::PixelLayout::Xrgb, std::move(reuse));
    spare = std::make_shared<design::PixelMemory>(std::move(pixels.bytes));
    const std::uint8_t* data = spare->data();
    return sharing.share(Picture::adopt(pixels.width, pixels.height, pixels.stride, data, spare));
}

// The holders' pictures are decoded on several threads, each shared with the
// others as soon as it is decoded.
void decodePictures(const design::StoredForm& stored, FormDesign& form) {
    const std::size_t count = stored.images.size();
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    PictureSharing sharing;
    // Each worker takes the next undecoded picture until none is left; each
    // picture has its own slot, so the workers share nothing else.
    auto work = [&] {
        std::shared_ptr<design::PixelMemory> spare;
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                form.images[i].picture = decodeAndShare(stored.images[i].stream, sharing, spare);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    // Each worker holds one whole decoded picture at a time, so the workers
    // bound the memory in flight while the toolkit starts up (about 2 MB
    // each); six decode the set about as fast as the toolkit starts, so that
    // the window is up no later than it would be with a worker for every core.
    constexpr std::size_t kMostWorkers = 6;
    const std::size_t workers = std::min(
        {count, kMostWorkers, std::size_t{std::max(1u, std::thread::hardware_concurrency())}});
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
