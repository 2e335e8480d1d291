#include "runtime/Timer.h"

#include "runtime/Program.h"

#include <QTimer>

#include <algorithm>

namespace runtime {

Timer::Timer(const TimerDesign& design) : timer_(std::make_unique<QTimer>()) {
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
    const int period = std::max<int>(milliseconds, kShortestPeriodMs);
    if (timer_->isActive() && timer_->interval() == period)
        return;
    timer_->start(period);
}

int Timer::periodMs() const {
    return timer_->isActive() ? timer_->interval() : 0;
}

} // namespace runtime
