#pragma once

#include <chrono>
#include <thread>

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Asks `condition` again and again until it holds or `timeout` has passed;
// true when it held. Nothing in these tests waits a fixed time for something
// to happen: a loaded machine only makes the polling take longer.
template <typename Condition>
bool pollUntil(Condition condition, milliseconds timeout, milliseconds pause = milliseconds(20)) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
}

} // namespace e2e
