// The timer: the interval it reads back, the period it really ticks at, and
// ticks counted over a stretch of event loop. Counts have generous bounds: a
// loaded machine may deliver fewer ticks, never more than one a period.
#include "runtime/Program.h"
#include "runtime/Timer.h"
#include "support/RowName.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::Program::resetForTesting();
        timer.onTimer = [this] { ++ticks; };
    }

    // Runs the event loop for about `milliseconds`; returns the time it took.
    static qint64 runFor(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(milliseconds);
        return clock.elapsed();
    }

    runtime::Timer timer{runtime::TimerDesign{"Timer1", 500, 0, 0}};
    int ticks = 0;
};

struct IntervalRow {
    const char* what;
    std::int32_t set;
    int periodMs;
};

const IntervalRow kIntervals[] = {
    {"stored 500", 500, 500},
    {"one frame", 16, 16},
    {"just above a frame", 17, 17},
    {"just below a frame", 15, 16},
    {"1 ms", 1, 16},
    {"0 stops", 0, 0},
    {"negative stops", -1, 0},
    {"most negative stops", std::numeric_limits<std::int32_t>::min(), 0},
};

class TimerInterval : public TimerTest, public ::testing::WithParamInterface<IntervalRow> {};

TEST_P(TimerInterval, ReadsBackAsSetAndTicksNoFasterThanAFrame) {
    const IntervalRow& row = GetParam();
    timer.setInterval(row.set);
    EXPECT_EQ(timer.interval(), row.set);
    EXPECT_EQ(timer.periodMs(), row.periodMs);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimerInterval, ::testing::ValuesIn(kIntervals),
                         testing_support::NameRowsByWhat());

TEST_F(TimerTest, RunsAtItsStoredIntervalFromTheStart) {
    EXPECT_EQ(timer.interval(), 500);
    EXPECT_EQ(timer.periodMs(), 500);
}

// At 1 ms the ticks come once a display frame: 400 ms give about 25, not 400.
TEST_F(TimerTest, AtOneMillisecondTicksComeAtMostOnceAFrame) {
    timer.setInterval(1);
    const qint64 elapsed = runFor(400);

    EXPECT_LE(ticks, elapsed / runtime::Timer::kShortestPeriodMs + 5);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(timer.interval(), 1);
}

// The pointer sets the interval at every move, often faster than a frame;
// settings equal to the current one must not keep pushing the tick away.
TEST_F(TimerTest, RepeatedEqualSettingsDoNotHoldTheTicksBack) {
    timer.setInterval(1);
    QTimer pointer;
    QObject::connect(&pointer, &QTimer::timeout, [this] { timer.setInterval(1); });
    pointer.start(4);
    const qint64 elapsed = runFor(400);
    pointer.stop();

    EXPECT_LE(ticks, elapsed / runtime::Timer::kShortestPeriodMs + 5);
    EXPECT_GE(ticks, 3);
}

class TimerStop : public TimerTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(TimerStop, NoTicksUntilAPositiveInterval) {
    timer.setInterval(1);
    timer.setInterval(GetParam());
    runFor(200);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timer.interval(), GetParam());

    timer.setInterval(1);
    runFor(200);
    EXPECT_GE(ticks, 2);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerStop, ::testing::Values(0, -1, -1000),
                         [](const auto& test) {
                             return test.param == 0 ? std::string("Zero")
                                                    : "Minus" + std::to_string(-test.param);
                         });

} // namespace
