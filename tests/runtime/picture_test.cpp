// Pictures: decoded memory taken over as it is, shared by reference; and the
// picture area's hold on its widget, whichever of the two goes first.
#include "runtime/Form.h"
#include "runtime/Picture.h"
#include "runtime/PictureBox.h"
#include "runtime/RuntimeError.h"
#include "support/TestWindow.h"

#include <QPointer>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<std::uint8_t[]> memoryFor(int stride, int height) {
    return std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(stride * height));
}

TEST(Picture, TakesTheMemoryOverWithoutACopy) {
    auto memory = memoryFor(12, 3);
    memory[12 + 3] = 77; // row 1, pixel 1, red
    const std::uint8_t* given = memory.get();
    const runtime::Picture picture = runtime::Picture::adoptRgb(4, 3, 12, std::move(memory));
    EXPECT_EQ(picture.width(), 4);
    EXPECT_EQ(picture.height(), 3);
    EXPECT_EQ(picture.rgbRow(0), given);
    EXPECT_EQ(picture.rgbRow(1)[3], 77);

    const runtime::Picture shared = picture;
    EXPECT_TRUE(shared.sharesWith(picture));
    EXPECT_FALSE(shared.sharesWith(runtime::Picture()));
}

struct BadSize {
    int width, height, stride;
};

TEST(Picture, ASizeThatCannotBeAPictureIsARunTimeErrorThatSaysSo) {
    for (const BadSize bad : {BadSize{0, 3, 12}, BadSize{4, 0, 12}, BadSize{4, 3, 11}}) {
        try {
            runtime::Picture::adoptRgb(bad.width, bad.height, bad.stride, memoryFor(12, 3));
            ADD_FAILURE() << bad.width << " x " << bad.height << " was taken";
        } catch (const runtime::RuntimeError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::to_string(bad.width) + " x " +
                                                         std::to_string(bad.height) + " pixels"));
        }
    }
}

// The area's widget belongs to the window's widget; the control only holds it.
// Either may go first without the other touching what is gone.
TEST(PictureBoxWidget, TheWindowOwnsItAndEitherMayGoFirst) {
    const runtime::FormDesign design = testing_support::smallDesign();
    {
        runtime::Form form(design);
        QPointer<QWidget> widget;
        {
            runtime::PictureBox box(form, design.pictureBox);
            widget = box.widget();
            EXPECT_EQ(widget->parentWidget(), form.widget());
        }
        // The control is gone; its widget stays until the window goes.
        ASSERT_FALSE(widget.isNull());
        widget->grab();
    }
    {
        auto form = std::make_unique<runtime::Form>(design);
        runtime::PictureBox box(*form, design.pictureBox);
        form.reset();
        EXPECT_EQ(box.widget(), nullptr);
        box.setPicture(design.images.front().picture);
        EXPECT_TRUE(box.picture().sharesWith(design.images.front().picture));
    }
}

} // namespace
