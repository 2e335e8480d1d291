/*
 * Builds the window's design from a record in three steps. The record is parsed and read into a
 * stored form, then every holder's JPEG stream is decoded in parallel. Any decoding failure is
 * reported against the holder it belongs to.
 */
#include "design/FormDesignLoader.h"

#include "design/DesignError.h"
#include "design/DesignRecordReader.h"
#include "design/JpegDecoder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace design {

runtime::FormDesign decodePictures(StoredForm stored) {
    auto& images = stored.form.images;
    const std::size_t count = images.size();
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    // Each worker takes the next undecoded picture until none is left; each
    // picture has its own slot, so the workers share nothing else.
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                images[i].picture = decodeJpeg(stored.streams[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    // The calling thread is one of the workers. With no pictures no thread starts, and work
    // returns at once.
    const std::size_t workers =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    threads.clear(); // joins

    // Failures are raised in holder order, so the broken picture with the lowest index is the one
    // reported.
    for (std::size_t i = 0; i < count; ++i) {
        if (!errors[i])
            continue;
        const std::string holder =
            "picture of holder " + images[i].name + "(" + std::to_string(images[i].index) + ")";
        try {
            // Rethrowing recovers the decoder's message, and the DesignError adds the holder's
            // name and index to it.
            std::rethrow_exception(errors[i]);
        } catch (const std::exception& error) {
            throw DesignError(holder + ": " + error.what());
        }
    }
    return std::move(stored.form);
}

runtime::FormDesign loadFormDesign(std::span<const std::uint8_t> record, std::size_t imageCount) {
    const DesignRecord parsed = readDesignRecord(record);
    return decodePictures(readStoredForm(parsed, imageCount));
}

} // namespace design
