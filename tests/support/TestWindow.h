#pragma once

// A window built from a small design: the real record with every value the
// program carries, but 19 tiny pictures each of its own grey, so tests can
// tell which holder's picture is shown.
#include "animation/window.h"
#include "runtime/FormDesign.h"
#include "runtime/Program.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

runtime::FormDesign smallDesign();

// Builds a fresh window; run-time errors are collected in `errors` instead of
// shown, and the program is started afresh for each window.
struct TestWindow {
    TestWindow();
    ~TestWindow();
    std::vector<std::string> errors;
    std::unique_ptr<Brovask_Valve> window;
    Brovask_Valve& operator*() { return *window; }
    Brovask_Valve* operator->() { return window.get(); }
};

// Which holder's picture `picture` is (-1 for the empty picture, -2 for none of them).
int holderOf(const Brovask_Valve& window, const runtime::Picture& picture);

// The holder whose picture the picture area shows now.
int shownHolder(const Brovask_Valve& window);

} // namespace testing_support
