#pragma once

#include "design/Pixels.h"

#include <vector>

namespace e2e {

// The pictures the program must show, by holder index 0 ... 18, decoded here
// from the committed frames in assets/frames: what the screen is compared
// with comes from the source, not from the program's own record.
std::vector<design::Pixels> referencePictures();

} // namespace e2e
