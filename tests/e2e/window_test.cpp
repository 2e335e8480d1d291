#include "RealWindowTest.h"

#include <string>

namespace e2e {
namespace {

using WindowTest = RealWindowTest;

// The number after `label` in xwininfo's report, -1 if it has none.
int fieldOf(const std::string& info, const std::string& label) {
    const auto at = info.find("\n  " + label);
    if (at == std::string::npos)
        return -1;
    return std::stoi(info.substr(at + 3 + label.size()));
}

TEST_F(WindowTest, CaptionKeepsItsRunsOfSpaces) {
    startProgram();
    const std::string expected = std::string(30, ' ') + "Zavrelimunqostardifelbrok" +
                                 std::string(51, ' ') + "Use: mouse , . /" + std::string(5, ' ') +
                                 "ESC to Quit";
    ASSERT_EQ(expected.size(), 138u);
    EXPECT_EQ(user().windowName(program().window()), expected);
    // The title finds the window as a user's tools find it.
    EXPECT_EQ(user().findWindows("Zavrelimunqostardifelbrok"),
              std::vector<unsigned long>{program().window()});
}

TEST_F(WindowTest, ClientAreaIs799By602Pixels) {
    startProgram();
    const std::string info = user().windowInfo(program().window());
    EXPECT_EQ(fieldOf(info, "Width:"), kClientWidth) << info;
    EXPECT_EQ(fieldOf(info, "Height:"), kClientHeight) << info;
}

} // namespace
} // namespace e2e
