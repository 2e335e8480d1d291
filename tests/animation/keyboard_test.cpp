// Keys typed in the picture area, sent as real key events to its widget.
#include "support/RowName.h"
#include "support/TestWindow.h"

#include <QTest>
#include <gtest/gtest.h>

using testing_support::TestWindow;

namespace {

// A full press and release goes to the picture area's widget, so the handler under test sees the
// key as the toolkit delivers it, with no modifiers unless a row gives them.
void type(Brovask_Valve& window, Qt::Key key, const QString& text,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, window.Picture1.widget(), key, text, modifiers);
}

// Cells a key must not touch start at values no key stores.
constexpr std::int16_t kUntouchedN = 1;
constexpr std::int16_t kUntouchedSpe = 7;

// One key event and the n and spe the window must hold after it; text is the character the event
// carries, which for keypad and shifted keys goes with a modifier and not only with the key code.
struct KeyRow {
    const char* what;
    Qt::Key key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers;
    std::int16_t n;   // after the key
    std::int16_t spe; // after the key
};

// The command rows store a code in n and put spe back to 0, except the bang, which leaves spe at
// its starting value; each keypad row must give the same code as its plain twin, and the
// Key_unknown rows carry look-alike characters that must not count as commands.
const KeyRow kKeys[] = {
    {"minus starts a reverse run", Qt::Key_Minus, u"-", Qt::NoModifier, -1, 0},
    {"keypad minus", Qt::Key_Minus, u"-", Qt::KeypadModifier, -1, 0},
    {"plus starts a forward run", Qt::Key_Plus, u"+", Qt::ShiftModifier, 3, 0},
    {"keypad plus", Qt::Key_Plus, u"+", Qt::KeypadModifier, 3, 0},
    {"comma starts a forward run", Qt::Key_Comma, u",", Qt::NoModifier, 3, 0},
    {"slash steps back", Qt::Key_Slash, u"/", Qt::NoModifier, -2, 0},
    {"keypad slash", Qt::Key_Slash, u"/", Qt::KeypadModifier, -2, 0},
    {"bang blanks and leaves spe", Qt::Key_Exclam, u"!", Qt::ShiftModifier, -3, kUntouchedSpe},
    {"star steps forward", Qt::Key_Asterisk, u"*", Qt::ShiftModifier, 2, 0},
    {"keypad star", Qt::Key_Asterisk, u"*", Qt::KeypadModifier, 2, 0},
    {"period steps forward", Qt::Key_Period, u".", Qt::NoModifier, 2, 0},
    {"keypad decimal point", Qt::Key_Period, u".", Qt::KeypadModifier, 2, 0},
    // Not commands: nothing changes.
    {"letter", Qt::Key_A, u"a", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"capital letter", Qt::Key_A, u"A", Qt::ShiftModifier, kUntouchedN, kUntouchedSpe},
    {"digit", Qt::Key_5, u"5", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"space", Qt::Key_Space, u" ", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"enter", Qt::Key_Return, u"\r", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"backspace", Qt::Key_Backspace, u"\b", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"tab", Qt::Key_Tab, u"\t", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"equals", Qt::Key_Equal, u"=", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"full width plus", Qt::Key_unknown, u"\uFF0B", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"typographic minus", Qt::Key_unknown, u"\u2212", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"en dash", Qt::Key_unknown, u"\u2013", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"small full stop", Qt::Key_unknown, u"\uFE52", Qt::NoModifier, kUntouchedN, kUntouchedSpe},
    {"shift alone", Qt::Key_Shift, u"", Qt::ShiftModifier, kUntouchedN, kUntouchedSpe},
};

class Key : public ::testing::TestWithParam<KeyRow> {};

