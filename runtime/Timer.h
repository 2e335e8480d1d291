#pragma once

#include "runtime/FormDesign.h"

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace runtime {

// A periodic timer that ticks on the user-interface thread. It runs from the
// moment it is built, at the interval of its design.
class Timer {
  public:
    explicit Timer(const TimerDesign& design);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTimer;

    // The interval in milliseconds, as last set. An interval of 0 or less
    // stops the ticks until a positive one is set. Ticks never come faster
    // than one a display frame (kShortestPeriodMs): faster steps could not be
    // seen, and a picture stepped several times between two refreshes seems
    // to creep or flicker instead of speeding up. Setting the interval it
    // already has leaves the running count alone, so a stream of equal
    // settings cannot hold the tick back.
    std::int32_t interval() const { return interval_; }
    void setInterval(std::int32_t milliseconds);

    // The period the ticks really come at, 0 while stopped.
    int periodMs() const;

    static constexpr int kShortestPeriodMs = 16;

  private:
    std::int32_t interval_ = 0;
    std::unique_ptr<QTimer> timer_;
};

} // namespace runtime
