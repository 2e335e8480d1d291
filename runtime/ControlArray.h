#pragma once

#include "runtime/RuntimeError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// Controls that share one name, each looked up by its own index. The elements
// need not be stored in index order, nor have contiguous indices.
template <typename Control> class ControlArray {
  public:
    ControlArray() = default;
    explicit ControlArray(std::vector<Control> elements) : elements_(std::move(elements)) {}

    // The element with this index; a missing one is a run-time error.
    const Control& operator()(std::int16_t index) const {
        for (const Control& element : elements_)
            if (element.index() == index)
                return element;
        throw RuntimeError("Control array element '" + std::to_string(index) + "' doesn't exist");
    }

    std::size_t count() const { return elements_.size(); }

  private:
    std::vector<Control> elements_;
};

} // namespace runtime
