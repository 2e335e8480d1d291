// Writes the JPEG streams carried in the program's design record to a folder,
// one file a holder (holder_00.jpg … holder_18.jpg), for the peers that the
// benchmark script times on the same bytes.
#include "StreamFiles.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: extract_streams DIRECTORY\n");
        return 2;
    }
    try {
        for (const std::string& path : stream_files::writeEmbeddedStreams(argv[1]))
            std::printf("%s\n", path.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "extract_streams: %s\n", error.what());
        return 1;
    }
    return 0;
}
