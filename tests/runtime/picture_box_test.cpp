// The picture area's pointer events: positions in its own scale, the buttons
// and shift keys, and what makes a click and a double-click.
#include "runtime/Form.h"
#include "runtime/PictureBox.h"
#include "runtime/Program.h"
#include "support/RowName.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Reported {
    std::int16_t button, shift;
    float x, y;
};

// A bare window with the real design's picture area, recording what the
// area reports.
class PictureBoxTest : public ::testing::Test {
  protected:
    PictureBoxTest() {
        runtime::Program::resetForTesting();
        // The handler gets its values by reference, so each call is copied into a Reported
        // straight away and the copy is what later checks read.
        box.onMouseMove = [this](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            moves.push_back({button, shift, x, y});
        };
        box.onClick = [this] { ++clicks; };
        box.onDblClick = [this] { ++doubleClicks; };
    }

    // Tests that go through the toolkit's own delivery (QTest on the window handle) call this
    // first; the window must be exposed before those events reach the area, and the handle is what
    // they target.
    void show() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
        handle = form.widget()->windowHandle();
        ASSERT_NE(handle, nullptr);
    }

    // A hand-made event straight to the area, at pixel `at` of the area.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The global position is mapped from the same point so the event is self-consistent;
        // sendEvent delivers synchronously, so the handlers have run before send returns, even on
        // a window that was never shown.
        QMouseEvent event(type, at, box.widget()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(box.widget(), &event);
    }

    // Members are built in declaration order: design must come before form and box, which both
    // read it, and the form before the box that is placed on it.
    runtime::FormDesign design = testing_support::smallDesign();
    runtime::Form form{design};
    runtime::PictureBox box{form, design.pictureBox};
    QWindow* handle = nullptr;
    std::vector<Reported> moves;
    int clicks = 0;
    int doubleClicks = 0;
};

TEST_F(PictureBoxTest, HasTheDesignedSizeInPixels) {
    // The area sits at its parent's origin, which is why window pixels and area pixels coincide in
    // the tests below.
    EXPECT_EQ(box.widget()->geometry(), QRect(0, 0, 1017, 745));
}

struct ScaleRow {
    const char* what;
    QPointF pixel;
    float x, y;
};

// The mapping is linear from the top left: pixel 1017 across gives 14.955003, and 339 gives a
// third of that. Positions outside the area are not clamped: -1017 gives -14.955003, and 1490 down
// gives twice 14.925012.
const ScaleRow kScale[] = {
    {"top left", {0, 0}, 0, 0},
    {"bottom right edge", {1017, 745}, 14.955003f, 14.925012f},
    {"inside", {339, 149}, 4.985001f, 2.985002f},
    {"left of and below the area", {-1017, 1490}, -14.955003f, 29.850024f},
};

class PointerScale : public PictureBoxTest, public ::testing::WithParamInterface<ScaleRow> {};

TEST_P(PointerScale, ReportsInTheAreasScale) {
    const ScaleRow& row = GetParam();
    show();
    send(QEvent::MouseMove, row.pixel, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, row.x);
    EXPECT_FLOAT_EQ(moves[0].y, row.y);
}

INSTANTIATE_TEST_SUITE_P(Rows, PointerScale, ::testing::ValuesIn(kScale),
                         testing_support::NameRowsByWhat());

// Through the toolkit's own delivery, without a button held: pointer
// tracking is on.
TEST_F(PictureBoxTest, MovesOverTheShownWindowArriveWithoutAButton) {
    show();
    // Window coordinates are used here, and they give the same values as the sent "inside" row,
    // because the area starts at the window's origin.
    QTest::mouseMove(handle, QPoint(339, 149));
    QTest::mouseMove(handle, QPoint(1, 1));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FLOAT_EQ(moves[0].x, 4.985001f);
    EXPECT_FLOAT_EQ(moves[0].y, 2.985002f);
    EXPECT_EQ(moves[0].button, 0);
    // Pixel (1, 1) gives exactly one pixel's share of the scale on each axis.
    EXPECT_FLOAT_EQ(moves[1].x, 14.955003f / 1017);
    EXPECT_FLOAT_EQ(moves[1].y, 14.925012f / 745);
}

struct KeysRow {
    const char* what;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    std::int16_t button, shift;
};

// Buttons add up as left 1, right 2 and middle 4, and keys as shift 1, control 2 and alt 4, so
// left with right is 3, and shift with alt is 5.
const KeysRow kKeys[] = {
    {"nothing held", Qt::NoButton, Qt::NoModifier, 0, 0},
    {"left", Qt::LeftButton, Qt::NoModifier, 1, 0},
    {"right with shift", Qt::RightButton, Qt::ShiftModifier, 2, 1},
    {"middle with control", Qt::MiddleButton, Qt::ControlModifier, 4, 2},
    {"left and right with shift and alt", Qt::LeftButton | Qt::RightButton,
     Qt::ShiftModifier | Qt::AltModifier, 3, 5},
    {"all three keys", Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 0,
     7},
};

class PointerKeys : public PictureBoxTest, public ::testing::WithParamInterface<KeysRow> {};

TEST_P(PointerKeys, AreReportedAsButtonAndShift) {
    const KeysRow& row = GetParam();
    // The held buttons travel in the buttons state, not in the event's own button, which is the
    // case for a move; no show is needed, since the event goes straight to the widget.
    send(QEvent::MouseMove, {10, 10}, Qt::NoButton, row.buttons, row.modifiers);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].button, row.button);
    EXPECT_EQ(moves[0].shift, row.shift);
}

INSTANTIATE_TEST_SUITE_P(Rows, PointerKeys, ::testing::ValuesIn(kKeys),
                         testing_support::NameRowsByWhat());

TEST_F(PictureBoxTest, ALeftPressAndReleaseOnTheAreaIsAClick) {
    show();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
    // Right and middle presses still reach the area, but only the left button counts as a click.
    QTest::mouseClick(handle, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 0);
}

TEST_F(PictureBoxTest, ReleasedOffTheAreaIsNoClick) {
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // The release at x = -5 is one pixel row left of the area, so the press is dropped without a
    // click.
    send(QEvent::MouseButtonRelease, {-5, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 0);
    // A release without its press is none either.
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 0);
}

// The first press and release make a click; the second press makes the
// double-click, and its release no further click.
TEST_F(PictureBoxTest, ADoubleClickFollowsOneClick) {
    show();
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

} // namespace
