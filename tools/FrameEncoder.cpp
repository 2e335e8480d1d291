#include "tools/FrameEncoder.h"

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

// The largest frame side a baseline JPEG frame header can hold.
constexpr int maxSide = 65500;

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error exit ends the process; this one unwinds to compress()
// instead, which cleans up and reports the message.
extern "C" void trapError(j_common_ptr codec) {
    auto* trap = reinterpret_cast<ErrorTrap*>(codec->err);
    (*codec->err->format_message)(codec, trap->message);
    std::longjmp(trap->jump, 1);
}

struct Output {
    unsigned char* bytes = nullptr; // malloc'ed by libjpeg's memory destination
    unsigned long size = 0;
};

// The whole libjpeg session. Only plain data lives in this frame, so the
// longjmp out of trapError() skips no destructor.
bool compress(const std::uint8_t* rgb, int width, int height, int stride, Output& out,
              ErrorTrap& trap) {
    jpeg_compress_struct codec{};
    codec.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = trapError;
    if (setjmp(trap.jump) != 0) {
        jpeg_destroy_compress(&codec);
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &out.bytes, &out.size);

    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    // The defaults already give YCbCr with components 1, 2, 3, luminance
    // sampled 2 x 2 on table 0 and chrominance 1 x 1 on table 1, the standard
    // Huffman tables unoptimised, no restart interval and a plain JFIF APP0.
    jpeg_set_defaults(&codec);

    codec.write_JFIF_header = TRUE;
    codec.JFIF_major_version = 1;
    codec.JFIF_minor_version = 1;
    codec.density_unit = 1;
    codec.X_density = 100;
    codec.Y_density = 100;
    codec.write_Adobe_marker = FALSE;

    // Every coefficient kept at full precision: the set is near-lossless.
    unsigned int ones[DCTSIZE2];
    for (unsigned int& entry : ones)
        entry = 1;
    jpeg_add_quant_table(&codec, 0, ones, 100, TRUE);
    jpeg_add_quant_table(&codec, 1, ones, 100, TRUE);

    codec.comp_info[0].h_samp_factor = 2;
    codec.comp_info[0].v_samp_factor = 2;
    codec.comp_info[0].quant_tbl_no = 0;
    for (int c = 1; c < 3; ++c) {
        codec.comp_info[c].h_samp_factor = 1;
        codec.comp_info[c].v_samp_factor = 1;
        codec.comp_info[c].quant_tbl_no = 1;
    }
    codec.optimize_coding = FALSE;
    codec.restart_interval = 0;
    codec.restart_in_rows = 0;
    // The integer transform gives the same bytes on every machine, so the
    // committed set renders again to identical streams.
    codec.dct_method = JDCT_ISLOW;

    // libjpeg writes one DQT segment per table and one DHT segment per table,
    // in the order DC 0, AC 0, DC 1, AC 1: the layout of the set.
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb + static_cast<std::ptrdiff_t>(codec.next_scanline) * stride);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodeFrame(std::span<const std::uint8_t> rgb, int width, int height,
                                      int stride) {
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        throw std::invalid_argument("frame size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " cannot be stored");
    if (stride < 3 * width)
        throw std::invalid_argument("row stride " + std::to_string(stride) +
                                    " is shorter than a row");
    const auto needed = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1) +
                        3 * static_cast<std::size_t>(width);
    if (rgb.size() < needed)
        throw std::invalid_argument("pixel buffer holds " + std::to_string(rgb.size()) +
                                    " bytes, the frame needs " + std::to_string(needed));

    Output out;
    ErrorTrap trap{};
    const bool done = compress(rgb.data(), width, height, stride, out, trap);
    std::vector<std::uint8_t> stream;
    if (done)
        stream.assign(out.bytes, out.bytes + out.size);
    std::free(out.bytes);
    if (!done)
        throw std::runtime_error(std::string("JPEG encoding failed: ") + trap.message);
    return stream;
}

} // namespace tools
