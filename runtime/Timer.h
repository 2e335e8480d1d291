#pragma once

#include "runtime/FormDesign.h"

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace runtime {

class Form;

// A periodic timer that ticks on the user-interface thread, sited on a
// window. It runs from the moment it is built, at the interval of its design.
class Timer {
  public:
    Timer(const Form& form, const TimerDesign& design);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTimer;

    // The interval in milliseconds, as last set. An interval of 0 or less
    // stops the ticks until a positive one is set. Ticks never come faster
    // than the screen the window is on shows pictures (shortestPeriodMs):
    // a step taken between two refreshes would never be seen, and a picture
    // stepped several times between two refreshes seems to creep or flicker
    // instead of speeding up. Setting the interval it already has leaves the
    // running count alone, so a stream of equal settings cannot hold the tick
    // back.
    std::int32_t interval() const { return interval_; }
    void setInterval(std::int32_t milliseconds);

    // The period the ticks really come at, 0 while stopped.
    int periodMs() const;

    // One refresh of the screen the window is on, rounded up to whole
    // milliseconds, as of now: where the window is, and so its screen, can
    // change, and each setting of the interval asks again.
    int shortestPeriodMs() const;

    // One refresh at `refreshRate` frames a second, rounded up to whole
    // milliseconds; kUnknownRefreshPeriodMs where the rate is unknown: the
    // customary 16 ms frame of a 60 Hz screen, which the toolkit's own
    // animations keep too.
    static int refreshPeriodMs(double refreshRate);
    static constexpr int kUnknownRefreshPeriodMs = 16;

  private:
    const Form& form_;
    std::int32_t interval_ = 0;
    std::unique_ptr<QTimer> timer_;
};

} // namespace runtime
