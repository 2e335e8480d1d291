// Writes the window's design record from its pictures, at build time:
//
//   pack_design OUTPUT PICTURE_0.jpg PICTURE_1.jpg ...
//
// The pictures come in holder index order. Each must be a JPEG stream that
// decodes; a broken picture stops the build here rather than the program at
// start. The record is written to a temporary file and renamed into place,
// so a failed run never leaves a record that looks up to date.
#include "design/DesignError.h"
#include "design/DesignRecordWriter.h"
#include "design/JpegDecoder.h"
#include "design/ValveDesign.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT PICTURE_0.jpg [PICTURE_1.jpg ...]\n", argv[0]);
        return 2;
    }
    try {
        std::vector<std::vector<std::uint8_t>> pictures;
        for (int i = 2; i < argc; ++i) {
            pictures.push_back(readFile(argv[i]));
            try {
                design::decodeJpeg(pictures.back());
            } catch (const design::DesignError& error) {
                throw std::runtime_error(std::string(argv[i]) + ": " + error.what());
            }
        }
        const auto record = design::DesignRecordWriter().write(design::valve::designTree(pictures));
        writeFile(argv[1], record);
        std::printf("%s: %zu bytes, %zu pictures\n", argv[1], record.size(), pictures.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pack_design: %s\n", error.what());
        return 1;
    }
}
