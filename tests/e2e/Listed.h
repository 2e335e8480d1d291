#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// Holders or steps as a message shows them: "[16 15 14]".
inline std::string listed(const std::vector<int>& values) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        text << (i > 0 ? " " : "") << values[i];
    text << ']';
    return text.str();
}

} // namespace e2e
