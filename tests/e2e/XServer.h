#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

namespace e2e {

// A virtual X server of its own for one test: Xvfb on a display number that
// it picks itself among the free ones, so tests can run side by side and next
// to any other X server on the machine. Stopped when the object goes.
class XServer {
  public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    // A screen of `width` x `height` pixels.
    explicit XServer(int width = kScreenWidth, int height = kScreenHeight);
    ~XServer();

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    // The environment a client of this server runs with.
    std::vector<std::string> clientEnvironment() const;

  private:
    std::string logPath_;
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

} // namespace e2e
