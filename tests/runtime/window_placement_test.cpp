// Where the window's frame goes on a screen: centred where it fits, against
// the top or left edge of the available area where it does not.
#include "runtime/WindowPlacement.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct PlacementRow {
    const char* what;
    QRect available;
    QMargins frame; // left, top, right, bottom
    QSize client;
    QPoint expected; // the frame's top-left corner
};

const QSize kWindow(799, 602);
const QMargins kNoFrame(0, 0, 0, 0);
// A window manager's title bar and thin borders.
const QMargins kTitleBar(1, 20, 1, 1);

const PlacementRow kRows[] = {
    {"fits, no frame", {0, 0, 1280, 1024}, kNoFrame, kWindow, {240, 211}},
    {"fits with its frame", {0, 0, 1280, 1024}, kTitleBar, kWindow, {239, 200}},
    {"below a top panel", {0, 32, 1280, 992}, kNoFrame, kWindow, {240, 227}},
    {"beside a left dock", {64, 0, 1216, 1024}, kTitleBar, kWindow, {271, 200}},
    {"on a second screen to the left", {-1024, 0, 1024, 768}, kTitleBar, kWindow, {-913, 72}},
    {"exactly the size of the area", {0, 0, 799, 602}, kNoFrame, kWindow, {0, 0}},
    {"one pixel too wide and too tall", {0, 0, 798, 601}, kNoFrame, kWindow, {0, 0}},
    {"small screen", {0, 0, 640, 480}, kNoFrame, kWindow, {0, 0}},
    {"small screen below a panel", {0, 24, 640, 456}, kTitleBar, kWindow, {0, 24}},
    // A screen of 1280 x 1024 pixels at a scale of 2.
    {"twice the scale", {0, 0, 640, 512}, kNoFrame, kWindow, {0, 0}},
    // 1366 x 768 at a scale of 1.25, less a panel: the client area alone
    // would fit the height, with its title bar it does not.
    {"fits across, only without its title bar down",
     {0, 0, 1093, 614},
     kTitleBar,
     kWindow,
     {146, 0}},
    {"fits down, not across", {0, 100, 700, 800}, kTitleBar, kWindow, {0, 188}},
};

class WindowPlacement : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(WindowPlacement, PutsTheFrameAt) {
    const PlacementRow& row = GetParam();
    EXPECT_EQ(runtime::framePosition(row.available, row.frame, row.client), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowPlacement, ::testing::ValuesIn(kRows),
                         testing_support::NameRowsByWhat());

// Whatever the screen, the title bar's left end and the client area's
// top-left corner are never above or left of the available area.
TEST(WindowPlacementBounds, TheFrameStartsInsideTheAvailableArea) {
    for (int width = 300; width <= 2000; width += 97)
        for (int height = 200; height <= 1500; height += 89)
            for (const QMargins& frame : {kNoFrame, kTitleBar}) {
                const QRect available(-50, 30, width, height);
                const QPoint at = runtime::framePosition(available, frame, kWindow);
                EXPECT_GE(at.x(), available.left()) << width << " x " << height;
                EXPECT_GE(at.y(), available.top()) << width << " x " << height;
                const QRect placed(at, kWindow.grownBy(frame));
                if (placed.width() <= width && placed.height() <= height) {
                    EXPECT_TRUE(available.contains(placed)) << width << " x " << height;
                }
            }
}

} // namespace
