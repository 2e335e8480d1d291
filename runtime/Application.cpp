#include "runtime/Application.h"

#include <QApplication>

#include <cstdio>

namespace runtime {
namespace {

// The program keeps no log: the toolkit's own notes about its environment
// (a missing runtime folder, a platform that cannot raise a window) are of
// no use to the person watching the animation. Its reports of real
// failures still go to stderr.
void keepOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::fflush(stderr);
    }
}

} // namespace

Application::Application(char* programName) : argv_{programName, nullptr} {
    qInstallMessageHandler(keepOnlyFailures);
    application_ = std::make_unique<QApplication>(argc_, argv_);
}

Application::~Application() = default;

} // namespace runtime
