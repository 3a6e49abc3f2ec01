// Runs one reader program for one drawing: the file's bytes go to its standard input, its
// standard output comes back, within a time limit and an output limit. A reader that takes
// longer, says more, or ends by a signal is killed with its whole process group, and the
// caller is told which. Each read gets a process of its own, so that a reader left broken by
// one file (a WebAssembly module aborts for good on its first failure) never reads the next.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace exchange {

struct ProcessLimits {
    std::chrono::milliseconds time{60'000};
    std::size_t maxOutput = 256u << 20;
};

struct ProcessOutcome {
    enum Status {
        kFinished,       // ended by itself; exitCode holds its code
        kCannotStart,    // the program could not be started
        kTimedOut,       // killed at the time limit
        kOutputTooLarge, // killed when its output passed the limit
        kKilled,         // ended by a signal of its own (a crash)
    };
    Status status = kCannotStart;
    int exitCode = -1;
    std::string output;
};

// argv[0] is the program's path (not searched). The program gets a small environment of its
// own (PATH, LANG), none of the caller's open files, no core files and no right to write
// files.
ProcessOutcome RunReaderProcess(const std::vector<std::string>& argv, const std::string& input,
                                const ProcessLimits& limits);

// The first of the names that is an executable file in a folder of PATH (or of the standard
// folders when PATH is unset); empty when none is.
std::string FindProgramOnPath(const std::vector<std::string>& names);

} // namespace exchange
