#include "runtime/Application.h"

#include "runtime/ToolkitMessages.h"

#include <QApplication>

namespace runtime {

Application::Application(char* programName) : argv_{programName, nullptr} {
    // Everything is painted by the toolkit's raster engine; nothing is drawn
    // with GL. On Wayland the toolkit would still start EGL for sharing
    // buffers with the compositor as the window is first shown, and with it
    // all of Mesa (some 60 MB, most of it LLVM). Naming no integration it
    // has makes it share plain memory. The price: Qt 6.4 draws a title bar of
    // its own only with such an integration, so where the compositor leaves
    // title bars to its clients (weston, GNOME) the window has none; where
    // it draws them itself (KDE, sway) nothing changes. A user's own choice
    // of integration stands.
    const bool chooseBufferSharing =
        !qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
    if (chooseBufferSharing)
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");

    ToolkitMessages::install(chooseBufferSharing);
    ToolkitMessages::startingUp();
    application_ = std::make_unique<QApplication>(argc_, argv_);
    ToolkitMessages::startedUp();
}

Application::~Application() = default;

} // namespace runtime
