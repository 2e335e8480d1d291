#include "runtime/FormLoader.h"

#include "runtime/PictureSharing.h"
#include "runtime/RuntimeError.h"

#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/JpegDecoder.h"
#include "design/StoredForm.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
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
    auto memory = std::make_shared<const design::PixelMemory>(std::move(pixels.bytes));
    const std::uint8_t* data = memory->data();
    return Picture::adopt(pixels.width, pixels.height, pixels.stride, data, std::move(memory));
}

// The holders' pictures are decoded on several threads, each straight into
// the screen's format, then handed one at a time, in stored order, to the
// sharing, so that which pictures become bases does not depend on which
// thread came first.
void decodePictures(const design::StoredForm& stored, FormDesign& form) {
    const std::size_t count = stored.images.size();
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    PictureSharing sharing;
    std::mutex turnLock;
    std::condition_variable turnTaken;
    std::size_t turn = 0;
    // Each worker takes the next undecoded picture until none is left, then
    // waits for that picture's turn to be shared. The picture with the lowest
    // index not yet shared is always being decoded or waiting, so the turns
    // always move on.
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            Picture picture;
            try {
                picture = pictureFrom(
                    design::decodeJpeg(stored.images[i].stream, design::PixelLayout::Xrgb));
            } catch (...) {
                errors[i] = std::current_exception();
            }
            std::unique_lock lock(turnLock);
            turnTaken.wait(lock, [&] { return turn == i; });
            try {
                form.images[i].picture = sharing.share(std::move(picture));
            } catch (...) {
                errors[i] = std::current_exception();
            }
            ++turn;
            turnTaken.notify_all();
        }
    };
    // Each worker holds a whole decoded picture until it is shared, so the
    // workers bound the memory in flight at start-up; four keep it to about
    // 8 MB and still finish within the toolkit's own start-up.
    constexpr std::size_t kMostWorkers = 4;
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
