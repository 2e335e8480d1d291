#pragma once

#include <memory>

class QApplication;

namespace runtime {

// The toolkit's application object: one per program, made before any window.
// It is handed no command-line arguments, since the program takes none.
class Application {
  public:
    explicit Application(char* programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

  private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> application_;
};

} // namespace runtime
