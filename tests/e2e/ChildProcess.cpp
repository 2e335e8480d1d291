/*
 * Starts a program with fork and execvp. The child gets the parent's environment changed by the
 * caller's entries, may have its output, errors and descriptor 3 sent to given files, and reads
 * input from /dev/null. A ChildProcess records the child's ending once, from non-blocking waitpid
 * polls that waitFor repeats; stop escalates from SIGTERM to SIGKILL. runCommand reads a child's
 * output from a pipe until end of file or a deadline, waits out the rest of that deadline, and
 * throws if the child still runs.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string variableName(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// A change without '=' only removes its variable. For example, with A=0 and B=2 set, the changes
// {"A=1", "B"} drop both and append A=1, and every other variable keeps its place.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current(*entry);
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || variableName(change) == variableName(current);
        if (!replaced)
            result.push_back(current);
    }
    for (const std::string& change : changes)
        if (change.find('=') != std::string::npos)
            result.push_back(change);
    return result;
}

// The pointers lead into the strings' own buffers, so the strings must outlive them and stay
// unchanged; the closing null is what exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& text : strings)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// The waitpid calls here pass no WUNTRACED, so a status is either an exit or a death by signal.
Ending endingOf(int waitStatus) {
    if (WIFEXITED(waitStatus))
        return {true, WEXITSTATUS(waitStatus)};
    return {false, WTERMSIG(waitStatus)};
}

} // namespace

std::string Ending::describe() const {
    return exited ? "exited with status " + std::to_string(status)
                  : "killed by signal " + std::to_string(status) + " (" + strsignal(status) + ")";
}

std::string commandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& argument : argv) {
        if (!line.empty())
            line += ' ';
        const bool quote = argument.empty() || argument.find(' ') != std::string::npos;
        line += quote ? "'" + argument + "'" : argument;
    }
    return line;
}

// argv.at(0) throws on an empty list before anything is started.
ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment, Descriptors descriptors)
    : name_(argv.at(0)) {
    // Everything the child needs is prepared before the fork: after it, the
    // child may only make plain system calls.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = mergedEnvironment(environment);
    std::vector<char*> argp = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(errno));
    if (pid_ == 0) {
        // The child is killed if its parent thread dies, and the getppid check covers a parent
        // that died before this took effect.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        if (descriptors.output)
            dup2(*descriptors.output, STDOUT_FILENO);
        if (descriptors.errors)
            dup2(*descriptors.errors, STDERR_FILENO);
        if (descriptors.extra)
            dup2(*descriptors.extra, 3);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        // execvp takes its environment from environ, so pointing environ at the merged list hands
        // that list to the program.
        environ = envp.data();
        execvp(argp[0], argp.data());
        // The child uses _exit, not exit, so it runs none of the parent's exit handlers or stdio
        // flushes.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (!ending_)
        stop(std::chrono::milliseconds(2000));
}

std::optional<Ending> ChildProcess::poll() {
    if (ending_)
        return ending_;
    int waitStatus = 0;
    const pid_t result = waitpid(pid_, &waitStatus, WNOHANG);
    if (result == pid_)
        ending_ = endingOf(waitStatus);
    else if (result < 0 && errno == ECHILD)
        ending_ = Ending{false, 0};
    return ending_;
}

std::optional<Ending> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // The last poll after the loop catches an ending that came at the deadline.
    while (!poll() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return poll();
}

Ending ChildProcess::stop(std::chrono::milliseconds grace) {
    if (poll())
        return *ending_;
    kill(pid_, SIGTERM);
    if (waitFor(grace))
        return *ending_;
    kill(pid_, SIGKILL);
    int waitStatus = 0;
    if (waitpid(pid_, &waitStatus, 0) == pid_)
        ending_ = endingOf(waitStatus);
    else
        ending_ = Ending{false, SIGKILL};
    return *ending_;
}

CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment,
                         std::chrono::milliseconds timeout) {
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the executed program, while dup2 clears the flag on
    // the child's copy of the write end.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const auto deadline = Clock::now() + timeout;
    ChildProcess child(argv, environment,
                       {.output = fds[1], .errors = std::nullopt, .extra = std::nullopt});
    // The parent closes its own write end so that end of file comes once the child's copies are
    // closed.
    close(fds[1]);

    CommandResult result;
    bool open = true;
    while (open && Clock::now() < deadline) {
        pollfd readable{fds[0], POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A timeout or a failed poll just goes back to the deadline check.
        if (::poll(&readable, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(fds[0], buffer, sizeof buffer);
        if (count > 0)
            result.output.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            open = false;
    }
    close(fds[0]);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Reading and waiting share one deadline, so timeout bounds the whole run.
    const std::optional<Ending> ending =
        child.waitFor(std::max(left, std::chrono::milliseconds(0)));
    if (!ending) {
        child.stop();
        throw std::runtime_error("`" + commandLine(argv) + "` did not finish within " +
                                 std::to_string(timeout.count()) + " ms");
    }
    result.ending = *ending;
    return result;
}

} // namespace e2e
