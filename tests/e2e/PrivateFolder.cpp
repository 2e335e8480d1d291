/*
 * Makes a folder with a unique name under /tmp when constructed, and removes it with all its
 * contents when destroyed.
 */
#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace e2e {

PrivateFolder::PrivateFolder() {
    // mkdtemp replaces the trailing six X's in place, so the name must be a writable array.
    char name[] = "/tmp/brovask-e2e-XXXXXX";
    // mkdtemp makes it with mode 0700.
    if (mkdtemp(name) == nullptr)
        throw std::runtime_error(std::string("cannot make a folder: ") + std::strerror(errno));
    path_ = name;
}

PrivateFolder::~PrivateFolder() {
    // Errors are dropped so the destructor cannot throw; a folder that cannot be removed stays.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace e2e