// Activation comes first so the window is in its running state; n and spe then get values no key
// stores, and l, m, mm, nm and the interval are kept to show that the key changes none of them.
TEST_P(Key, StoresItsCode) {
    const KeyRow& row = GetParam();
    TestWindow window;
    window->Form_Activate();
    window->n = kUntouchedN;
    window->spe = kUntouchedSpe;
    const std::int16_t l = window->l, m = window->m, mm = window->mm, nm = window->nm;
    const std::int32_t interval = window->Timer1.interval();

    // The row's UTF-16 text becomes the event's text, and it is empty for the shift key alone.
    type(*window, row.key, QString::fromUtf16(row.text), row.modifiers);

    EXPECT_EQ(window->n, row.n);
    EXPECT_EQ(window->spe, row.spe);
    // A key only stores a code: the tick moves, the click toggles.
    EXPECT_EQ(window->l, l);
    EXPECT_EQ(window->m, m);
    EXPECT_EQ(window->mm, mm);
    EXPECT_EQ(window->nm, nm);
    EXPECT_EQ(window->Timer1.interval(), interval);
    // None of these keys may end the program; only Escape does.
    EXPECT_FALSE(runtime::Program::hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Rows, Key, ::testing::ValuesIn(kKeys), testing_support::NameRowsByWhat());

// The slash overwrites the minus before any tick, so the tick takes a step back from 5 to 4 with m
// left at 0, where a reverse start would have set m to 1.
TEST(Keys, OnlyTheLastOfTwoKeysBetweenTicksCounts) {
    TestWindow window;
    window->Form_Activate();
    window->l = 5;
    type(*window, Qt::Key_Minus, "-");
    type(*window, Qt::Key_Slash, "/");
    EXPECT_EQ(window->n, -2);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 4);
    EXPECT_EQ(window->m, 0);
}

// Five presses without a release, as auto-repeat sends them, each store the same code 2; the first
// tick moves l from 0 to 1 and clears n, so the second tick has nothing to do.
TEST(Keys, AHeldStepKeyStepsOncePerTick) {
    TestWindow window;
    window->Form_Activate();
    window->n = 0;
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::sendKeyEvent(QTest::Press, window->Picture1.widget(), Qt::Key_Period, ".",
                            Qt::NoModifier);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 1);
    window->Timer1_Timer();
    EXPECT_EQ(window->l, 1);
}

// The two ticks with the blank code show the empty entry; the period then replaces that code, and
// the next tick shows a picture again and steps l from 0 to 1.
TEST(Keys, AnyCommandAfterTheBlankEndsItAtTheNextTick) {
    TestWindow window;
    window->Form_Activate();
    type(*window, Qt::Key_Exclam, "!");
    window->Timer1_Timer();
    window->Timer1_Timer();
    EXPECT_TRUE(window->Picture1.picture().isEmpty());
    type(*window, Qt::Key_Period, ".");
    window->Timer1_Timer();
    EXPECT_FALSE(window->Picture1.picture().isEmpty());
    EXPECT_EQ(window->l, 1);
}

// The n and nm values set before Escape, covering the running, blank, stopped and hand-drive
// states.
struct EscRow {
    const char* what;
    std::int16_t n, nm;
};

class Esc : public ::testing::TestWithParam<EscRow> {};

TEST_P(Esc, EndsTheProgramAtOnce) {
    const EscRow& row = GetParam();
    TestWindow window;
    window->Form_Activate();
    // The window is shown so that the test can check that Escape hides it.
    window->show();
    window->n = row.n;
    window->nm = row.nm;
    const std::int16_t l = window->l;

    type(*window, Qt::Key_Escape, QString(QChar(27)));

    EXPECT_TRUE(runtime::Program::hasEnded());
    EXPECT_EQ(runtime::Program::exitStatus(), 0);
    EXPECT_FALSE(window->widget()->isVisible());
    // No handler runs after the end.
    runtime::Program::dispatch(window->Timer1.onTimer);
    type(*window, Qt::Key_Period, ".");
    EXPECT_EQ(window->l, l);
    EXPECT_EQ(window->n, row.n);
}

const EscRow kEscRows[] = {
    {"running", 1, 0},
    {"blank", -3, 0},
    {"stopped", 0, 0},
    {"hand drive on", 2, 1},
};
INSTANTIATE_TEST_SUITE_P(Rows, Esc, ::testing::ValuesIn(kEscRows),
                         testing_support::NameRowsByWhat());

// Escape with empty text and no activation still ends the program, so the key code alone decides.
TEST(Keys, EscWithoutItsCharacterStillEnds) {
    TestWindow window;
    type(*window, Qt::Key_Escape, "");
    EXPECT_TRUE(runtime::Program::hasEnded());
}

} // namespace
