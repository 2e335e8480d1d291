#pragma once

#include <string>

namespace e2e {

// A fresh folder only its owner may enter (mode 0700), as a session's
// runtime folder (XDG_RUNTIME_DIR) must be. Removed with its contents when
// it goes.
class PrivateFolder {
  public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace e2e
