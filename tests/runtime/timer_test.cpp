// The timer: the interval it reads back, the period it really ticks at, and
// ticks counted over a stretch of event loop. Counts have generous bounds: a
// loaded machine may deliver fewer ticks, never more than one a period.
#include "runtime/Form.h"
#include "runtime/Program.h"
#include "runtime/Timer.h"
#include "support/RowName.h"
#include "support/TestWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

    const runtime::FormDesign design = testing_support::smallDesign();
    runtime::Form form{design};
    runtime::Timer timer{form, runtime::TimerDesign{"Timer1", 500, 0, 0}};
    int ticks = 0;
};

struct IntervalRow {
    const char* what;
    std::int32_t set;
    int periodMs;
};

// The rows for a screen that refreshes every `refresh` milliseconds.
std::vector<IntervalRow> intervals(int refresh) {
    return {
        {"stored 500", 500, 500},
        {"one refresh", refresh, refresh},
        {"just above a refresh", refresh + 1, refresh + 1},
        {"just below a refresh", refresh - 1, refresh},
        {"1 ms", 1, refresh},
        {"0 stops", 0, 0},
        {"negative stops", -1, 0},
        {"most negative stops", std::numeric_limits<std::int32_t>::min(), 0},
    };
}

TEST_F(TimerTest, ReadsBackAsSetAndTicksNoFasterThanTheScreenRefreshes) {
    // The test screen refreshes 60 times a second: once every 16.7 ms.
    ASSERT_EQ(form.widget()->screen()->refreshRate(), 60.0);
    ASSERT_EQ(timer.shortestPeriodMs(), 17);
    for (const IntervalRow& row : intervals(timer.shortestPeriodMs())) {
        SCOPED_TRACE(row.what);
        timer.setInterval(row.set);
        EXPECT_EQ(timer.interval(), row.set);
        EXPECT_EQ(timer.periodMs(), row.periodMs);
    }
}

struct RefreshRow {
    const char* what;
    double framesPerSecond;
    int periodMs;
};

// Rounded up: a period of a whole refresh or more, never less.
const RefreshRow kRefreshes[] = {
    {"60 Hz", 60.0, 17},
    {"59.94 Hz", 59.94, 17},
    {"75 Hz", 75.0, 14},
    {"144 Hz", 144.0, 7},
    {"30 Hz", 30.0, 34},
    {"1000 Hz", 1000.0, 1},
    {"faster than a millisecond", 5000.0, 1},
    {"unknown", 0.0, 16},
    {"negative", -60.0, 16},
    {"not a number", std::nan(""), 16},
};

class RefreshPeriod : public ::testing::TestWithParam<RefreshRow> {};

TEST_P(RefreshPeriod, IsOneRefreshInWholeMilliseconds) {
    EXPECT_EQ(runtime::Timer::refreshPeriodMs(GetParam().framesPerSecond), GetParam().periodMs);
}

INSTANTIATE_TEST_SUITE_P(Rows, RefreshPeriod, ::testing::ValuesIn(kRefreshes),
                         testing_support::NameRowsByWhat());

TEST_F(TimerTest, RunsAtItsStoredIntervalFromTheStart) {
    EXPECT_EQ(timer.interval(), 500);
    EXPECT_EQ(timer.periodMs(), 500);
}

// At 1 ms the ticks come once a refresh: 400 ms give about 24, not 400.
TEST_F(TimerTest, AtOneMillisecondTicksComeAtMostOnceARefresh) {
    timer.setInterval(1);
    const qint64 elapsed = runFor(400);

    EXPECT_LE(ticks, elapsed / timer.shortestPeriodMs() + 5);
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

    EXPECT_LE(ticks, elapsed / timer.shortestPeriodMs() + 5);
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
