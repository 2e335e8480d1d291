// Between two pictures the area repaints only where they differ; what is on
// screen must still be each picture exactly, pixel for pixel.
#include "RealWindowTest.h"

namespace e2e {
namespace {

using ExactPictureTest = RealWindowTest;

void expectExact(const Exactness& exactness) {
    ASSERT_TRUE(exactness.shown.isPicture()) << exactness.shown.describe();
    EXPECT_EQ(exactness.differingPixels, 0) << "holder " << exactness.shown.holder;
}

// A whole forward cycle repaints every pair of neighbours and the wrap from
// the last picture to the first; the reverse start jumps two pictures back.
TEST_F(ExactPictureTest, EveryPictureOfACycleAndAReverseStartIsExactOnScreen) {
    startProgram();
    Change at = watcher().waitForPicture(kFirstPictureTimeout);
    expectExact(exactnessNow());

    for (int change = 0; change < 18; ++change) {
        const std::vector<Change> next = watcher().watchChanges(at.shown, 1, kChangeTimeout);
        ASSERT_EQ(next.size(), 1u) << "no change after holder " << at.shown.holder;
        at = next.front();
        expectExact(exactnessNow());
    }

    user().press("minus");
    for (int change = 0; change < 3; ++change) {
        const std::vector<Change> next = watcher().watchChanges(at.shown, 1, kChangeTimeout);
        ASSERT_EQ(next.size(), 1u) << "no change after holder " << at.shown.holder;
        at = next.front();
        expectExact(exactnessNow());
    }
}

} // namespace
} // namespace e2e
