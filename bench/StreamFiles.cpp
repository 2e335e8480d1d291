/*
 * Parses the embedded design record, reads its stored form with the valve's image count, and
 * writes each image's stream to its own file. The result has one slot per stored image, filled by
 * holder index rather than stored order, so a slot whose index never appears stays an empty
 * string.
 */
#include "StreamFiles.h"

#include "design/DesignRecordReader.h"
#include "design/EmbeddedRecord.h"
#include "design/StoredForm.h"
#include "design/ValveDesign.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace stream_files {

std::vector<std::string> writeEmbeddedStreams(const std::string& directory) {
    const design::DesignRecord record = design::readDesignRecord(design::embeddedRecord());
    const design::StoredForm stored = design::readStoredForm(record, design::valve::kImageCount);
    std::vector<std::string> paths(stored.images.size());
    for (const design::StoredImage& image : stored.images) {
        const int index = image.index;
        char name[32];
        // %02d pads one-digit indices, so index 7 gives holder_07.jpg.
        std::snprintf(name, sizeof name, "/holder_%02d.jpg", index);
        const std::string path = directory + name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(image.stream.data()),
                   static_cast<std::streamsize>(image.stream.size()));
        if (!file.flush())
            throw std::runtime_error("cannot write " + path);
        if (index < 0 || static_cast<std::size_t>(index) >= paths.size())
            throw std::runtime_error("holder index out of the set: " + std::to_string(index));
        paths[static_cast<std::size_t>(index)] = path;
    }
    return paths;
}

} // namespace stream_files
