#include "RealWindowTest.h"

#include <regex>

namespace e2e {
namespace {

using WindowTest = RealWindowTest;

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
    std::smatch width, height;
    ASSERT_TRUE(std::regex_search(info, width, std::regex(R"(\n\s*Width: (\d+)\n)"))) << info;
    ASSERT_TRUE(std::regex_search(info, height, std::regex(R"(\n\s*Height: (\d+)\n)"))) << info;
    EXPECT_EQ(std::stoi(width[1]), kClientWidth);
    EXPECT_EQ(std::stoi(height[1]), kClientHeight);
}

} // namespace
} // namespace e2e
