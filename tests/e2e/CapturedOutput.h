#pragma once

#include <string>

namespace e2e {

// A file that takes a child's output (give `descriptor()` to ChildProcess),
// to be read back once the child has written it. Removed when it goes.
class CapturedOutput {
  public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    int descriptor() const { return descriptor_; }
    // Everything written so far.
    std::string text() const;

  private:
    std::string path_;
    int descriptor_ = -1;
};

} // namespace e2e
