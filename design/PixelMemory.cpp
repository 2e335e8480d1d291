/*
 * Owns one anonymous private mapping per picture. A move hands the mapping over and leaves the
 * source empty, and the destructor or a move assignment unmaps what is held.
 */
#include "design/PixelMemory.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace design {

PixelMemory::PixelMemory(std::size_t size) : size_(size) {
    // A size of zero maps nothing and leaves the object empty, with data() null.
    if (size == 0)
        return;
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<std::uint8_t*>(mapped);
}

PixelMemory::~PixelMemory() {
    if (data_)
        munmap(data_, size_);
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
    if (this != &other) {
        if (data_)
            munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

} // namespace design
