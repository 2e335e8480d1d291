// The line written when no display could be opened, and the platform names
// read from the toolkit's reports.
#include "runtime/DisplayFailure.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FailureRow {
    const char* what;
    std::vector<std::string> platforms; // as the toolkit reported them
    const char* requested;              // QT_QPA_PLATFORM
    const char* display;
    const char* waylandDisplay;
    const char* line;
};

const FailureRow kRows[] = {
    {"x11 display gone", {"xcb"}, "", ":77", "", "brovask_valve: cannot open display \":77\""},
    {"no DISPLAY", {"xcb"}, "", "", "", "brovask_valve: cannot open display: DISPLAY is not set"},
    {"wayland by name",
     {"wayland"},
     "wayland",
     ":0",
     "wayland-5",
     "brovask_valve: cannot open Wayland display \"wayland-5\""},
    {"wayland with no WAYLAND_DISPLAY",
     {"wayland-egl"},
     "",
     "",
     "",
     "brovask_valve: cannot open Wayland display \"wayland-0\""},
    {"both tried",
     {"wayland", "xcb"},
     "",
     ":1",
     "",
     "brovask_valve: cannot open Wayland display \"wayland-0\" or display \":1\""},
    {"unknown platform",
     {"nonesuch"},
     "nonesuch",
     ":0",
     "",
     "brovask_valve: cannot open a display with the platform \"nonesuch\""},
    // The toolkit's reports were turned off (QT_LOGGING_RULES): what was
    // asked for is named instead.
    {"unreported, asked for wayland and xcb with an option",
     {},
     "wayland;xcb:nograb",
     ":2",
     "w",
     "brovask_valve: cannot open Wayland display \"w\" or display \":2\""},
    {"unreported, nothing asked for",
     {},
     "",
     ":3",
     "",
     "brovask_valve: cannot open display \":3\""},
};

class CannotOpenDisplay : public ::testing::TestWithParam<FailureRow> {};

TEST_P(CannotOpenDisplay, NamesWhatCouldNotBeOpened) {
    const FailureRow& row = GetParam();
    EXPECT_EQ(
        runtime::cannotOpenDisplay(row.platforms, row.requested, row.display, row.waylandDisplay),
        row.line);
}

INSTANTIATE_TEST_SUITE_P(Rows, CannotOpenDisplay, ::testing::ValuesIn(kRows),
                         testing_support::NameRowsByWhat());

TEST(PlatformNamedIn, TakesTheFirstQuotedName) {
    EXPECT_EQ(
        runtime::platformNamedIn(
            "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
        "xcb");
    EXPECT_EQ(runtime::platformNamedIn("Could not find the Qt platform plugin \"wayland\" in \"\""),
              "wayland");
    EXPECT_EQ(runtime::platformNamedIn("no quotes here"), std::nullopt);
    EXPECT_EQ(runtime::platformNamedIn("empty \"\" name"), std::nullopt);
    EXPECT_EQ(runtime::platformNamedIn("unclosed \"xcb"), std::nullopt);
}

} // namespace
