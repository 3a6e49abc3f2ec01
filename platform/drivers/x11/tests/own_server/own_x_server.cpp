/*
 * Runs chosen GoogleTest cases in a second process of the same test program, on an Xvfb server
 * started just for them. RunChildOnOwnServer starts the server, learns its display name through a
 * pipe, launches the child with an adjusted environment and turns its exit status into test
 * results. The server lives as long as a local object there, so it is stopped on each way out,
 * failed assertions included. WaitFor and Stop put time limits on child processes, and SaveScreen
 * uses them too for its screenshot program.
 */
#include "platform/drivers/x11/tests/own_server/own_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace ownx {

namespace {

constexpr int kServerStartSeconds = 15;

// Returns the first executable match along PATH, or an empty string.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The equal sign admits an empty last entry: for "/usr/bin:" start becomes 9, the string's
    // length, and the entry is read as the current directory, as PATH lookup has it.
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// An X server of the test's own; its display name, empty when it did not start.
class OwnServer {
public:
    // Does not throw or assert: when a step fails, display_ stays empty and the caller checks
    // that.
    explicit OwnServer(const std::vector<std::string>& serverArgs) {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        // With -displayfd the server picks a free display number itself and writes it to the
        // inherited write end of the pipe.
        std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1])};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        args.insert(args.end(), {"-nolisten", "tcp"});
        // Points into the strings of args, which must not change from here on.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The server now holds the only write end, so if it dies the read below sees the end of
        // the pipe and gives up at once instead of waiting out the deadline.
        close(fds[1]);
        if (spawned != 0) {
            // The value is not specified after a failed spawn, and the destructor acts on it.
            pid_ = -1;
            close(fds[0]);
            return;
        }
        // The server writes its display number and a line end once it accepts clients.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kServerStartSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            // A quiet 100 ms or an interrupted poll only leads back to the deadline check.
            if (poll(&p, 1, 100) <= 0) continue;
            char c = 0;
            if (read(fds[0], &c, 1) != 1) break;
            // Only a complete line counts: "57" and a line end give ":57".
            if (c == '\n') {
                display_ = ":" + number;
                break;
            }
            number += c;
        }
        close(fds[0]);
    }
    ~OwnServer() {
        // The check matters: kill with -1 would signal every process this one may signal.
        if (pid_ > 0) Stop(pid_);
    }
    // A copy would stop the same process a second time.
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace

bool XvfbFound() {
    return !FindXvfb().empty();
}

// Polls every 20 ms and reaps the child when it has ended. Status is meaningful only when the
// result is true; false means time ran out or waitpid failed.
bool WaitFor(pid_t pid, int seconds, int* status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Asks politely, then kills after 5 s. The last waitpid blocks, so no zombie is left behind.
void Stop(pid_t pid) {
    int status = 0;
    kill(pid, SIGTERM);
    if (!WaitFor(pid, 5, &status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

void RunChildOnOwnServer(const std::vector<std::string>& serverArgs, const char* childVariable,
                         const char* filter, int childSeconds) {
    OwnServer server(serverArgs);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";

    // The child must not inherit the outer display or driver choice, nor GTEST_ settings such as a
    // filter, sharding or a report file that belong to the outer run.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QUARNEL_DRIVER=", 0) == 0 ||
            entry.rfind("GTEST_", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("DISPLAY=" + server.Display());
    // The marker by which the child's tests know that they run on their own server.
    env.push_back(std::string(childVariable) + "=1");
    // Taken only once env is complete, since a later push_back could move the strings.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filterArg = std::string("--gtest_filter=") + filter;
    // Lets the filter reach tests named DISABLED_, which an ordinary run passes over.
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {program.data(), filterArg.data(), disabled.data(), nullptr};
    pid_t child = -1;
    // Without file actions the child shares this process's output, so its failures show in the
    // same log.
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    if (!WaitFor(child, childSeconds, &status)) {
        Stop(child);
        FAIL() << "the child run did not end within " << childSeconds << " s";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child run ended by signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child run failed (its output is above)";
}

// Captures the root window of the display named in the caller's own environment. Returns false if
// the program cannot be started, takes over 30 s or fails.
bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (!WaitFor(pid, 30, &status)) {
        Stop(pid);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace ownx
