/*
 * Makes the toolkit's application object between ToolkitMessages' install, startingUp and
 * startedUp calls.
 */
#include "runtime/Application.h"

#include "runtime/ToolkitMessages.h"

#include <QApplication>

namespace runtime {

Application::Application(char* programName) : argv_{programName, nullptr} {
    ToolkitMessages::install();
    ToolkitMessages::startingUp();
    // argc_ and argv_ are members because the toolkit keeps referring to them for its whole life.
    application_ = std::make_unique<QApplication>(argc_, argv_);
    ToolkitMessages::startedUp();
}

Application::~Application() = default;

} // namespace runtime
