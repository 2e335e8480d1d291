// Activation: the fill of the frame table, what it sets afterwards, and the
// events that run while it lets them.
#include "support/RowName.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testing_support::holderOf;
using testing_support::shownHolder;
using testing_support::TestWindow;

namespace {

// Queues `call` as an event: it runs when the activation first lets events run.
void queue(std::function<void()> call) {
    QMetaObject::invokeMethod(
        qApp, [call] { runtime::Program::dispatch(call); }, Qt::QueuedConnection);
}

void queueKey(Brovask_Valve& window, const QString& text) {
    QCoreApplication::postEvent(window.Picture1.widget(),
                                new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text));
}

// A queued call that queues itself again each time it runs, for as long as
// `step` returns true. Qt runs an event posted while it is running events
// only at its next turn, so each time the program lets events run, this runs
// exactly once. Whatever is still queued goes with the object.
class RepeatingCall {
  public:
    explicit RepeatingCall(std::function<bool()> step) : step_(std::move(step)) { post(); }

  private:
    void post() {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                bool again = false;
                runtime::Program::dispatch([&] { again = step_(); });
                if (again)
                    post();
            },
            Qt::QueuedConnection);
    }

    std::function<bool()> step_;
    QObject context_;
};

// Which holder each entry 1 ... 18 of the frame table shares its picture with
// (-1 while empty).
std::vector<int> tableHolders(const Brovask_Valve& window) {
    std::vector<int> holders;
    for (int entry = 1; entry <= 18; ++entry)
        holders.push_back(holderOf(window, window.frame(entry)));
    return holders;
}

// The table once its first `filled` entries are in.
std::vector<int> tableFilledTo(int filled) {
    std::vector<int> holders;
    for (int entry = 1; entry <= 18; ++entry)
        holders.push_back(entry <= filled ? 19 - entry : -1);
    return holders;
}

// True while the first activation is filling the table: entry 1 is in and the
// cycle length is not yet set.
bool firstFillUnderWay(const Brovask_Valve& window) {
    return !window.frame(1).isEmpty() && window.v2 == 0;
}

TEST(Activation, FillsEachEntryFromTheHolderMirroredAndSetsTheConstants) {
    TestWindow window;
    window->Form_Activate();

    EXPECT_TRUE(window->frame(0).isEmpty());
    for (int entry = 1; entry <= 18; ++entry) {
        const runtime::Picture& held =
            window->Image1(static_cast<std::int16_t>(19 - entry)).picture();
        // The same picture, shared: not a copy of it.
        EXPECT_TRUE(window->frame(entry).sharesWith(held)) << "entry " << entry;
    }
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->k, 1000000);
    EXPECT_EQ(window->hl, 0);
    EXPECT_EQ(window->updo, 1);
    EXPECT_EQ(window->v1, 17);
    EXPECT_EQ(window->v2, 18);
    for (auto cell :
         {window->l, window->m, window->mm, window->nm, window->n1, window->m1, window->mm1,
          window->spe, window->nn, window->st, window->ke, window->ke1, window->nmm, window->yyy})
        EXPECT_EQ(cell, 0);
    EXPECT_EQ(window->XYold, 0.0f);
    // Holder 0 is carried but never put in the table.
    for (int entry = 0; entry <= 18; ++entry)
        EXPECT_NE(holderOf(*window, window->frame(entry)), 0);
}

// Events waiting during the fill run after each entry, the last included, and
// before the activation sets the cycle length.
TEST(Activation, LetsWaitingEventsRunAfterEachOfItsEighteenEntries) {
    TestWindow window;
    struct Look {
        std::vector<int> holders;
        std::int16_t v2;
    };
    std::vector<Look> looks;
    RepeatingCall watch([&] {
        looks.push_back({tableHolders(*window), window->v2});
        return true;
    });

    window->Form_Activate();

    ASSERT_EQ(looks.size(), 18u);
    for (std::size_t pass = 1; pass <= looks.size(); ++pass) {
        SCOPED_TRACE(::testing::Message() << "events let run after entry " << pass);
        EXPECT_EQ(looks[pass - 1].holders, tableFilledTo(static_cast<int>(pass)));
        EXPECT_EQ(looks[pass - 1].v2, 0);
    }
}

