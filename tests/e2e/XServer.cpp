#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// A loaded machine can take several seconds to bring a server up.
constexpr std::chrono::seconds kStartTimeout(30);

std::string readAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

XServer::XServer(int width, int height) {
    char logName[] = "/tmp/brovask-e2e-xvfb-XXXXXX";
    const int log = mkstemp(logName);
    if (log < 0)
        throw std::runtime_error(std::string("cannot make the X server's log: ") +
                                 std::strerror(errno));
    logPath_ = logName;

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        close(log);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd: the server takes the first free display number and writes
    // it to descriptor 3 once it accepts connections.
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten",
                                 "tcp", "-noreset"},
        std::vector<std::string>{},
        ChildProcess::Descriptors{.output = std::nullopt, .errors = log, .extra = fds[1]});
    close(fds[1]);
    close(log);

    std::string number;
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline && (number.empty() || number.back() != '\n')) {
        pollfd readable{fds[0], POLLIN, 0};
        if (::poll(&readable, 1, 100) <= 0)
            continue;
        char buffer[32];
        const ssize_t count = read(fds[0], buffer, sizeof buffer);
        if (count > 0)
            number.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        const Ending ending = process_->stop();
        throw std::runtime_error("Xvfb did not start (" + ending.describe() + "); its log:\n" +
                                 readAll(logPath_));
    }
    number.pop_back();
    display_ = ":" + number;
}

XServer::~XServer() {
    process_->stop();
    unlink(logPath_.c_str());
}

std::vector<std::string> XServer::clientEnvironment() const {
    // The program must reach this server and no other display of the
    // machine, whatever the test itself was started with.
    return {"DISPLAY=" + display_, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", "XAUTHORITY"};
}

} // namespace e2e
