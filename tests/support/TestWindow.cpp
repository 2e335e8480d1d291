#include "support/TestWindow.h"

namespace testing_support {

runtime::FormDesign smallDesign() {
    runtime::FormDesign design;
    design.name = "Brovask_Valve";
    design.caption = "test window";
    design.clientArea = {45, 435, 11985, 9030};
    design.pictureBox = {"Picture1", {0, 0, 15255, 11175}, {0, 0.0f, 0.0f, 14.955003f, 14.925012f}};
    design.timer = {"Timer1", 500, 840, 1080};
    // Stored order as in the real design: holder 0 first, then 18 down to 1.
    std::vector<int> order{0};
    for (int index = 18; index >= 1; --index)
        order.push_back(index);
    for (int index : order) {
        auto picture = runtime::Picture::fromRgb(4, 3, [index](std::uint8_t* pixels, int stride) {
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4 * 3; ++x)
                    pixels[y * stride + x] = static_cast<std::uint8_t>(index * 10 + 5);
        });
        design.images.push_back(
            {"Image1", static_cast<std::int16_t>(index), picture, {0, 0, 12000, 9000}});
    }
    return design;
}

TestWindow::TestWindow() {
    runtime::Program::resetForTesting();
    runtime::Program::setErrorReporter(
        [this](const std::string& message) { errors.push_back(message); });
    window = std::make_unique<Brovask_Valve>(smallDesign());
}

TestWindow::~TestWindow() {
    window.reset();
    runtime::Program::setErrorReporter([](const std::string&) {});
    runtime::Program::resetForTesting();
}

int holderOf(const Brovask_Valve& window, const runtime::Picture& picture) {
    if (picture.isEmpty())
        return -1;
    for (std::int16_t index = 0; index <= 18; ++index)
        if (window.Image1(index).picture().sharesWith(picture))
            return index;
    return -2;
}

int shownHolder(const Brovask_Valve& window) {
    return holderOf(window, window.Picture1.picture());
}

} // namespace testing_support
