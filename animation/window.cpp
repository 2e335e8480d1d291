#include "animation/window.h"

#include "runtime/Program.h"
#include "runtime/RuntimeError.h"

#include <string>
#include <vector>

namespace {

runtime::ControlArray<runtime::Image> holdersOf(const runtime::FormDesign& design) {
    std::vector<runtime::Image> holders;
    holders.reserve(design.images.size());
    for (const runtime::ImageDesign& image : design.images)
        holders.emplace_back(image.index, image.picture);
    return runtime::ControlArray<runtime::Image>(std::move(holders));
}

} // namespace

Brovask_Valve::Brovask_Valve(const runtime::FormDesign& design)
    : runtime::Form(design), Picture1(*this, design.pictureBox), Timer1(*this, design.timer),
      Image1(holdersOf(design)) {
    onActivate = [this] { Form_Activate(); };
    Picture1.onClick = [this] { Picture1_Click(); };
    Picture1.onDblClick = [this] { Picture1_DblClick(); };
    Picture1.onKeyPress = [this](std::int16_t& KeyAscii) { Picture1_KeyPress(KeyAscii); };
    Picture1.onMouseMove = [this](std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
        Picture1_MouseMove(Button, Shift, X, Y);
    };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

std::size_t Brovask_Valve::frameSlot(std::int32_t index) {
    if (index < 0 || index >= kFrameCount)
        throw runtime::RuntimeError("Subscript out of range: frames(" + std::to_string(index) +
                                    ")");
    return static_cast<std::size_t>(index);
}

// Fills the frame table from the holders, entry i from holder 19 - i, letting
// waiting events run after each entry so that the window stays responsive;
// then (re)starts the run. Everything else is left as it was, so activating
// the window again resumes a stopped or blanked cycle where it stood.
void Brovask_Valve::Form_Activate() {
    for (std::int16_t i = 1; i <= 18; ++i) {
        frames[frameSlot(i)] = Image1(static_cast<std::int16_t>(19 - i)).picture();
        runtime::Program::DoEvents();
    }
    n = 1;
    k = 1000000;
    hl = 0;
    updo = 1;
    v1 = 17;
    v2 = 18;
}
