// The printers of print setup, from CUPS's lpstat.
#include "platform/dialogs/printer_list.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "platform/kernel/unicode_text.h"

namespace platform::dialogs {

namespace {

constexpr std::size_t kMaxNameBytes = 127;
constexpr std::size_t kMaxPrinters = 256;
constexpr std::size_t kMaxOutput = 65536;
constexpr int kTimeoutMs = 2000;

bool PlausibleName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '#') return false;
    return true;
}

std::string TrimLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    return line.substr(start);
}

// Runs lpstat with one option and answers its standard output; empty when it cannot be run,
// fails, or takes too long (it is then killed).
std::string RunLpstat(const char* option) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const char* path = std::getenv("PATH");
    std::string pathVar = std::string("PATH=") + (path ? path : "/usr/bin:/bin");
    char lcAll[] = "LC_ALL=C";
    char* envp[] = {pathVar.data(), lcAll, nullptr};
    char name[] = "lpstat";
    std::string opt = option;
    char* argv[] = {name, opt.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lpstat", &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return {};
    }
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    bool complete = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{pipeFds[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            complete = n == 0;
            break;
        }
        if (out.size() + static_cast<std::size_t>(n) > kMaxOutput) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    if (!complete) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return out;
}

} // namespace

PrinterList ReadPrinterList(const std::string& destinations, const std::string& defaultLine) {
    PrinterList list;
    std::istringstream lines(destinations);
    std::string line;
    while (std::getline(lines, line) && list.names.size() < kMaxPrinters) {
        line = TrimLine(line);
        if (!PlausibleName(line)) continue;
        const std::wstring name = FromUtf8(line);
        bool seen = false;
        for (const std::wstring& n : list.names)
            seen = seen || n == name;
        if (!seen && name != kPdfPrinter) list.names.push_back(name);
    }
    static const std::string kPrefix = "system default destination:";
    std::istringstream defaults(defaultLine);
    while (std::getline(defaults, line)) {
        line = TrimLine(line);
        if (line.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        const std::string name = TrimLine(line.substr(kPrefix.size()));
        const std::wstring wide = FromUtf8(name);
        for (const std::wstring& n : list.names)
            if (PlausibleName(name) && n == wide) list.defaultName = wide;
    }
    list.names.push_back(kPdfPrinter);
    if (list.defaultName.empty()) list.defaultName = list.names.front();
    return list;
}

PrinterList ListPrinters() {
    const std::string destinations = RunLpstat("-e");
    const std::string defaultLine = destinations.empty() ? std::string() : RunLpstat("-d");
    return ReadPrinterList(destinations, defaultLine);
}

} // namespace platform::dialogs
