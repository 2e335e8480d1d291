#include "design/JpegDecoder.h"

#include "design/DesignError.h"

#include <turbojpeg.h>

#include <bit>
#include <memory>
#include <string>

namespace design {
namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

[[noreturn]] void fail(void* handle, const char* what) {
    throw DesignError(std::string(what) + ": " + tjGetErrorStr2(handle));
}

} // namespace

Pixels decodeJpeg(std::span<const std::uint8_t> stream, PixelLayout layout, PixelMemory reuse) {
    Handle handle(tjInitDecompress());
    if (!handle)
        throw DesignError("JPEG decoder could not start");
    // The library takes an unsigned long size and a non-const pointer in this
    // version; it never writes through it.
    auto* bytes = const_cast<unsigned char*>(stream.data());
    const auto size = static_cast<unsigned long>(stream.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes, size, &width, &height, &subsampling,
                            &colorspace) != 0)
        fail(handle.get(), "not a JPEG stream");
    // A damaged header can claim any size up to 65535 x 65535; the program's
    // pictures are far below this, and it keeps a bad header from asking for
    // gigabytes.
    constexpr long long kMostPixels = 4096LL * 4096LL;
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMostPixels)
        throw DesignError("JPEG picture of " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels is not one it can hold");
    // On a little-endian machine 0xFFRRGGBB lies in memory as B, G, R, FF:
    // the decoder's BGRA, whose fourth byte it sets to FF (its BGRX leaves
    // that byte undefined).
    static_assert(std::endian::native == std::endian::little);
    const bool xrgb = layout == PixelLayout::Xrgb;
    const int format = xrgb ? TJPF_BGRA : TJPF_RGB;
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.stride = width * (xrgb ? 4 : 3);
    pixels.layout = layout;
    const std::size_t needed =
        static_cast<std::size_t>(pixels.stride) * static_cast<std::size_t>(height);
    pixels.bytes = reuse.size() >= needed ? std::move(reuse) : PixelMemory(needed);
    // A warning (such as a premature end of data) fails too: it leaves part of
    // the picture grey, which is not the picture that was stored.
    if (tjDecompress2(handle.get(), bytes, size, pixels.bytes.data(), width, pixels.stride, height,
                      format, TJFLAG_ACCURATEDCT) != 0)
        fail(handle.get(), "JPEG stream does not decode");
    return pixels;
}

} // namespace design
