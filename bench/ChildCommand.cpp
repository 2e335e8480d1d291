/*
 * Runs a benchmark's command through posix_spawnp, with stdout and stderr sent to /dev/null, and
 * reads its CPU time and peak memory from /proc while it runs. hasEnded reaps the command without
 * blocking and records that in ended_; end and the destructor go through it, while the /proc
 * readers only check the recorded flag.
 */
#include "ChildCommand.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

ChildCommand::ChildCommand(char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawnp returns an error number instead of setting errno, and the file actions are
    // destroyed before the check so they are released on failure too.
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
}

ChildCommand::~ChildCommand() {
    end();
}

bool ChildCommand::hasEnded() {
    // WNOHANG makes this a poll that gives 0 while the command runs; once it returns the pid the
    // child is reaped and cannot be waited for again, so ended_ keeps the answer.
    if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
        ended_ = true;
    return ended_;
}

void ChildCommand::end() {
    if (hasEnded())
        return;
    kill(pid_, SIGTERM);
    // The command gets 3 s after SIGTERM, polled every 10 ms, before SIGKILL.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (hasEnded())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    // The blocking wait reaps the killed command so that it leaves no zombie.
    waitpid(pid_, nullptr, 0);
    ended_ = true;
}

std::optional<long> ChildCommand::cpuTicks() const {
    if (ended_)
        return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The command's name, in parentheses, may hold spaces: the fields are
    // counted from after its closing parenthesis. utime and stime are fields
    // 14 and 15 of the line, the 12th and 13th after the name.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12)
            utime = std::stol(field);
        if (i == 13)
            stime = std::stol(field);
    }
    // Fewer than 13 tokens after the name leave the stream failed, giving none instead of a
    // partial sum.
    if (!fields)
        return std::nullopt;
    return utime + stime;
}

std::optional<long> ChildCommand::peakResidentKb() const {
    if (ended_)
        return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = 0;
    while (file >> key) {
        if (key == "VmHWM:" && file >> value)
            return value;
        // Skips the rest of each line whose key is not VmHWM:, so only the first token of each
        // line is compared.
        file.ignore(1 << 16, '\n');
    }
    return std::nullopt;
}
