#include "runtime/Program.h"

#include "runtime/RuntimeError.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace runtime::Program {
namespace {

// Thrown by End() and by DoEvents() after an end, caught only at the event
// boundary. It is not a std::exception, so nothing mistakes it for an error.
struct Ended {};

bool ended = false;
int status = 0;

void reportOnScreen(const std::string& message) {
    std::fprintf(stderr, "brovask_valve: run-time error: %s\n", message.c_str());
    std::fflush(stderr);
    if (QApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Run-time error"),
                              QString::fromStdString(message));
}

ErrorReporter reporter = reportOnScreen;

// Marks the end before anything else happens, so that no handler runs while
// the end is under way (a message box runs an event loop of its own), and
// hides every window so that the end is seen at once.
bool markEnded(int exitCode) {
    if (ended)
        return false;
    ended = true;
    status = exitCode;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    return true;
}

void finish(int exitCode) {
    if (markEnded(exitCode))
        QCoreApplication::exit(exitCode);
}

void fail(const std::string& message) {
    if (!markEnded(1))
        return;
    reporter(message);
    QCoreApplication::exit(1);
}

} // namespace

void DoEvents() {
    if (ended)
        throw Ended{};
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (ended)
        throw Ended{};
}

void End() {
    finish(0);
    throw Ended{};
}

void quit(int exitCode) {
    finish(exitCode);
}

void handleEscaped(std::exception_ptr escaped) noexcept {
    try {
        std::rethrow_exception(escaped);
    } catch (const Ended&) {
        // The program was ended inside the handler: nothing left to do here.
    } catch (const std::exception& error) {
        fail(error.what());
    } catch (...) {
        fail("unknown error");
    }
}

int exec() {
    if (ended)
        return status;
    const int code = QApplication::exec();
    return ended ? status : code;
}

bool hasEnded() {
    return ended;
}

int exitStatus() {
    return status;
}

void setErrorReporter(ErrorReporter newReporter) {
    reporter = std::move(newReporter);
}

void resetForTesting() {
    ended = false;
    status = 0;
}

} // namespace runtime::Program
