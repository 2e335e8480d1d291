#pragma once

#include <cstddef>

// Counts calls of the global operator new in this process, so a benchmark can
// report how many heap allocations one iteration makes.
namespace allocation_counter {

std::size_t count();

} // namespace allocation_counter
