/*
 * Checks that each of three ways a user ends the program, Escape, a double click in the window and
 * the close button, makes it exit with status 0. Each way runs in a fixture of its own: the
 * program is started, the first picture is awaited, then the program is ended and waited for.
 */
#include "RealWindowTest.h"

namespace e2e {
namespace {

constexpr milliseconds kEndTimeout{15000};

// The ways a user ends the program.
enum class Way { Escape, DoubleClick, CloseButton };

class EndingTest : public RealWindowTest, public testing::WithParamInterface<Way> {
  protected:
    void end(Way way) {
        switch (way) {
        case Way::Escape:
            user().press("Escape");
            break;
        case Way::DoubleClick:
            // The centre of the client area on screen: for a 799x602 area this is (399, 301) plus
            // the area's position.
            user().movePointer(screenX(clientArea().width / 2), screenY(clientArea().height / 2));
            user().doubleClick();
            break;
        case Way::CloseButton:
            user().closeWindow(program().window());
            break;
        }
    }
};

TEST_P(EndingTest, ProgramEndsWithStatusZero) {
    startProgram();
    // The ending is asked of a program that already shows its pictures.
    watcher().waitForPicture(kFirstPictureTimeout);
    end(GetParam());
    const std::optional<Ending> ending = program().waitForEnd(kEndTimeout);
    ASSERT_TRUE(ending.has_value()) << "still running " << kEndTimeout.count() << " ms later";
    // Death by a signal and a nonzero exit both fail, and describe says which one it was.
    EXPECT_TRUE(ending->exited && ending->status == 0) << ending->describe();
}

std::string nameOf(const testing::TestParamInfo<Way>& row) {
    switch (row.param) {
    case Way::Escape:
        return "Escape";
    case Way::DoubleClick:
        return "DoubleClick";
    case Way::CloseButton:
        return "CloseButton";
    }
    // Gives a name even for a value outside the three listed.
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest,
                         testing::Values(Way::Escape, Way::DoubleClick, Way::CloseButton), nameOf);

} // namespace
} // namespace e2e
