#pragma once

#include <cstddef>
#include <cstdint>

namespace design {

// Memory for one decoded picture, mapped from the system for it alone and
// given back whole when it goes. A picture is megabytes, and pictures are
// decoded on several threads: from the heap, the memory of a picture freed on
// one thread would stay with that thread's heap for the life of the program.
class PixelMemory {
  public:
    PixelMemory() = default;
    // Throws std::bad_alloc when the system has no memory to give.
    explicit PixelMemory(std::size_t size);
    ~PixelMemory();
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    explicit operator bool() const { return data_ != nullptr; }

  private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace design
