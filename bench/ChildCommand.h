#pragma once

#include <sys/types.h>

#include <optional>

// A command started for a benchmark, its output thrown away, and what the
// kernel tells about it while it runs. The command is ended (SIGTERM, then
// SIGKILL) when the object goes, if it has not ended by itself.
class ChildCommand {
  public:
    // Starts argv[0] found on PATH with argv (ending in a null pointer) and
    // this process's environment. Throws std::runtime_error when it cannot.
    explicit ChildCommand(char** argv);
    ~ChildCommand();
    ChildCommand(const ChildCommand&) = delete;
    ChildCommand& operator=(const ChildCommand&) = delete;

    pid_t pid() const { return pid_; }

    // True once the command has ended (and has been reaped).
    bool hasEnded();

    // Ends the command at once if it still runs: SIGTERM, then SIGKILL after 3 s.
    void end();

    // CPU time used so far by all its threads, user and system, in clock ticks
    // (sysconf(_SC_CLK_TCK) a second). None once it has ended.
    std::optional<long> cpuTicks() const;

    // Its peak resident memory so far (VmHWM), in KiB. None once it has ended.
    std::optional<long> peakResidentKb() const;

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
