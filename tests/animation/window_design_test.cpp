// The running window as the program builds it from the design record it
// carries.
#include "animation/window.h"
#include "design/EmbeddedRecord.h"
#include "runtime/FormLoader.h"
#include "runtime/Program.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window is built from the embedded record as the program builds it, and the test checks its
// caption, sizes, scale, timer, empty picture, focus and picture holders.
TEST(WindowDesign, TheRunningWindowIsBuiltFromTheCarriedRecord) {
    runtime::Program::resetForTesting();
    Brovask_Valve window(
        runtime::loadFormDesign(design::embeddedRecord(), Brovask_Valve::kHolderCount));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));

    const std::string caption = window.caption();
    // The caption has 138 characters: 30 spaces, a 25-letter title, 51 spaces, 16 for the usage
    // text, 5 spaces and 11 for the quit text.
    EXPECT_EQ(caption.size(), 138u);
    EXPECT_EQ(caption, std::string(30, ' ') + "Zavrelimunqostardifelbrok" + std::string(51, ' ') +
                           "Use: mouse , . /" + std::string(5, ' ') + "ESC to Quit");
    EXPECT_EQ(window.widget()->size(), QSize(799, 602));
    // The picture area, at 1017 by 745 pixels, is larger than the 799 by 602 window; its scale of
    // 14.955003 by 14.925012 units is what pointer X and Y come in.
    EXPECT_EQ(window.Picture1.widget()->geometry(), QRect(0, 0, 1017, 745));
    EXPECT_EQ(window.Picture1.scale().mode, 0);
    EXPECT_EQ(window.Picture1.scale().width, 14.955003f);
    EXPECT_EQ(window.Picture1.scale().height, 14.925012f);
    EXPECT_EQ(window.Timer1.interval(), 500);
    EXPECT_EQ(window.Timer1.periodMs(), 500);
    EXPECT_TRUE(window.Picture1.picture().isEmpty());
    EXPECT_TRUE(window.Picture1.widget()->hasFocus());

    // There are 19 holders, indexed 0 to 18, and each carries an 800 by 600 picture.
    ASSERT_EQ(window.Image1.count(), 19u);
    for (std::int16_t index = 0; index <= 18; ++index) {
        const runtime::Picture& picture = window.Image1(index).picture();
        EXPECT_EQ(picture.width(), 800) << "holder " << index;
        EXPECT_EQ(picture.height(), 600) << "holder " << index;
    }
    window.hide();
}

} // namespace
