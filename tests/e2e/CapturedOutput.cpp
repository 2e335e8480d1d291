/*
 * Makes a uniquely named temporary file with mkstemp and keeps its descriptor open for a child to
 * write to. text reopens the file by path and reads all of it, and destruction closes the
 * descriptor and deletes the file.
 */
#include "CapturedOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

CapturedOutput::CapturedOutput() {
    char name[] = "/tmp/brovask-e2e-output-XXXXXX";
    descriptor_ = mkstemp(name);
    if (descriptor_ < 0)
        throw std::runtime_error(std::string("cannot make a file for output: ") +
                                 std::strerror(errno));
    path_ = name;
}

CapturedOutput::~CapturedOutput() {
    close(descriptor_);
    unlink(path_.c_str());
}

std::string CapturedOutput::text() const {
    std::ifstream file(path_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace e2e
