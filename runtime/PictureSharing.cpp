#include "runtime/PictureSharing.h"

#include "runtime/PictureData.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace runtime {
namespace {

// The smallest rectangle outside which `a` and `b`, of one size and format,
// hold the same pixels; empty when they are the same throughout.
QRect differenceBox(const QImage& a, const QImage& b) {
    const int width = a.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int first = 0;
        while (rowA[first] == rowB[first])
            ++first;
        int last = width - 1;
        while (rowA[last] == rowB[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

PictureSharing::Match
PictureSharing::closest(const QImage& whole,
                        const std::vector<std::shared_ptr<const QImage>>& bases, Match best) const {
    for (const auto& base : bases) {
        if (base->size() != whole.size() || base->format() != whole.format())
            continue;
        const QRect box = differenceBox(*base, whole);
        const long long area = static_cast<long long>(box.width()) * box.height();
        if (!best.base || area < best.area)
            best = {base, area, box};
    }
    return best;
}

Picture PictureSharing::share(Picture picture) {
    // Only a picture that is still whole can be compared; one that already
    // shares stays as it is.
    if (picture.isEmpty() || !picture.data()->ownRect.isEmpty())
        return picture;
    const QImage& whole = *picture.data()->base;

    // The comparing, most of the work, goes on outside the lock, with the
    // bases there are now; those added meanwhile are compared with under it.
    std::vector<std::shared_ptr<const QImage>> seen;
    {
        std::lock_guard lock(mutex_);
        seen = bases_;
    }
    Match match = closest(whole, seen, {});
    {
        std::lock_guard lock(mutex_);
        const std::vector<std::shared_ptr<const QImage>> added(
            bases_.begin() + static_cast<std::ptrdiff_t>(seen.size()), bases_.end());
        match = closest(whole, added, std::move(match));
        const long long area = static_cast<long long>(whole.width()) * whole.height();
        if (!match.base || 2 * match.area > area) {
            bases_.push_back(picture.data()->base);
            return picture;
        }
    }
    auto data = std::make_shared<PictureData>();
    data->base = std::move(match.base);
    data->ownRect = match.box;
    // A deep copy: the whole picture's memory goes with `picture`.
    data->own = whole.copy(match.box);
    return Picture(std::move(data));
}

} // namespace runtime
