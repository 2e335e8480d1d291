// The tick: the window's playback state machine, run once per timer tick.
//
// Command codes in `n`, stored by the other handlers and taken here:
//    1  run: one position a tick, backward while m = 1, else forward
//    0  stopped
//   -1  start a reverse run: back two positions at this tick, then m = 1, n = 1
//    3  start a forward run: forward two positions at this tick, then mm = 1, n = 1
//   -2  one step back, then stopped; while a started run is on (m or mm = 1) it
//       only stops the run
//    2  one step forward, likewise
//   -3  blank: show the empty entry 0 at every tick, keep everything else
//
// The codes are tested one after another, not as alternatives, on purpose: a
// run start sets n = 1, and the run step of the same tick then moves once
// more, so a run's first tick moves two positions.
#include "animation/window.h"

#include "runtime/Arithmetic.h"

using runtime::Mod;

void Brovask_Valve::Timer1_Timer() {
    if (n == -3) {
        Picture1.setPicture(frame(0));
        return;
    }
    // Until the first activation has set the cycle length, a start or step
    // code typed during the first fill cannot move anything; it waits, and
    // the activation's n = 1 replaces it.
    if (v2 != 0) {
        if (n == -1) {
            l = Mod(l + v1, v2);
            mm = 0;
            m = 1;
            n = 1;
        }
        if (n == 3) {
            l = Mod(l + 1, v2);
            m = 0;
            mm = 1;
            n = 1;
        }
        if (n == -2) {
            l = Mod(l + v1 + m + mm, v2);
            mm = 0;
            m = 0;
            n = 0;
        }
        if (n == 2) {
            l = Mod(l + 1 - m - mm, v2);
            mm = 0;
            m = 0;
            n = 0;
        }
        if (n != 0 && m == 0)
            l = Mod(l + n, v2);
        if (m == 1)
            l = Mod(l + v1, v2);
    }
    Picture1.setPicture(frame(1 + l + hl * v2));
}
