#pragma once

#include "design/StoredForm.h"
#include "design/ValveDesign.h"
#include "runtime/FormDesign.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace design {

// Decodes every holder's JPEG stream into its picture, all at once on
// several threads. A stream that does not decode throws DesignError naming
// the holder; no half-decoded form is returned.
runtime::FormDesign decodePictures(StoredForm stored);

// Reads a design record and builds the window's design from it, pictures
// decoded. Throws DesignError for a damaged record or picture.
runtime::FormDesign loadFormDesign(std::span<const std::uint8_t> record,
                                   std::size_t imageCount = valve::kImageCount);

} // namespace design
