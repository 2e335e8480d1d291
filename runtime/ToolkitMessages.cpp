#include "runtime/ToolkitMessages.h"

#include "runtime/DisplayFailure.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace runtime::ToolkitMessages {
namespace {

// Off by default; QT_LOGGING_RULES and the toolkit's other rule sources
// override that, as for any category.
Q_LOGGING_CATEGORY(environmentNotes, "brovask.environment", QtCriticalMsg)

struct Held {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex mutex;
bool starting = false;
std::vector<Held> held;
PlatformsTried platformsTried;

bool isCategory(const char* category, const char* name) {
    return category != nullptr && std::string_view(category) == name;
}

bool isEnvironmentNote(const QString& text) {
    // A session without a runtime folder of its own: su, ssh, a service.
    return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void print(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    std::fflush(stderr);
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(mutex);
    // Its debug reports about plugins name platforms too; only these say one
    // failed.
    if (isCategory(context.category, "qt.qpa.plugin") && type != QtDebugMsg && type != QtInfoMsg)
        platformsTried.note(text.toStdString());

    // While starting, the toolkit's only fatal error is that no platform
    // would start: it could open no display. What it held back about that
    // is its own detail.
    if (starting && type == QtFatalMsg) {
        const std::string line =
            cannotOpenDisplay(platformsTried, environmentValue("QT_QPA_PLATFORM"),
                              environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // Nothing has started that needs to be wound down, and the toolkit,
        // half made, must not be: end the process here.
        std::_Exit(1);
    }

    if (isEnvironmentNote(text) && !environmentNotes().isEnabled(type))
        return;
    if (starting) {
        held.push_back({type, context.category != nullptr ? context.category : "default", text});
        return;
    }
    lock.unlock();
    print(type, context, text);
}

} // namespace

void install() {
    qInstallMessageHandler(handle);
}

void startingUp() {
    std::lock_guard lock(mutex);
    starting = true;
}

void startedUp() {
    std::vector<Held> released;
    {
        std::lock_guard lock(mutex);
        starting = false;
        released.swap(held);
    }
    for (const Held& message : released) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        print(message.type, context, message.text);
    }
}

} // namespace runtime::ToolkitMessages
