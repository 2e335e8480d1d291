// A click toggles hand-drive; switching it on saves the running state and
// switching it off puts it back, so the cycle goes on as it did before. A
// double-click ends the program.
#include "animation/window.h"

#include "runtime/Arithmetic.h"
#include "runtime/Program.h"

void Brovask_Valve::Picture1_Click() {
    if (nm == 0) {
        n1 = n;
        mm1 = mm;
        m1 = m;
    }
    nm = runtime::Mod(nm + 1, 2);
    if (nm == 0) {
        n = n1;
        mm = mm1;
        m = m1;
    }
}

void Brovask_Valve::Picture1_DblClick() {
    hide();
    runtime::Program::End();
}
