#pragma once

#include <cctype>
#include <string>

namespace testing_support {

// Names a row of a table-driven test after its description.
inline std::string rowName(const char* what) {
    std::string name = what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over rows that have a `what` member.
struct NameRowsByWhat {
    template <typename Info> std::string operator()(const Info& row) const {
        return rowName(row.param.what);
    }
};

} // namespace testing_support
