// A reader process is given its input, and is killed with what it started when it takes too
// long or says too much; one that dies by a signal is told apart from one that ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "dwgexchange/reader_process.h"

namespace exchange {
namespace {

using namespace std::chrono_literals;

ProcessOutcome Shell(const std::string& script, const std::string& input = "", ProcessLimits limits = {}) {
    return RunReaderProcess({"/bin/sh", "-c", script}, input, limits);
}

TEST(ReaderProcess, TheInputGoesInAndTheOutputComesBack) {
    // More than a pipe holds either way, so that writing and reading must interleave.
    const std::string input(5u << 20, 'x');
    const ProcessOutcome out = Shell("cat", input);
    EXPECT_EQ(out.status, ProcessOutcome::kFinished);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.output, input);
}

TEST(ReaderProcess, LimitsEndTheReader) {
    ProcessLimits quick;
    quick.time = 300ms;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Shell("sleep 30", "", quick).status, ProcessOutcome::kTimedOut);
    // A reader that closes its output and goes on is ended at the deadline too, and so is
    // what it started in the background.
    EXPECT_EQ(Shell("exec >&-; sleep 30", "", quick).status, ProcessOutcome::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);

    ProcessLimits small;
    small.maxOutput = 1000;
    const ProcessOutcome chatty = Shell("yes", "", small);
    EXPECT_EQ(chatty.status, ProcessOutcome::kOutputTooLarge);
    EXPECT_TRUE(chatty.output.empty());
}

TEST(ReaderProcess, ACrashAndAFailureAreToldApart) {
    const ProcessOutcome crashed = Shell("kill -SEGV $$");
    EXPECT_EQ(crashed.status, ProcessOutcome::kKilled);
    EXPECT_EQ(crashed.exitCode, 11);
    const ProcessOutcome failed = Shell("exit 3");
    EXPECT_EQ(failed.status, ProcessOutcome::kFinished);
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(RunReaderProcess({"/no/such/reader"}, "", {}).status, ProcessOutcome::kCannotStart);
}

TEST(ReaderProcess, TheReaderGetsNoneOfTheCallersFilesAndMayWriteNone) {
    const std::string file = "/tmp/dwgexchange_reader_wrote_" + std::to_string(::getpid());
    const ProcessOutcome out = Shell("ls /proc/self/fd | wc -l; (echo x > " + file + " && echo wrote); true");
    EXPECT_EQ(out.status, ProcessOutcome::kFinished);
    // Standard input, output and error, and the one ls opens to list them.
    EXPECT_EQ(out.output.substr(0, out.output.find('\n')), "4");
    EXPECT_EQ(out.output.find("wrote"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0);
    std::filesystem::remove(file);
}

} // namespace
} // namespace exchange
