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
    std::vector<std::string> platforms; // found, as the toolkit reported them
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

// Runs the reports through PlatformsTried, as the program does with the
// toolkit's own.
runtime::PlatformsTried fromReports(const std::vector<std::string>& reports) {
    runtime::PlatformsTried tried;
    for (const std::string& report : reports)
        tried.note(report);
    return tried;
}

std::string loadReport(const std::string& platform) {
    return "Could not load the Qt platform plugin \"" + platform +
           "\" in \"\" even though it was found.";
}

class CannotOpenDisplay : public ::testing::TestWithParam<FailureRow> {};

TEST_P(CannotOpenDisplay, NamesWhatCouldNotBeOpened) {
    const FailureRow& row = GetParam();
    std::vector<std::string> reports;
    for (const std::string& platform : row.platforms)
        reports.push_back(loadReport(platform));
    EXPECT_EQ(runtime::cannotOpenDisplay(fromReports(reports), row.requested, row.display,
                                         row.waylandDisplay),
              row.line);
}

INSTANTIATE_TEST_SUITE_P(Rows, CannotOpenDisplay, ::testing::ValuesIn(kRows),
                         testing_support::NameRowsByWhat());

// The toolkit may report a platform more than once (its debug reports name
// them too, but the program passes only warnings on); each counts once.
TEST(PlatformsTried, NamesEachPlatformOnceAndOnlyFromItsFailureReports) {
    const runtime::PlatformsTried tried = fromReports({
        loadReport("xcb"),
        loadReport("xcb"),
        "Could not find the Qt platform plugin \"wayland\" in \"\"",
        "Could not find the Qt platform plugin \"wayland\" in \"\"",
        "checking directory path \"/usr/lib/qt6/plugins/platforms\" ...",
        "Could not load the Qt platform plugin \"\" in \"\"",
        "Could not load the Qt platform plugin \"unclosed",
    });
    EXPECT_EQ(tried.unopened, std::vector<std::string>{"xcb"});
    EXPECT_EQ(tried.notInstalled, std::vector<std::string>{"wayland"});
}

// A platform asked for that is not installed says so, rather than blame the
// display.
TEST(PlatformsTried, APlatformNotInstalledIsNamedAsSuch) {
    const std::string notFound = "Could not find the Qt platform plugin \"wayland\" in \"\"";
    EXPECT_EQ(runtime::cannotOpenDisplay(fromReports({notFound}), "wayland", "", "wayland-0"),
              "brovask_valve: cannot open a display; the platform \"wayland\" is not installed");
    EXPECT_EQ(runtime::cannotOpenDisplay(fromReports({notFound, loadReport("xcb")}), "wayland;xcb",
                                         ":9", ""),
              "brovask_valve: cannot open display \":9\"; the platform \"wayland\" is not "
              "installed");
}

} // namespace
