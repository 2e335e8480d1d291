#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// How a child process ended.
struct Ending {
    bool exited = false; // false: killed by a signal
    int status = 0;      // the exit status, or the signal's number
    std::string describe() const;
};

// One child process, started at construction and never outliving its owner:
// the destructor kills it if it still runs, and the kernel kills it if the
// test process itself dies first, so no stray X server or program is left
// behind a crashed or timed-out test.
class ChildProcess {
  public:
    // Descriptors the child gets in place of the parent's own.
    struct Descriptors {
        std::optional<int> output; // becomes its standard output
        std::optional<int> errors; // becomes its standard error
        std::optional<int> extra;  // passed on open as descriptor 3
    };

    // `environment` entries ("NAME=value") replace the parent's own of the same
    // name; a bare "NAME" removes it.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 Descriptors descriptors = {});
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The ending, once the child has ended; polls without blocking.
    std::optional<Ending> poll();
    // Waits for the ending, at most `timeout`.
    std::optional<Ending> waitFor(std::chrono::milliseconds timeout);
    // Asks the child to end (SIGTERM), then insists (SIGKILL) if it has not
    // within `grace`. Returns its ending.
    Ending stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

  private:
    std::string name_;
    pid_t pid_ = -1;
    std::optional<Ending> ending_;
};

// Output and ending of a short command.
struct CommandResult {
    Ending ending;
    std::string output;
    bool succeeded() const { return ending.exited && ending.status == 0; }
};

// Runs a command to its end, collecting its standard output. A command that
// takes longer than `timeout` is killed and throws, naming the command.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(15000));

// The command line as one would type it, for messages.
std::string commandLine(const std::vector<std::string>& argv);

} // namespace e2e
