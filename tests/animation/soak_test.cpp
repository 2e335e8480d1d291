// A long run at the fastest pace: 100,000 ticks and 100,000 pointer moves,
// mixed with keys and clicks, on the window the program builds. The state
// stays within its invariants throughout and resident memory stays flat.
#include "animation/window.h"
#include "design/EmbeddedRecord.h"
#include "runtime/FormLoader.h"
#include "runtime/Program.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace {

// Reads the VmRSS line of /proc/self/status, so it only works on Linux; stol skips the blanks
// after the six-character prefix and stops at the unit, and the result is -1 when the line is not
// found.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

::testing::AssertionResult invariantsHold(const Brovask_Valve& w) {
    // Positions run from 0 to 17, m and mm are flags that are never both set, n stays within the
    // codes -3 to 3, and nm is a flag; a failure names the cell that broke the rule.
    if (w.l < 0 || w.l > 17)
        return ::testing::AssertionFailure() << "l = " << w.l;
    if ((w.m != 0 && w.m != 1) || (w.mm != 0 && w.mm != 1) || (w.m == 1 && w.mm == 1))
        return ::testing::AssertionFailure() << "m = " << w.m << ", mm = " << w.mm;
    if (w.n < -3 || w.n > 3)
        return ::testing::AssertionFailure() << "n = " << w.n;
    if (w.nm != 0 && w.nm != 1)
        return ::testing::AssertionFailure() << "nm = " << w.nm;
    return ::testing::AssertionSuccess();
}

TEST(Soak, HundredThousandTicksAndPointerMovesAtTheFastestPace) {
    constexpr int kRounds = 100'000;
    constexpr int kWarmUp = 10'000;
    runtime::Program::resetForTesting();
    // The window is built from the embedded record, as the program builds it, after the shared
    // program state is reset.
    Brovask_Valve window(
        runtime::loadFormDesign(design::embeddedRecord(), Brovask_Valve::kHolderCount));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));
    // Waiting for exposure and then handling the pending events finishes the first show and paint
    // before the rounds begin.
    QCoreApplication::processEvents();

    // The fixed seed replays the same run each time; X and Y stay inside the area's scale, so the
    // product is at most about 14.955 x 14.925 = 223.2, the interval stays 1, and that is what the
    // end of the test expects.
    std::mt19937 random(20261212);
    std::uniform_real_distribution<float> across(0.0f, 14.955003f), down(0.0f, 14.925012f);
    const char keys[] = {'-', '+', ',', '/', '!', '*', '.'};
    long residentAfterWarmUp = 0;

    for (int round = 0; round < kRounds; ++round) {
        std::int16_t button = 0, shift = 0;
        float x = across(random), y = down(random);
        runtime::Program::dispatch([&] { window.Picture1.onMouseMove(button, shift, x, y); });
        // Out of 64 rolls, 0 to 6 type one of the seven command keys, 7 clicks, and the other 56
        // do nothing more than the move.
        const unsigned roll = random() % 64;
        if (roll < 7) {
            std::int16_t keyAscii = keys[roll];
            runtime::Program::dispatch([&] { window.Picture1.onKeyPress(keyAscii); });
        } else if (roll == 7) {
            runtime::Program::dispatch(window.Picture1.onClick);
        }
        // Each round ends with one tick, so the state is checked after the move, the key or click,
        // and the tick together.
        runtime::Program::dispatch(window.Timer1.onTimer);
        ASSERT_TRUE(invariantsHold(window)) << "after round " << round;
        // Let the picture area paint now and then, as the event loop would.
        if (round % 16 == 0)
            QCoreApplication::processEvents();
        // Taking the baseline after the warm-up keeps the memory used by the first rounds out of
        // the growth measured.
        if (round == kWarmUp)
            residentAfterWarmUp = residentKilobytes();
    }
    QCoreApplication::processEvents();

    EXPECT_FALSE(runtime::Program::hasEnded());
    EXPECT_EQ(window.Timer1.interval(), 1);
    const long growth = residentKilobytes() - residentAfterWarmUp;
    // At most 1024 kB of growth is allowed over the 90,000 rounds after the baseline, and the
    // figure is also written as a test property.
    EXPECT_LE(growth, 1024) << "resident memory grew by " << growth << " kB";
    RecordProperty("resident_growth_kB", std::to_string(growth));
    window.hide();
}

} // namespace
