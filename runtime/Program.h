#pragma once

#include <exception>
#include <functional>
#include <string>

namespace runtime {

// The event-loop services a window's handlers rely on, and the boundary where
// every event enters a handler. There is one program per process, so these
// are free functions over one shared state.
namespace Program {

// Lets the events that are waiting run, each handler to completion, then
// returns. If one of them ended the program, this does not return normally:
// it unwinds the caller too, so that no code of an ended program goes on.
void DoEvents();

// Ends the program at once with status 0: no handler runs after this call,
// and the call itself never returns to its caller.
[[noreturn]] void End();

bool hasEnded();

// Takes an exception that escaped a handler: the end of the program passes
// quietly; anything else is reported and ends the program with status 1.
void handleEscaped(std::exception_ptr escaped) noexcept;

// Runs `handler` for an event. Nothing runs once the program has ended. A
// run-time error (or any other exception) thrown inside is reported and ends
// the program with a non-zero status; it never reaches the toolkit. Any
// callable is taken as it is, so an event that enters here (a pointer move,
// a key) allocates nothing on its way to the handler.
template <typename Handler> void dispatch(Handler&& handler) noexcept {
    if (hasEnded())
        return;
    try {
        handler();
    } catch (...) {
        handleEscaped(std::current_exception());
    }
}

// Ends the program from outside any handler (the window was closed).
void quit(int status);

// Runs the event loop until the program ends; returns its exit status.
int exec();

int exitStatus();

// Where run-time errors are reported. By default: on stderr and in a message
// box. Tests put their own here.
using ErrorReporter = std::function<void(const std::string& message)>;
void setErrorReporter(ErrorReporter reporter);

// Starts the program afresh, for tests that end it more than once in one
// process.
void resetForTesting();

} // namespace Program
} // namespace runtime
