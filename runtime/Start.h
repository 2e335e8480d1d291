#pragma once

#include "runtime/Application.h"
#include "runtime/FormDesign.h"
#include "runtime/Program.h"

#include <future>
#include <utility>

namespace runtime {

// Starts a program of one window: gets the window's design from `loadDesign`
// while the toolkit starts up, builds the window (a Form) from it, shows it
// and runs the event loop until the program ends; returns the exit status. A
// design that cannot be had is reported like a run-time error and ends the
// program with status 1 before any window exists.
template <typename Window, typename LoadDesign>
int start(char* programName, LoadDesign loadDesign) {
    // Decoding the pictures costs about as much as the toolkit's own start-up,
    // so the two go on at the same time.
    auto loading = std::async(std::launch::async, std::move(loadDesign));
    Application application(programName);

    FormDesign design;
    Program::dispatch([&] { design = loading.get(); });
    if (Program::hasEnded())
        return Program::exitStatus();

    Window window(design);
    window.show();
    return Program::exec();
}

} // namespace runtime
