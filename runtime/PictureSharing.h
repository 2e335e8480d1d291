#pragma once

#include "runtime/Picture.h"

#include <QRect>

#include <memory>
#include <mutex>
#include <vector>

class QImage;

namespace runtime {

// Makes the pictures of one set hold what they have in common only once.
// Each picture given is compared with the bases kept so far: where it differs
// from one of them only inside a rectangle of at most half its area, it keeps
// the pixels of that rectangle and shares the base, and its own memory goes;
// otherwise it becomes a base itself. Nothing about the pictures is assumed:
// the rectangles come from comparing pixels, exactly.
//
// Pictures may be given from several threads at once. Which of them become
// bases then depends on which came first; every picture reads the same
// either way.
class PictureSharing {
  public:
    Picture share(Picture picture);

  private:
    // The base `whole` differs least from among those from `from` on, and the
    // rectangle it differs in.
    struct Match {
        std::shared_ptr<const QImage> base;
        long long area = 0;
        QRect box;
    };
    Match closest(const QImage& whole, const std::vector<std::shared_ptr<const QImage>>& bases,
                  Match best) const;

    std::mutex mutex_; // the bases grow while other threads compare
    std::vector<std::shared_ptr<const QImage>> bases_;
};

} // namespace runtime
