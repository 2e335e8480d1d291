/*
 * Drives a window's periodic tick with a toolkit timer: each timeout enters `onTimer` through
 * Program::dispatch, so nothing runs after the program ends and errors are reported there. Setting
 * the interval raises it to at least one refresh of the window's current screen.
 */
#include "runtime/Timer.h"

#include "runtime/Form.h"
#include "runtime/Program.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace runtime {

Timer::Timer(const Form& form, const TimerDesign& design)
    : form_(form), timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (onTimer)
            Program::dispatch(onTimer);
    });
    setInterval(design.interval);
}

Timer::~Timer() = default;

void Timer::setInterval(std::int32_t milliseconds) {
    interval_ = milliseconds;
    if (milliseconds <= 0) {
        timer_->stop();
        return;
    }
    // For example, 5 ms on a 60 Hz screen becomes ceil(1000 / 60) = 17 ms.
    const int period = std::max<int>(milliseconds, shortestPeriodMs());
    // Restarting here would reset the running count and delay the next tick.
    if (timer_->isActive() && timer_->interval() == period)
        return;
    timer_->start(period);
}

int Timer::periodMs() const {
    return timer_->isActive() ? timer_->interval() : 0;
}

int Timer::shortestPeriodMs() const {
    const QScreen* screen = form_.widget()->screen();
    return refreshPeriodMs(screen ? screen->refreshRate() : 0.0);
}

int Timer::refreshPeriodMs(double refreshRate) {
    // Below one frame a second a rate is no screen's; a NaN fails this too.
    if (!(refreshRate >= 1.0))
        return kUnknownRefreshPeriodMs;
    return std::max(1, static_cast<int>(std::ceil(1000.0 / refreshRate)));
}

} // namespace runtime