TEST(Activation, ShowingTheWindowActivatesItAndThePlaybackStarts) {
    TestWindow window;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->v2, 18);
    EXPECT_EQ(window->n, 1);
    EXPECT_TRUE(window->frame(18).sharesWith(window->Image1(1).picture()));
}

// The window loses the activation to another window and gets it back, through
// the platform: that is a second activation.
TEST(Activation, ComesAgainEachTimeTheWindowBecomesActive) {
    TestWindow window;
    int activations = 0;
    const std::function<void()> activate = window->onActivate;
    window->onActivate = [&] {
        ++activations;
        activate();
    };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->v2 == 18; }));
    const int first = activations;
    ASSERT_GE(first, 1);

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window->widget()->isActiveWindow());
    // Stopped by a step; an activation starts the run again from there.
    window->n = 0;
    window->l = 7;

    window->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));

    EXPECT_EQ(activations, first + 1);
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->l, 7);
    EXPECT_TRUE(window.errors.empty());
}

TEST(Activation, TickDuringTheFirstFillShowsEntryOneAndMovesNothing) {
    TestWindow window;
    int seenHolder = -99;
    queue([&] {
        window->Timer1_Timer();
        seenHolder = shownHolder(*window);
    });
    window->Form_Activate();
    EXPECT_EQ(seenHolder, 18);
    EXPECT_EQ(window->l, 0);
    EXPECT_EQ(window->n, 1);
}

TEST(Activation, BlankTypedDuringTheFillBlanksUntilTheFillEndsThenTheCycleRuns) {
    TestWindow window;
    bool blankSeen = false;
    queueKey(*window, "!");
    queue([&] {
        window->Timer1_Timer();
        blankSeen = window->Picture1.picture().isEmpty() && window->n == -3;
    });
    window->Form_Activate();
    EXPECT_TRUE(blankSeen);
    EXPECT_EQ(window->n, 1);
    window->Timer1_Timer();
    EXPECT_EQ(shownHolder(*window), 17);
}

TEST(Activation, RunStartTypedDuringTheFirstFillWaitsAndIsReplaced) {
    TestWindow window;
    std::int16_t codeAfterTick = 0;
    queueKey(*window, ",");
    queue([&] {
        window->Timer1_Timer();
        codeAfterTick = window->n;
    });
    window->Form_Activate();
    EXPECT_EQ(codeAfterTick, 3);
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->l, 0);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_FALSE(runtime::Program::hasEnded());
}

// Keys typed while the first activation fills the table, sent to the shown
// window the way the keyboard sends them, so that the toolkit routes them to
// the picture area. The fill runs inside the activation, before the toolkit
// has handed the focus to any widget of the window.
struct FillKeyRow {
    const char* what;
    Qt::Key key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers;
    std::int16_t n;   // right after the key
    int holderAtTick; // what a tick during the fill shows (-1: blank)
};

const FillKeyRow kFillKeys[] = {
    {"bang blanks", Qt::Key_Exclam, u"!", Qt::ShiftModifier, -3, -1},
    {"comma waits", Qt::Key_Comma, u",", Qt::NoModifier, 3, 18},
    {"keypad plus waits", Qt::Key_Plus, u"+", Qt::KeypadModifier, 3, 18},
    {"minus waits", Qt::Key_Minus, u"-", Qt::NoModifier, -1, 18},
    {"slash waits", Qt::Key_Slash, u"/", Qt::NoModifier, -2, 18},
    {"period waits", Qt::Key_Period, u".", Qt::NoModifier, 2, 18},
};

class KeyIntoTheWindowDuringTheFirstFill : public ::testing::TestWithParam<FillKeyRow> {};

TEST_P(KeyIntoTheWindowDuringTheFirstFill, ReachesThePictureArea) {
    const FillKeyRow& row = GetParam();
    TestWindow window;
    bool typed = false;
    std::int16_t codeAfterKey = 0;
    int holderAtTick = -99;
    RepeatingCall duringFill([&] {
        if (!firstFillUnderWay(*window))
            return true;
        QTest::sendKeyEvent(QTest::Click, window->widget()->windowHandle(), row.key,
                            QString::fromUtf16(row.text), row.modifiers);
        typed = true;
        codeAfterKey = window->n;
        window->Timer1_Timer();
        holderAtTick = shownHolder(*window);
        return false;
    });

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->v2 == 18; }));

    ASSERT_TRUE(typed);
    EXPECT_EQ(codeAfterKey, row.n);
    EXPECT_EQ(holderAtTick, row.holderAtTick);
    // The activation's n = 1 replaces the code, and the cycle starts at entry 1.
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->l, 0);
    window->Timer1_Timer();
    EXPECT_EQ(shownHolder(*window), 17);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyIntoTheWindowDuringTheFirstFill, ::testing::ValuesIn(kFillKeys),
                         testing_support::NameRowsByWhat());

