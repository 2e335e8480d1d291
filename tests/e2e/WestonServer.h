#pragma once

#include "CapturedOutput.h"
#include "ChildProcess.h"
#include "PrivateFolder.h"
#include "Screenshot.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// A Wayland desktop of its own for one test: weston with its desktop shell
// on the headless backend, drawing into memory (pixman). The headless
// backend has no input devices, so no window on it is ever focused, as on a
// desktop that leaves new windows inactive. Its socket has a name of its own
// in a runtime folder of its own, so tests can run side by side. Stopped
// when the object goes.
class WestonServer {
  public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    WestonServer();
    ~WestonServer();

    WestonServer(const WestonServer&) = delete;
    WestonServer& operator=(const WestonServer&) = delete;

    // The environment a Qt client of this desktop runs with.
    std::vector<std::string> clientEnvironment() const;

    // The whole screen as the compositor shows it, read back through its
    // screenshooter (which weston offers only with --debug).
    Screenshot grab() const;

  private:
    PrivateFolder runtimeFolder_;
    PrivateFolder shotFolder_;
    std::string socket_;
    CapturedOutput log_;
    std::unique_ptr<ChildProcess> process_;
};

} // namespace e2e
