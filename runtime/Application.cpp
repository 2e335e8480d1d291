#include "runtime/Application.h"

#include <QApplication>

namespace runtime {

Application::Application(char* programName)
    : argv_{programName, nullptr},
      application_(std::make_unique<QApplication>(argc_, argv_)) {}

Application::~Application() = default;

} // namespace runtime
