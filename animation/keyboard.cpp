// Keys typed in the picture area. Only the character counts, compared exactly,
// so a keypad "+" acts like the main one and a look-alike does nothing. Each
// command only stores its code; the next tick carries it out.
#include "animation/window.h"

#include "runtime/Program.h"

namespace {

constexpr std::int16_t kEscape = 27;

bool is(std::int16_t keyAscii, char command) {
    return keyAscii == command;
}

} // namespace

void Brovask_Valve::Picture1_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == kEscape) {
        hide();
        runtime::Program::End();
    }
    if (is(KeyAscii, '-')) {
        n = -1;
        spe = 0;
    }
    if (is(KeyAscii, '+') || is(KeyAscii, ',')) {
        n = 3;
        spe = 0;
    }
    if (is(KeyAscii, '/')) {
        n = -2;
        spe = 0;
    }
    if (is(KeyAscii, '!'))
        n = -3;
    if (is(KeyAscii, '*') || is(KeyAscii, '.')) {
        n = 2;
        spe = 0;
    }
}
