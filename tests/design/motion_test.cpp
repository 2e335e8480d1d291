// The motion of the cycle, measured from the pictures alone: where the piston
// stands along the cylinder in each picture, and which way the crank turns.
#include "CurveFit.h"
#include "CycleMeasures.h"
#include "FrameFiles.h"

#include "design/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace {

using test::cycleSteps;
using test::holderAtStep;

std::string crownTable(const test::CycleMeasures& m) {
    std::string table = "holder  crank  crown (px from the crank centre along the axis)\n";
    char line[48];
    for (int step = 0; step < cycleSteps; ++step) {
        std::snprintf(line, sizeof line, "%6d  %4d   %7.2f\n", holderAtStep(step), step * 20,
                      m.crown[step]);
        table += line;
    }
    return table;
}

class Motion : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        measures = std::make_unique<test::CycleMeasures>(test::measureCycle());
    }
    static void TearDownTestSuite() { measures.reset(); }
    static std::unique_ptr<test::CycleMeasures> measures;
};

std::unique_ptr<test::CycleMeasures> Motion::measures;

TEST_F(Motion, PistonIsNearestTheHeadInHolder1AndNearestTheCrankInHolder10) {
    const auto& crown = measures->crown;
    const auto top = std::max_element(crown.begin(), crown.end()) - crown.begin();
    const auto bottom = std::min_element(crown.begin(), crown.end()) - crown.begin();
    EXPECT_EQ(holderAtStep(static_cast<int>(top)), 1) << crownTable(*measures);
    EXPECT_EQ(holderAtStep(static_cast<int>(bottom)), 10) << crownTable(*measures);
}

TEST_F(Motion, OppositeStrokesPassThroughTheSamePlaces) {
    for (int k = 1; k < cycleSteps / 2; ++k)
        EXPECT_NEAR(measures->crown[k], measures->crown[cycleSteps - k], 1.0)
            << "frames(" << k << ") and frames(" << cycleSteps - k << ")";
}

TEST_F(Motion, PistonFollowsTheSliderCrankCurveInEqualSteps) {
    const test::CurveFit crank = test::fitSliderCrank(measures->crown);
    const test::CurveFit cosine = test::fitCosine(measures->crown);
    std::printf("%sslider crank: r/L %.4f, worst miss %.2f px; cosine: worst miss %.2f px\n",
                crownTable(*measures).c_str(), crank.ratio, crank.worstMiss, cosine.worstMiss);
    // The piston travels a good part of the cylinder (the stroke is 2 r)...
    EXPECT_GT(2 * crank.ratio * crank.scale, 60.0);
    // ...its positions lie on the slider-crank curve at 20 degree steps...
    EXPECT_LT(crank.worstMiss, 1.0);
    // ...and the link's finite length shows: the piston covers the half of its
    // stroke nearer the head in less crank angle than the other half, which a
    // cosine cannot follow.
    EXPECT_GT(crank.ratio, 0.1);
    EXPECT_GT(cosine.worstMiss, 3 * crank.worstMiss);
}

TEST_F(Motion, CrankTurnsClockwiseOneStepPerPicture) {
    // The crank pin is hidden under the disc, but the link shows where it is:
    // the pin's place along the axis follows the piston's travel, and its place
    // across the axis is the link's tilt, turned the other way. Each scaled to
    // its own swing, the two trace the pin's circle, and must go round it
    // clockwise as seen, one 20 degree step per picture.
    const auto& crown = measures->crown;
    const auto& tilt = measures->linkTilt;
    const auto [low, high] = std::minmax_element(crown.begin(), crown.end());
    const double middle = (*low + *high) / 2, halfStroke = (*high - *low) / 2;
    double swing = 0;
    for (double t : tilt)
        swing = std::max(swing, std::abs(t));
    ASSERT_GT(halfStroke, 0);
    ASSERT_GT(swing, 0);
    // Angles counted counter-clockwise as seen.
    auto pinAngle = [&](int step) {
        const int s = step % cycleSteps;
        return std::atan2(-tilt[s] / swing, (crown[s] - middle) / halfStroke);
    };
    double turned = 0;
    for (int step = 0; step < cycleSteps; ++step) {
        const double change =
            std::remainder(pinAngle(step + 1) - pinAngle(step), 2 * std::numbers::pi);
        EXPECT_LT(change, 0) << "from frames(" << step << ") to the next picture";
        turned += change;
    }
    EXPECT_NEAR(turned, -2 * std::numbers::pi, 1e-9) << "one whole turn over the cycle";
}

double meanDifference(const design::Pixels& a, const design::Pixels& b) {
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int i = 0; i < 3 * a.width; ++i)
            sum += std::abs(a.row(y)[i] - b.row(y)[i]);
    return sum / (3.0 * a.width * a.height);
}

TEST(Overview, DiffersClearlyFromEveryCyclePicture) {
    const design::Pixels overview = design::decodeJpeg(test::readFrame(0));
    design::Pixels previous = design::decodeJpeg(test::readFrame(cycleSteps));
    double largestStep = 0;
    for (int holder = 1; holder <= cycleSteps; ++holder) {
        design::Pixels picture = design::decodeJpeg(test::readFrame(holder));
        ASSERT_EQ(picture.width, overview.width);
        ASSERT_EQ(picture.height, overview.height);
        EXPECT_GT(meanDifference(overview, picture), 20.0) << "holder " << holder;
        largestStep = std::max(largestStep, meanDifference(previous, picture));
        previous = std::move(picture);
    }
    // Neighbours in the cycle differ only where the parts move: the yardstick
    // that makes the overview's difference a clear one.
    EXPECT_LT(largestStep, 10.0);
}

} // namespace
