/*
 * Runs a reader as a child process, feeds it the input and collects its output under a time and a
 * size limit. One poll loop serves both directions until the output closes; a second loop then
 * waits for the child to exit. A child that passes a limit is killed with its process group and
 * reaped, and its output is dropped. The search for a program on PATH is separate and yields the
 * kind of full path the spawn needs.
 */
#include "dwgexchange/reader_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>

namespace exchange {
namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor. Close may come early and the destructor does nothing more then, so every
// return path releases what is still open.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The group first, then the child by its own number.
void KillGroup(pid_t child) {
    ::kill(-child, SIGKILL);
    ::kill(child, SIGKILL);
}

// Waits without a limit, so it is used only after a SIGKILL. A signal caught meanwhile just
// restarts the wait.
int Reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void SetLimit(pid_t child, int resource, rlim_t value) {
    const rlimit limit{value, value};
    ::prlimit(child, static_cast<__rlimit_resource>(resource), &limit, nullptr);
}

} // namespace

// argv[0] must be a path, since PATH is not searched. If nothing could be started, the outcome
// goes back with its initial values.
ProcessOutcome RunReaderProcess(const std::vector<std::string>& argv, const std::string& input,
                                const ProcessLimits& limits) {
    ProcessOutcome outcome;
    if (argv.empty()) return outcome;
    // The input goes through a socket, whose send can refuse a reader that stopped reading
    // without raising SIGPIPE in the calling program.
    int inputPair[2];
    // Close-on-exec keeps these ends out of other programs the caller starts meanwhile; a copy
    // held there would delay the end of file. The dup2 copies at 0 and 1 do not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputPair) != 0) return outcome;
    Fd inputOurs(inputPair[0]), inputTheirs(inputPair[1]);
    int outputPipe[2];
    if (::pipe2(outputPipe, O_CLOEXEC) != 0) return outcome;
    Fd outputOurs(outputPipe[0]), outputTheirs(outputPipe[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputTheirs.Get(), 0);
    posix_spawn_file_actions_adddup2(&actions, outputTheirs.Get(), 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // Signals the caller ignores would stay ignored in the child; with SIGXCPU at its default, the
    // CPU limit ends the process.
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGXCPU, SIGXFSZ})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own, so that the kill reaches whatever the reader started.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    // posix_spawn wants writable char pointers. They point into args, which must not change before
    // the call.
    std::vector<std::string> args = argv;
    std::vector<char*> arguments;
    for (std::string& a : args)
        arguments.push_back(a.data());
    arguments.push_back(nullptr);
    std::string path = "PATH=/usr/local/bin:/usr/bin:/bin";
    std::string lang = "LANG=C.UTF-8";
    // A fixed environment: none of the caller's variables reach the reader.
    char* environment[] = {path.data(), lang.data(), nullptr};
    pid_t child = 0;
    const int failed =
        ::posix_spawn(&child, args[0].c_str(), &actions, &attributes, arguments.data(), environment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return outcome;
    // While our own copy of the output's write end is open, read would never report the end of the
    // output.
    inputTheirs.Close();
    outputTheirs.Close();

    // Rounded up plus one second, so 2500 ms allows 4 s of CPU time and the deadline below
    // normally comes first.
    const auto cpuSeconds =
        static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(limits.time).count() + 1);
    SetLimit(child, RLIMIT_CPU, cpuSeconds);
    // The child cannot make a file grow; pipes are not subject to this limit.
    SetLimit(child, RLIMIT_FSIZE, 0);
    SetLimit(child, RLIMIT_CORE, 0);

    ::fcntl(inputOurs.Get(), F_SETFL, O_NONBLOCK);
    ::fcntl(outputOurs.Get(), F_SETFL, O_NONBLOCK);
    const Clock::time_point deadline = Clock::now() + limits.time;
    std::size_t sent = 0;
    // With nothing to send, the reader sees the end of its input at once.
    if (input.empty()) ::shutdown(inputOurs.Get(), SHUT_WR);
    bool inputOpen = !input.empty();
    char buffer[65536];
    while (true) {
        // Truncated to whole milliseconds, so less than one left counts as timed out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            KillGroup(child);
            Reap(child);
            outcome.status = ProcessOutcome::kTimedOut;
            outcome.output.clear();
            return outcome;
        }
        // The output comes first, so that the input can be left out by passing a count of 1.
        pollfd watched[2] = {{outputOurs.Get(), POLLIN, 0}, {inputOurs.Get(), POLLOUT, 0}};
        const int ready =
            ::poll(watched, inputOpen ? 2 : 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (inputOpen && (watched[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // Sending and reading take turns: sending all the input first could block both sides
            // once the reader's output pipe was full. A partial send goes on from sent.
            const ssize_t n = ::send(inputOurs.Get(), input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
            if (n > 0) sent += static_cast<std::size_t>(n);
            // Everything is sent, or the reader takes no more. The latter is no failure in itself,
            // as its output is still read.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size()) {
                ::shutdown(inputOurs.Get(), SHUT_WR);
                inputOurs.Close();
                inputOpen = false;
            }
        }
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(outputOurs.Get(), buffer, sizeof buffer);
            if (n > 0) {
                // The stored output never exceeds maxOutput, so the subtraction cannot wrap. With
                // a limit of 100 and 90 stored, 10 more bytes fit and 11 do not.
                if (static_cast<std::size_t>(n) > limits.maxOutput - outcome.output.size()) {
                    KillGroup(child);
                    Reap(child);
                    outcome.status = ProcessOutcome::kOutputTooLarge;
                    outcome.output.clear();
                    return outcome;
                }
                outcome.output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EAGAIN && errno != EINTR) {
                break;
            }
        }
    }
    // The output is closed: the reader should end now, and is given until the deadline.
    int status = 0;
    while (true) {
        // Does not block, so a reader that closed its output but keeps running still meets the
        // deadline.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) break;
        if (Clock::now() >= deadline) {
            KillGroup(child);
            Reap(child);
            outcome.status = ProcessOutcome::kTimedOut;
            outcome.output.clear();
            return outcome;
        }
        ::usleep(2000);
    }
    // Whatever it left running in its group goes with it.
    ::kill(-child, SIGKILL);
    if (WIFSIGNALED(status)) {
        outcome.status = ProcessOutcome::kKilled;
        // Here exitCode holds the signal number, and the output read so far is kept.
        outcome.exitCode = WTERMSIG(status);
        return outcome;
    }
    outcome.status = ProcessOutcome::kFinished;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The order of names outranks the order of folders: the second name is tried only when no folder
// has the first. Returns an empty string if none is found.
std::string FindProgramOnPath(const std::vector<std::string>& names) {
    const char* variable = std::getenv("PATH");
    const std::string folders = variable && *variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    std::vector<std::string> list;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        // An empty entry or a relative one would name the working folder: not looked in.
        if (end > start && folders[start] == '/') list.push_back(folders.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& name : names) {
        for (const std::string& folder : list) {
            const std::string candidate = folder + "/" + name;
            struct stat s {};
            // Folders can carry the execute permission too, hence the check for a regular file.
            if (::stat(candidate.c_str(), &s) == 0 && S_ISREG(s.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return {};
}

} // namespace exchange
