#pragma once

#include "runtime/Picture.h"

#include <memory>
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
// The result depends on the order the pictures come in, so give them in a
// fixed one; calls must not overlap.
class PictureSharing {
  public:
    Picture share(Picture picture);

  private:
    std::vector<std::shared_ptr<const QImage>> bases_;
};

} // namespace runtime
