/*
 * Picks, once, a small patch of the first cycle picture that no cycle picture changes and that has
 * the most brightness detail, and keeps its pixels. `find` then slides the client area over every
 * place on a screenshot of the whole screen, tests the patch there as a cheap filter, and only at
 * a place where it fits asks the matcher to identify the whole area. The first place the matcher
 * calls a picture wins.
 */
#include "PictureLocator.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace e2e {
namespace {

// The shown picture is decoded from the same stream as its reference and
// drawn unscaled: a pixel of it is off by rounding at most.
constexpr int kPixelLimit = 24;
constexpr double kMeanLimit = 3.0;
// Where the patch may start: every few pixels is enough to find detail.
constexpr int kPatchStep = 8;

// Weights 3, 6 and 1 tenths give a brightness of 0 ... 255: pure red (255, 0, 0) gives 765 / 10 =
// 76.
int luminance(const std::uint8_t* rgb) {
    return (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10;
}

} // namespace

PictureLocator::PictureLocator(const std::vector<design::Pixels>& holders, int clientWidth,
                               int clientHeight)
    : clientWidth_(clientWidth), clientHeight_(clientHeight) {
    // Holders 1 ... 18 are the cycle; holder 0 is never shown.
    std::vector<const design::Pixels*> cycle;
    // Starts at index 1 to leave out holder 0, and skips holders without pixels.
    for (std::size_t holder = 1; holder < holders.size(); ++holder)
        if (holders[holder].bytes)
            cycle.push_back(&holders[holder]);
    if (cycle.empty())
        throw std::invalid_argument("no pictures to look for");
    const design::Pixels& first = *cycle.front();
    // Every cycle picture is read over this clipped size of the first, so each must be at least
    // this large.
    const int width = std::min(first.width, clientWidth);
    const int height = std::min(first.height, clientHeight);

    // The pixels no picture of the cycle changes.
    std::vector<char> still(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1);
    // A pixel stays still only while every channel of every picture is within 2 of the first's;
    // the first compared with itself clears nothing.
    for (const design::Pixels* picture : cycle)
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* a = first.row(y);
            const std::uint8_t* b = picture->row(y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(a[3 * x + c] - b[3 * x + c]) > 2)
                        still[static_cast<std::size_t>(y * width + x)] = 0;
        }

    // Of the still patches, the one whose brightness varies most.
    long best = -1;
    for (int py = 0; py + kPatch <= height; py += kPatchStep)
        for (int px = 0; px + kPatch <= width; px += kPatchStep) {
            long sum = 0, squares = 0;
            bool allStill = true;
            for (int y = py; y < py + kPatch && allStill; ++y)
                for (int x = px; x < px + kPatch; ++x) {
                    if (!still[static_cast<std::size_t>(y * width + x)]) {
                        allStill = false;
                        break;
                    }
                    const int l = luminance(first.row(y) + 3 * x);
                    sum += l;
                    squares += l * l;
                }
            if (!allStill)
                continue;
            const long count = kPatch * kPatch;
            // This is the variance times count squared, which is enough for comparing patches: 576
            // pixels all of brightness 100 give 576 × 576 × 10000 − 57600² = 0.
            const long variance = squares * count - sum * sum;
            if (variance > best) {
                best = variance;
                patchX_ = px;
                patchY_ = py;
            }
        }
    // -1 means no patch was still throughout and 0 that every still patch is flat; a flat patch
    // would fit any plain area of the screen.
    if (best <= 0)
        throw std::invalid_argument("the pictures share no detailed patch");
    // Stores the patch row by row, 3 × kPatch bytes each, in the order patchMatches reads it back.
    for (int y = patchY_; y < patchY_ + kPatch; ++y) {
        const std::uint8_t* row = first.row(y) + 3 * patchX_;
        patch_.insert(patch_.end(), row, row + 3 * kPatch);
    }
}

// Fails at the first byte more than 24 away; otherwise the mean over all 24 × 24 × 3 = 1728 bytes
// must be at most 3.
bool PictureLocator::patchMatches(const Screenshot& shot, int x, int y) const {
    long total = 0;
    const std::uint8_t* expected = patch_.data();
    for (int row = 0; row < kPatch; ++row) {
        // The patch's place in the picture, shifted by the candidate corner; find only passes
        // corners where the whole client area lies on the shot.
        const std::uint8_t* seen = shot.pixel(x + patchX_, y + patchY_ + row);
        for (int i = 0; i < 3 * kPatch; ++i, ++expected) {
            const int difference = std::abs(seen[i] - *expected);
            if (difference > kPixelLimit)
                return false;
            total += difference;
        }
    }
    return static_cast<double>(total) / static_cast<double>(patch_.size()) <= kMeanLimit;
}

std::optional<WindowGeometry> PictureLocator::find(const Screenshot& shot,
                                                   const PictureMatcher& matcher) const {
    // Tries corners row by row from the top left, so the topmost, then leftmost, confirmed place
    // is returned.
    for (int y = 0; y + clientHeight_ <= shot.height; ++y)
        for (int x = 0; x + clientWidth_ <= shot.width; ++x) {
            if (!patchMatches(shot, x, y))
                continue;
            // Blank or unknown areas fail isPicture, so only a recognised picture confirms a
            // place.
            if (matcher.identify(shot.part(x, y, clientWidth_, clientHeight_)).isPicture())
                return WindowGeometry{x, y, clientWidth_, clientHeight_};
        }
    return std::nullopt;
}

} // namespace e2e
