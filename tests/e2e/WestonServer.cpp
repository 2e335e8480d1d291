/*
 * Runs a private weston compositor on the headless backend for one test and reads its screen back.
 * The constructor starts weston with a socket name unique to the process and to the call, a
 * runtime folder of its own and captured output. It then waits until the socket file exists or
 * weston has ended, and either failure throws with weston's log. clientEnvironment points a Qt
 * client at that socket. grab runs the screenshooter in an empty folder and converts the one file
 * it leaves into a Screenshot.
 */
#include "WestonServer.h"

#include "Polling.h"

#include <unistd.h>

#include <QImage>

#include <atomic>
#include <filesystem>
#include <stdexcept>

namespace e2e {
namespace {

// A loaded machine can take several seconds to bring a compositor up.
constexpr milliseconds kStartTimeout(30000);
constexpr milliseconds kShotTimeout(30000);

std::string uniqueSocketName() {
    // The counter is atomic, so servers made at once in different threads get different names, and
    // the process id keeps names apart across processes: process 4242 gets names ending -4242-0,
    // then -4242-1.
    static std::atomic<int> count = 0;
    return "brovask-e2e-" + std::to_string(getpid()) + "-" + std::to_string(count++);
}

} // namespace

WestonServer::WestonServer() : socket_(uniqueSocketName()) {
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"weston", "--backend=headless-backend.so", "--use-pixman",
                                 "--debug", "--socket=" + socket_,
                                 "--width=" + std::to_string(kScreenWidth),
                                 "--height=" + std::to_string(kScreenHeight),
                                 // No screen lock or blanking however long a test takes.
                                 "--idle-time=0",
                                 // Whatever weston.ini the machine has.
                                 "--no-config"},
        std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtimeFolder_.path(), "WAYLAND_DISPLAY",
                                 "WAYLAND_SOCKET", "DISPLAY"},
        ChildProcess::Descriptors{
            .output = log_.descriptor(), .errors = log_.descriptor(), .extra = std::nullopt});
    const std::filesystem::path socket = std::filesystem::path(runtimeFolder_.path()) / socket_;
    // The wait also ends as soon as weston ends, so a crash is reported at once instead of after
    // the full 30 s.
    const bool listening =
        pollUntil([&] { return process_->poll().has_value() || std::filesystem::exists(socket); },
                  kStartTimeout);
    // Checked before the timeout, so a weston that has ended is reported with its ending even if
    // its socket had appeared.
    if (const std::optional<Ending> ending = process_->poll())
        throw std::runtime_error("weston " + ending->describe() + "; its log:\n" + log_.text());
    if (!listening)
        throw std::runtime_error("weston did not open its socket within " +
                                 std::to_string(kStartTimeout.count()) + " ms; its log:\n" +
                                 log_.text());
}

WestonServer::~WestonServer() {
    // Members are destroyed in reverse order of declaration, process_ first, so the runtime folder
    // outlives weston.
    process_->stop();
}

std::vector<std::string> WestonServer::clientEnvironment() const {
    // The program must reach this compositor and no other display of the
    // machine, whatever the test itself was started with.
    return {"XDG_RUNTIME_DIR=" + runtimeFolder_.path(), "WAYLAND_DISPLAY=" + socket_,
            "QT_QPA_PLATFORM=wayland", "DISPLAY", "XAUTHORITY"};
}

Screenshot WestonServer::grab() const {
    // The screenshooter writes its picture into the folder it runs in, named
    // after the time; the folder holds nothing else.
    const CommandResult result =
        runCommand({"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", shotFolder_.path()},
                   clientEnvironment(), kShotTimeout);
    if (!result.succeeded())
        throw std::runtime_error("weston-screenshooter " + result.ending.describe());

    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(shotFolder_.path()))
        shots.push_back(entry.path());
    // The file is found only by being the folder's one entry, so any other count, none or more
    // than one, is an error.
    if (shots.size() != 1)
        throw std::runtime_error("weston-screenshooter left " + std::to_string(shots.size()) +
                                 " files instead of one");
    // Converted to 3 bytes a pixel in R, G, B order, the layout Screenshot uses.
    const QImage image = QImage(QString::fromStdString(shots.front().string()))
                             .convertToFormat(QImage::Format_RGB888);
    // Removed before the image is checked, so the folder is empty again for the next grab even
    // when the picture cannot be read.
    std::filesystem::remove(shots.front());
    if (image.isNull())
        throw std::runtime_error("cannot read the screenshot " + shots.front().string());

    Screenshot shot;
    shot.width = image.width();
    shot.height = image.height();
    shot.rgb.reserve(3 * static_cast<std::size_t>(shot.width) *
                     static_cast<std::size_t>(shot.height));
    for (int y = 0; y < shot.height; ++y) {
        // Only 3 x width bytes are copied from each scan line because QImage pads lines to 4
        // bytes: a row 1279 pixels wide is 3837 bytes of pixels in a 3840-byte line.
        const std::uint8_t* row = image.constScanLine(y);
        shot.rgb.insert(shot.rgb.end(), row, row + 3 * shot.width);
    }
    return shot;
}

} // namespace e2e
