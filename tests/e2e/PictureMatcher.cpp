#include "PictureMatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace e2e {
namespace {

// Every third pixel across and down: enough to tell apart pictures that
// differ only in a moving part, and quick enough to keep up with the
// program's fastest pace.
constexpr int kStep = 3;

// The shown picture is decoded from the same stream as its reference and
// drawn unscaled, so it matches to within rounding. Neighbouring pictures of
// the cycle differ only where the mechanism moved, less than one level a
// channel on average, so the limit is taken from the references themselves.
constexpr double kMatchLimitMost = 1.0;
// The plain background: every sample within a little of the strip's colour.
constexpr double kBlankLimit = 1.0;

double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    long total = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        total += std::abs(int{a[i]} - int{b[i]});
    return static_cast<double>(total) / static_cast<double>(a.size());
}

std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

std::string Shown::describe() const {
    if (holder == kBlank)
        return "blank";
    if (holder == kUnknown)
        return "no known picture (" + details + ")";
    return "holder " + std::to_string(holder);
}

PictureMatcher::PictureMatcher(const std::vector<design::Pixels>& holders, int clientWidth,
                               int clientHeight)
    : clientWidth_(clientWidth), clientHeight_(clientHeight) {
    for (const design::Pixels& picture : holders) {
        std::vector<std::uint8_t>& samples = samples_.emplace_back();
        if (!picture.bytes)
            continue;
        if (width_ == 0) {
            width_ = std::min(picture.width, clientWidth);
            height_ = std::min(picture.height, clientHeight);
        }
        for (int y = 0; y < height_; y += kStep) {
            const std::uint8_t* row = picture.row(y);
            for (int x = 0; x < width_; x += kStep)
                samples.insert(samples.end(), row + 3 * x, row + 3 * x + 3);
        }
    }
    // The mean difference is a distance: a screenshot within a third of the
    // smallest distance between two references of one of them is more than
    // that far from every other, so no screenshot can match two.
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t a = 0; a < samples_.size(); ++a)
        for (std::size_t b = a + 1; b < samples_.size(); ++b)
            if (!samples_[a].empty() && samples_[a].size() == samples_[b].size())
                closest = std::min(closest, meanDifference(samples_[a], samples_[b]));
    matchLimit_ = std::min(kMatchLimitMost, closest / 3);
}

Shown PictureMatcher::identify(const Screenshot& shot) const {
    Shown shown;
    if (shot.width != clientWidth_ || shot.height != clientHeight_) {
        shown.details = "a screenshot of " + std::to_string(shot.width) + " x " +
                        std::to_string(shot.height) + " pixels";
        return shown;
    }

    std::vector<std::uint8_t> seen;
    seen.reserve(samples_.empty() ? 0 : samples_.front().size());
    for (int y = 0; y < height_; y += kStep)
        for (int x = 0; x < width_; x += kStep)
            seen.insert(seen.end(), shot.pixel(x, y), shot.pixel(x, y) + 3);

    double best = std::numeric_limits<double>::infinity();
    for (std::size_t holder = 0; holder < samples_.size(); ++holder) {
        if (samples_[holder].size() != seen.size())
            continue;
        const double d = meanDifference(seen, samples_[holder]);
        shown.details +=
            (shown.details.empty() ? "" : ", ") + std::to_string(holder) + ": " + format("%.2f", d);
        if (d < best) {
            best = d;
            shown.holder = static_cast<int>(holder);
            shown.distance = d;
        }
    }

    // The rows below the picture always show the area's background; a blank
    // area is that colour throughout.
    std::array<long, 3> sum{};
    for (int y = height_; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            for (int c = 0; c < 3; ++c)
                sum[static_cast<std::size_t>(c)] += shot.pixel(x, y)[c];
    const long count = std::max(1L, static_cast<long>(shot.height - height_) * shot.width);
    std::vector<std::uint8_t> background(seen.size());
    for (std::size_t i = 0; i < background.size(); ++i)
        background[i] = static_cast<std::uint8_t>(sum[i % 3] / count);
    const double blank = meanDifference(seen, background);
    shown.details += ", blank: " + format("%.2f", blank);

    if (best <= matchLimit_)
        return shown;
    if (std::isfinite(best))
        shown.details = "nearest holder " + std::to_string(shown.holder) + " at " +
                        format("%.2f", best) + ", a match within " + format("%.2f", matchLimit_) +
                        "; " + shown.details;
    shown.holder = blank <= kBlankLimit ? Shown::kBlank : Shown::kUnknown;
    shown.distance = blank <= kBlankLimit ? blank : best;
    return shown;
}

} // namespace e2e
