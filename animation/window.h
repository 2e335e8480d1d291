#pragma once

#include "runtime/ControlArray.h"
#include "runtime/Form.h"
#include "runtime/FormDesign.h"
#include "runtime/Image.h"
#include "runtime/Picture.h"
#include "runtime/PictureBox.h"
#include "runtime/Timer.h"

#include <array>
#include <cstdint>

// The program's one window. It plays an 18-picture cycle of an engine turning:
// the tick (tick.cpp) carries out the command code `n` on the frame position
// `l` and shows the picture for it; the keys (keyboard.cpp), the pointer
// (pointer.cpp) and clicks (click.cpp) only store codes and settings for the
// ticks to follow. Activation (window.cpp) fills the frame table.
//
// State cells are plain numbers starting at 0; no handler tells a cell that
// was never set from one that holds 0.
class Brovask_Valve : public runtime::Form {
  public:
    explicit Brovask_Valve(const runtime::FormDesign& design);

    // Controls, built from the design.
    runtime::PictureBox Picture1;
    runtime::Timer Timer1;
    runtime::ControlArray<runtime::Image> Image1;

    // State, in the order the window has always declared it. Some cells are
    // written and never read, or never used at all; they are kept so that the
    // window's state reads the same as it always has.
    std::int32_t k = 0;    // written by activation, never read
    std::int16_t l = 0;    // frame position, 0 ... 17
    std::int16_t m = 0;    // 1 while a reverse run is on
    std::int16_t mm = 0;   // 1 after a forward run was started
    std::int16_t n = 0;    // command code, see tick.cpp
    std::int16_t nn = 0;   // unused
    std::int16_t m1 = 0;   // m saved while hand-drive is on
    std::int16_t mm1 = 0;  // mm saved while hand-drive is on
    std::int16_t n1 = 0;   // n saved while hand-drive is on
    std::int16_t st = 0;   // unused
    std::int16_t ke = 0;   // unused
    std::int16_t ke1 = 0;  // unused
    std::int16_t nm = 0;   // hand-drive: 0 off, 1 on
    std::int16_t nmm = 0;  // unused
    std::int16_t yyy = 0;  // unused
    std::int16_t hl = 0;   // picture-set selector, always 0
    std::int16_t updo = 0; // written by activation, never read
    std::int16_t v1 = 0;   // 17: adding it modulo v2 steps back one position
    std::int16_t v2 = 0;   // 18: the cycle length
    std::int16_t spe = 0;  // written by the keys, never read
    float XYold = 0;       // X + Y of the previous pointer move

    // Handlers, each bound to one event in the constructor.
    void Form_Activate();
    void Picture1_Click();
    void Picture1_DblClick();
    void Picture1_KeyPress(std::int16_t& KeyAscii);
    void Picture1_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Timer1_Timer();

    // Entry `index` of the frame table, checked like every use of it.
    const runtime::Picture& frame(std::int32_t index) const { return frames[frameSlot(index)]; }

    static constexpr int kFrameCount = 19;          // entry 0 stays empty: the blank
    static constexpr std::size_t kHolderCount = 19; // Image1(0) … Image1(18)

  private:
    // Where entry `index` lies; an index outside the table is a run-time error.
    static std::size_t frameSlot(std::int32_t index);

    std::array<runtime::Picture, kFrameCount> frames;
};