TEST(Activation, EscTypedIntoTheWindowDuringTheFirstFillEndsTheProgramThere) {
    TestWindow window;
    RepeatingCall duringFill([&] {
        if (!firstFillUnderWay(*window))
            return true;
        QTest::sendKeyEvent(QTest::Click, window->widget()->windowHandle(), Qt::Key_Escape,
                            QString(QChar(27)), Qt::NoModifier);
        return false;
    });

    window->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return runtime::Program::hasEnded(); }));

    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_FALSE(window->widget()->isVisible());
    EXPECT_TRUE(window->frame(1).sharesWith(window->Image1(18).picture()));
    EXPECT_TRUE(window->frame(2).isEmpty());
    EXPECT_EQ(window->v2, 0);
    EXPECT_TRUE(window.errors.empty());
}

struct ResumeRow {
    const char* what;
    std::int16_t n, m, mm, nm;
    std::int16_t lAfterTick;
};

class SecondActivation : public ::testing::TestWithParam<ResumeRow> {};

TEST_P(SecondActivation, ResumesFromTheSamePositionInTheDirectionOfM) {
    const ResumeRow& row = GetParam();
    TestWindow window;
    window->Form_Activate();
    window->l = 7;
    window->n = row.n;
    window->m = row.m;
    window->mm = row.mm;
    window->nm = row.nm;

    window->Form_Activate();
    EXPECT_EQ(window->n, 1);
    EXPECT_EQ(window->l, 7);
    EXPECT_EQ(window->nm, row.nm);
    EXPECT_TRUE(window->frame(1).sharesWith(window->Image1(18).picture()));
    window->Timer1_Timer();
    EXPECT_EQ(window->l, row.lAfterTick);
}

const ResumeRow kResumeRows[] = {
    {"stopped by a step", 0, 0, 0, 0, 8},
    {"blanked during a reverse run", -3, 1, 0, 0, 6},
    {"reverse run", 1, 1, 0, 0, 6},
    {"forward run with hand drive on", 0, 0, 1, 1, 8},
    {"pending step is replaced", 2, 0, 0, 0, 8},
};
INSTANTIATE_TEST_SUITE_P(Rows, SecondActivation, ::testing::ValuesIn(kResumeRows),
                         testing_support::NameRowsByWhat());

TEST(Activation, EscDuringTheFillEndsTheProgramAndTheFillGoesNoFurther) {
    TestWindow window;
    queueKey(*window, QString(QChar(27)));
    bool tickRan = false;
    queue([&] { tickRan = true; });
    runtime::Program::dispatch([&] { window->Form_Activate(); });

    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_FALSE(tickRan);
    EXPECT_TRUE(window->frame(1).sharesWith(window->Image1(18).picture()));
    EXPECT_TRUE(window->frame(2).isEmpty());
    EXPECT_EQ(window->n, 0);
    EXPECT_TRUE(window.errors.empty());
}

TEST(Activation, AMissingHolderIsARunTimeError) {
    runtime::FormDesign design = testing_support::smallDesign();
    std::erase_if(design.images,
                  [](const runtime::ImageDesign& image) { return image.index == 5; });
    std::vector<std::string> errors;
    runtime::Program::resetForTesting();
    runtime::Program::setErrorReporter(
        [&](const std::string& message) { errors.push_back(message); });
    Brovask_Valve window(design);

    runtime::Program::dispatch([&] { window.Form_Activate(); });

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'5'"), std::string::npos);
    EXPECT_EQ(runtime::Program::exitStatus(), 1);
    EXPECT_FALSE(window.frame(13).isEmpty());
    EXPECT_TRUE(window.frame(14).isEmpty());
    EXPECT_EQ(window.v2, 0);
    runtime::Program::resetForTesting();
}

} // namespace
