// Where the window lands on screens of several sizes and scales: centred
// where it fits, in the top-left corner where it does not, never partly
// above or left of the screen. (No window manager here, so no title bar.)
#include "ProgramUnderTest.h"
#include "Screen.h"
#include "XServer.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace e2e {
namespace {

struct ScreenRow {
    const char* what;
    int width, height;       // the screen, in pixels
    const char* scale;       // QT_SCALE_FACTOR
    std::optional<int> x, y; // where the client area must be, where exact
};

const ScreenRow kRows[] = {
    {"fits_centred", 1280, 1024, "1", 240, 211},
    {"screen_smaller_than_the_window", 640, 480, "1", 0, 0},
    // 1598 x 1204 pixels on 1280 x 1024.
    {"twice_the_scale", 1280, 1024, "2", 0, 0},
    {"a_scale_of_1_25_on_1366_by_768", 1366, 768, "1.25", std::nullopt, std::nullopt},
};

class PlacementTest : public testing::TestWithParam<ScreenRow> {};

TEST_P(PlacementTest, WindowStartsOnTheScreen) {
    const ScreenRow& row = GetParam();
    XServer server(row.width, row.height);
    Screen screen(server.display());
    std::vector<std::string> environment = server.clientEnvironment();
    environment.push_back(std::string("QT_SCALE_FACTOR=") + row.scale);
    ProgramUnderTest program(environment, screen);

    const WindowGeometry at = screen.geometryOf(program.window());
    SCOPED_TRACE("window at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                 std::to_string(at.width) + " x " + std::to_string(at.height));
    EXPECT_GE(at.x, 0);
    EXPECT_GE(at.y, 0);
    if (at.width <= row.width) {
        EXPECT_LE(at.x + at.width, row.width);
    }
    if (at.height <= row.height) {
        EXPECT_LE(at.y + at.height, row.height);
    }
    if (row.x) {
        EXPECT_EQ(at.x, *row.x);
    }
    if (row.y) {
        EXPECT_EQ(at.y, *row.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest, testing::ValuesIn(kRows),
                         testing_support::NameRowsByWhat());

} // namespace
} // namespace e2e
