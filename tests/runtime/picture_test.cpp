// Pictures: decoded memory taken over as it is, pictures of a set sharing what
// they have in common, the repaint that showing one asks for, and the picture
// area's hold on its widget, whichever of the two goes first.
#include "runtime/Form.h"
#include "runtime/Picture.h"
#include "runtime/PictureBox.h"
#include "runtime/PictureData.h"
#include "runtime/PictureSharing.h"
#include "runtime/Program.h"
#include "runtime/RuntimeError.h"
#include "support/TestWindow.h"

#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Paint = std::function<std::uint32_t(int x, int y)>;

// A whole picture of `width` x `height` whose pixel (x, y) is paint(x, y).
runtime::Picture picture(int width, int height, const Paint& paint) {
    const int stride = width * 4;
    auto memory = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(stride * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = 0xFF000000u | paint(x, y);
            std::memcpy(memory.get() + y * stride + x * 4, &value, 4);
        }
    const std::shared_ptr<std::uint8_t[]> owner(std::move(memory));
    return runtime::Picture::adopt(width, height, stride, owner.get(), owner);
}

// A grey ramp, with `patch` painted over it in red.
Paint rampWith(QRect patch) {
    return [patch](int x, int y) -> std::uint32_t {
        if (patch.contains(x, y))
            return 0xC00000u;
        return static_cast<std::uint32_t>((x * 7 + y * 3) % 256) * 0x010101u;
    };
}

constexpr int kWidth = 40, kHeight = 30;

