#pragma once

namespace runtime {

// What the toolkit writes about itself. Notes about the surroundings the
// program runs in (a session without a runtime folder) belong to the
// logging category "brovask.environment", which is off unless
// QT_LOGGING_RULES turns it on ("brovask.environment=true"); every other
// message goes to stderr as the toolkit itself would write it, under the
// toolkit's logging rules and QT_MESSAGE_PATTERN. One set of these functions
// serves the whole process.
namespace ToolkitMessages {

// Takes the toolkit's messages over.
void install();

// Between these two, the toolkit is starting: its messages are held back
// until it has started. If it cannot open a display, they give way to one
// line naming the display it could not open, and the program ends there
// with status 1 instead of aborting.
void startingUp();
void startedUp();

} // namespace ToolkitMessages
} // namespace runtime
