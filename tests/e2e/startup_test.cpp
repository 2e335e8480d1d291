// What the program says on stderr as it starts: one line naming the display
// it could not open, and status 1, where there is none; nothing at all in a
// normal run, unless the toolkit has something to say beyond notes about the
// environment, or the user's logging rules ask for those too.
#include "CapturedOutput.h"
#include "ChildProcess.h"
#include "PrivateFolder.h"
#include "ProgramUnderTest.h"
#include "Screen.h"
#include "XServer.h"
#include "support/RowName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

// A display number no server of these tests takes: Xvfb -displayfd picks
// the lowest free ones.
constexpr const char* kDeadDisplay = ":7779";
constexpr milliseconds kEndTimeout{30000};

struct StartRow {
    const char* what;
    std::vector<std::string> environment; // changes to the test's own
    const char* line;                     // all the program may write
};

// The runtime folder is a fresh, empty one of the test's own, so that no
// compositor's socket is found in it by chance. XDG_SESSION_TYPE goes too: in
// a Wayland session it makes the toolkit try Wayland first.
const StartRow kRows[] = {
    {"no_display",
     {"DISPLAY", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
     "brovask_valve: cannot open display: DISPLAY is not set"},
    {"display_where_no_server_answers",
     {std::string("DISPLAY=") + kDeadDisplay, "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
      "QT_QPA_PLATFORM"},
     "brovask_valve: cannot open display \":7779\""},
    {"x11_asked_for_and_gone",
     {std::string("DISPLAY=") + kDeadDisplay, "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
      "QT_QPA_PLATFORM=xcb"},
     "brovask_valve: cannot open display \":7779\""},
    {"wayland_asked_for_and_no_compositor",
     {"DISPLAY", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=wayland"},
     "brovask_valve: cannot open Wayland display \"wayland-0\""},
    {"wayland_display_named_and_gone",
     {"DISPLAY", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY=brovask-gone", "QT_QPA_PLATFORM=wayland"},
     "brovask_valve: cannot open Wayland display \"brovask-gone\""},
    // The toolkit's own reports of which platform it tried are off.
    {"toolkit_reports_turned_off",
     {std::string("DISPLAY=") + kDeadDisplay, "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
      "QT_QPA_PLATFORM", "QT_LOGGING_RULES=qt.qpa.*=false"},
     "brovask_valve: cannot open display \":7779\""},
};

class NoDisplayTest : public testing::TestWithParam<StartRow> {};

TEST_P(NoDisplayTest, OneLineNamesTheDisplayAndTheStatusIsOne) {
    const StartRow& row = GetParam();
    struct stat socket {};
    ASSERT_NE(stat("/tmp/.X11-unix/X7779", &socket), 0) << "an X server runs on " << kDeadDisplay;

    PrivateFolder runtimeFolder;
    std::vector<std::string> environment = row.environment;
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeFolder.path());
    CapturedOutput errors;
    ChildProcess program({BROVASK_PROGRAM}, environment,
                         {.output = std::nullopt, .errors = errors.descriptor(), .extra = {}});
    const std::optional<Ending> ending = program.waitFor(kEndTimeout);
    ASSERT_TRUE(ending.has_value()) << "still running " << kEndTimeout.count() << " ms later";

    // Ended by itself, not killed by a signal (an abort would leave a core).
    EXPECT_TRUE(ending->exited && ending->status == 1) << ending->describe();
    EXPECT_EQ(errors.text(), std::string(row.line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayTest, testing::ValuesIn(kRows),
                         testing_support::NameRowsByWhat());

// A normal run on an X server, started from a session with no runtime folder
// (as here and in CI), which the toolkit notes.
struct NoteRow {
    const char* what;
    std::vector<std::string> environment;
    const char* expected; // what stderr must contain; nothing if empty
};

const NoteRow kNoteRows[] = {
    {"notes_about_the_environment_are_quiet", {}, ""},
    {"logging_rules_bring_them_back",
     {"QT_LOGGING_RULES=brovask.environment=true"},
     "QStandardPaths: XDG_RUNTIME_DIR not set"},
    {"other_warnings_still_show",
     {"QT_STYLE_OVERRIDE=nonesuch"},
     "QApplication: invalid style override 'nonesuch' passed, ignoring it."},
};

class ToolkitNotesTest : public testing::TestWithParam<NoteRow> {};

TEST_P(ToolkitNotesTest, Stderr) {
    const NoteRow& row = GetParam();
    XServer server;
    Screen screen(server.display());
    std::vector<std::string> environment = server.clientEnvironment();
    environment.push_back("XDG_RUNTIME_DIR");
    environment.insert(environment.end(), row.environment.begin(), row.environment.end());
    CapturedOutput errors;
    {
        // Everything the toolkit has to say about starting is said by the
        // time the window is up.
        ProgramUnderTest program(
            environment, screen,
            {.output = std::nullopt, .errors = errors.descriptor(), .extra = {}});
        program.stop();
    }
    const std::string text = errors.text();
    if (std::string(row.expected).empty()) {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_NE(text.find(row.expected), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ToolkitNotesTest, testing::ValuesIn(kNoteRows),
                         testing_support::NameRowsByWhat());

} // namespace
} // namespace e2e
