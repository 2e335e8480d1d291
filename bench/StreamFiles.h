#pragma once

#include <string>
#include <vector>

// The JPEG streams of the design record the program carries, written out as
// plain files so that other decoders can be timed on exactly the same bytes.
namespace stream_files {

// Writes each holder's stream to DIR/holder_NN.jpg (NN its index, two
// digits) and returns the paths in holder index order. Throws on a write
// that fails.
std::vector<std::string> writeEmbeddedStreams(const std::string& directory);

} // namespace stream_files
