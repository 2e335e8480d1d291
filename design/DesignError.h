#pragma once

#include <stdexcept>

namespace design {

// A stored design or picture that cannot be used: damaged, truncated or not
// what it claims to be. The message says what is wrong and where.
class DesignError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace design
