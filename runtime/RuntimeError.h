#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// A run-time error inside a handler. Handlers never catch it: the run time
// catches it where the event entered, reports it and ends the program.
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace runtime
