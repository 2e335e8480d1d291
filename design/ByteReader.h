#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace design {

// A cursor over stored bytes that never reads past its end. Every read names
// what it takes, so that running out of bytes throws a DesignError saying what
// was cut short and at which byte. Offsets are counted from the start of the
// whole stored record (`origin` is the offset of the first byte given), so a
// message points into the record, not into a slice of it.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t origin = 0)
        : bytes_(bytes), origin_(origin) {}

    std::size_t offset() const { return origin_ + position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return position_ == bytes_.size(); }

    std::uint8_t u8(std::string_view what);
    std::uint16_t u16(std::string_view what);
    std::uint32_t u32(std::string_view what);
    float f32(std::string_view what);
    std::span<const std::uint8_t> take(std::size_t count, std::string_view what);
    void skip(std::size_t count, std::string_view what) { take(count, what); }

    // The bytes not yet taken, without taking them.
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(position_); }

  private:
    void require(std::size_t count, std::string_view what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t origin_ = 0;
    std::size_t position_ = 0;
};

} // namespace design