void expectReads(const runtime::Picture& shown, const Paint& paint) {
    ASSERT_EQ(shown.width(), kWidth);
    ASSERT_EQ(shown.height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(shown.pixel(x, y), paint(x, y)) << "pixel " << x << "," << y;
}

// The picture drawn in full, as the picture area draws it.
QImage drawn(const runtime::Picture& shown) {
    QImage screen(shown.width(), shown.height(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    shown.data()->paint(painter, QRegion(screen.rect()));
    return screen;
}

TEST(Picture, TakesTheMemoryOverWithoutACopyAndKeepsItAsLongAsItIsShared) {
    auto memory = std::make_unique<std::uint8_t[]>(16 * 3);
    const std::uint32_t red = 0xFFC00000u;
    std::memcpy(memory.get() + 16 + 4, &red, 4); // row 1, pixel 1
    const std::uint8_t* given = memory.get();
    std::shared_ptr<std::uint8_t[]> owner(std::move(memory));
    const std::weak_ptr<std::uint8_t[]> watch = owner;
    auto whole =
        std::make_unique<runtime::Picture>(runtime::Picture::adopt(4, 3, 16, given, owner));
    owner.reset();
    EXPECT_EQ(whole->width(), 4);
    EXPECT_EQ(whole->height(), 3);
    EXPECT_EQ(whole->data()->base->constBits(), given);
    EXPECT_EQ(whole->pixel(1, 1), 0xC00000u);

    const runtime::Picture shared = *whole;
    EXPECT_TRUE(shared.sharesWith(*whole));
    EXPECT_FALSE(shared.sharesWith(runtime::Picture()));
    whole.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(shared.pixel(1, 1), 0xC00000u);
}

TEST(Picture, LetsTheMemoryGoWithItsLastReference) {
    std::shared_ptr<std::uint8_t[]> owner(new std::uint8_t[16 * 3]());
    const std::weak_ptr<std::uint8_t[]> watch = owner;
    {
        const runtime::Picture whole = runtime::Picture::adopt(4, 3, 16, owner.get(), owner);
        owner.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

struct BadSize {
    int width, height, stride;
};

TEST(Picture, ASizeThatCannotBeAPictureIsARunTimeErrorThatSaysSo) {
    for (const BadSize bad : {BadSize{0, 3, 16}, BadSize{4, 0, 16}, BadSize{4, 3, 15},
                              BadSize{3, 4, 14}, BadSize{1 << 30, 1, 16}}) {
        try {
            const std::shared_ptr<std::uint8_t[]> memory(new std::uint8_t[16 * 3]());
            runtime::Picture::adopt(bad.width, bad.height, bad.stride, memory.get(), memory);
            ADD_FAILURE() << bad.width << " x " << bad.height << " was taken";
        } catch (const runtime::RuntimeError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::to_string(bad.width) + " x " +
                                                         std::to_string(bad.height) + " pixels"));
        }
    }
}

// A set as the program's is: one picture, and others that differ from it
// only where something moved.
class Sharing : public ::testing::Test {
  protected:
    const QRect kMoved{5, 6, 8, 4};
    runtime::PictureSharing sharing;
    const runtime::Picture first = sharing.share(picture(kWidth, kHeight, rampWith({})));
};

TEST_F(Sharing, APictureThatDiffersInPartKeepsOnlyThatPartAndReadsTheSame) {
    const runtime::Picture moved = sharing.share(picture(kWidth, kHeight, rampWith(kMoved)));
    EXPECT_EQ(moved.data()->base, first.data()->base);
    EXPECT_EQ(moved.data()->ownRect, kMoved);
    EXPECT_EQ(moved.data()->own.size(), kMoved.size());
    expectReads(moved, rampWith(kMoved));
    expectReads(first, rampWith({}));

    const QImage screen = drawn(moved);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(screen.pixel(x, y) & 0xFFFFFFu, rampWith(kMoved)(x, y)) << x << "," << y;
}

TEST_F(Sharing, ThePictureTheOthersShareIsTheFirstThatCouldNotShare) {
    // Differs everywhere: a base of its own, which a later picture close to
    // it shares.
    const Paint inverse = [](int x, int y) { return 0xFFFFFFu - rampWith({})(x, y); };
    const runtime::Picture other = sharing.share(picture(kWidth, kHeight, inverse));
    EXPECT_NE(other.data()->base, first.data()->base);
    EXPECT_TRUE(other.data()->ownRect.isEmpty());

    const Paint nearOther = [&](int x, int y) {
        return x == 3 && y == 2 ? 0x123456u : inverse(x, y);
    };
    const runtime::Picture close = sharing.share(picture(kWidth, kHeight, nearOther));
    EXPECT_EQ(close.data()->base, other.data()->base);
    EXPECT_EQ(close.data()->ownRect, QRect(3, 2, 1, 1));
    expectReads(close, nearOther);
}

TEST_F(Sharing, APictureIsItsOwnBaseWhereSharingWouldSaveLittleOrCannotApply) {
    // Two corners differ: the rectangle between them is the whole picture.
    const Paint corners = [](int x, int y) {
        return (x == 0 && y == 0) || (x == kWidth - 1 && y == kHeight - 1) ? 0xFFu
                                                                           : rampWith({})(x, y);
    };
    const runtime::Picture spread = sharing.share(picture(kWidth, kHeight, corners));
    EXPECT_NE(spread.data()->base, first.data()->base);
    expectReads(spread, corners);

    const runtime::Picture smaller = sharing.share(picture(kWidth - 1, kHeight, rampWith({})));
    EXPECT_NE(smaller.data()->base, first.data()->base);
}

TEST_F(Sharing, AnEqualPictureSharesTheBaseAndKeepsNothingOfItsOwn) {
    const runtime::Picture same = sharing.share(picture(kWidth, kHeight, rampWith({})));
    EXPECT_EQ(same.data()->base, first.data()->base);
    EXPECT_TRUE(same.data()->ownRect.isEmpty());
    expectReads(same, rampWith({}));
}

TEST_F(Sharing, TheRepaintBetweenTwoIsWhereEitherDiffersFromTheBase) {
    const QRect elsewhere{20, 15, 6, 5};
    const runtime::Picture a = sharing.share(picture(kWidth, kHeight, rampWith(kMoved)));
    const runtime::Picture b = sharing.share(picture(kWidth, kHeight, rampWith(elsewhere)));
    EXPECT_EQ(b.data()->changeFrom(*a.data()), kMoved.united(elsewhere));
    EXPECT_EQ(a.data()->changeFrom(*first.data()), kMoved);

    const runtime::Picture apart =
        runtime::PictureSharing().share(picture(kWidth, kHeight, rampWith({})));
    EXPECT_EQ(apart.data()->changeFrom(*a.data()), QRect(0, 0, kWidth, kHeight));
}

// What the picture area asks to repaint when it shows a picture, seen in the
// paint events it gets.
class PaintedRegions : public QObject {
  public:
    std::vector<QRegion> regions;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST(PictureArea, RepaintsAllOfItToShowOrBlankAPictureAndOnlyTheChangeBetweenTwo) {
    runtime::Program::resetForTesting();
    const runtime::FormDesign design = testing_support::smallDesign();
    runtime::Form form(design);
    runtime::PictureBox box(form, design.pictureBox);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    PaintedRegions painted;
    box.widget()->installEventFilter(&painted);

    runtime::PictureSharing sharing;
    const runtime::Picture first = sharing.share(picture(kWidth, kHeight, rampWith({})));
    const QRect moved{5, 6, 8, 4};
    const runtime::Picture second = sharing.share(picture(kWidth, kHeight, rampWith(moved)));
    // All of the area that is on screen: the window shows only part of it.
    const QRegion whole = box.widget()->visibleRegion();

    const auto regionAfter = [&](const runtime::Picture& next) {
        painted.regions.clear();
        box.setPicture(next);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !painted.regions.empty(); }));
        return painted.regions.empty() ? QRegion() : painted.regions.front();
    };
    EXPECT_EQ(regionAfter(first), whole);
    EXPECT_EQ(regionAfter(second), QRegion(moved));
    EXPECT_EQ(regionAfter(first), QRegion(moved));
    EXPECT_EQ(regionAfter(runtime::Picture()), whole);

    // Two whole pictures of no set, that only the area holds: the one shown
    // goes as the next comes, after the change between them was worked out,
    // which is all of both.
    EXPECT_EQ(regionAfter(picture(kWidth, kHeight, rampWith({}))), whole);
    EXPECT_EQ(regionAfter(picture(kWidth, kHeight, rampWith(moved))),
              QRegion(0, 0, kWidth, kHeight));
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
