#pragma once

#include "runtime/FormDesign.h"

namespace design {

// The window's design with pictures drawn in memory, for use until the stored
// pictures are carried in the program.
runtime::FormDesign placeholderDesign();

} // namespace design
