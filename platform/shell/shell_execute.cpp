// ShellExecuteW through xdg-open, started with posix_spawn and an argument vector.
#include "platform/shell/shell_execute.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/kernel/unicode_text.h"

extern char** environ;

namespace {

HINSTANCE Result(INT_PTR code) {
    return reinterpret_cast<HINSTANCE>(code);
}

bool IsOpen(LPCWSTR verb) {
    if (!verb) return true;
    const std::wstring_view text(verb);
    if (text.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (platform::FoldCase(text[i]) != L"open"[i]) return false;
    }
    return true;
}

// An address of the web (http or https, the scheme in any case): it names no file, and
// xdg-open hands it to the user's browser as it stands.
bool IsWebAddress(std::wstring_view text) {
    for (std::wstring_view scheme : {std::wstring_view(L"http://"), std::wstring_view(L"https://")}) {
        if (text.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < scheme.size(); ++i)
            same = platform::FoldCase(text[i]) == scheme[i];
        if (same) return true;
    }
    return false;
}

// The file as an absolute UTF-8 path, or empty when it cannot be one.
std::string AbsolutePath(LPCWSTR file, LPCWSTR folder) {
    std::string path;
    if (!platform::AppendUtf8(path, file, std::wstring_view(file).size(), true)) return {};
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.front() == '/') return path;
    // A relative name is made absolute, which also keeps a name such as "-x" from being
    // read as an option by xdg-open.
    std::string base;
    if (folder && *folder) {
        if (!platform::AppendUtf8(base, folder, std::wstring_view(folder).size(), true)) return {};
        for (char& c : base)
            if (c == '\\') c = '/';
    }
    if (base.empty() || base.front() != '/') {
        char* current = getcwd(nullptr, 0);
        if (!current) return {};
        const std::string cwd = current;
        free(current);
        base = base.empty() ? cwd : cwd + "/" + base;
    }
    return base + "/" + path;
}

// Collects the child's exit status so that it does not linger as a zombie; xdg-open may run
// for as long as the program it opens, so nobody waits for it in the caller.
void ReapLater(pid_t child) {
    try {
        std::thread([child] {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
        // No thread to be had: the finished child stays a zombie until the program ends.
    }
}

} // namespace

extern "C" {

PLATFORM_API HINSTANCE WINAPI ShellExecuteW(HWND, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                                            LPCWSTR lpDirectory, INT) {
    if (!IsOpen(lpOperation) || (lpParameters && *lpParameters)) return Result(SE_ERR_NOASSOC);
    if (!lpFile || !*lpFile) return Result(SE_ERR_FNF);
    const bool web = IsWebAddress(lpFile);
    std::string path;
    if (web) {
        if (!platform::AppendUtf8(path, lpFile, std::wstring_view(lpFile).size(), true)) return Result(SE_ERR_FNF);
    } else {
        path = AbsolutePath(lpFile, lpDirectory);
    }
    if (path.empty()) return Result(SE_ERR_FNF);
    struct stat status {};
    if (!web && stat(path.c_str(), &status) != 0) {
        const std::string parent = path.substr(0, path.find_last_of('/') + 1);
        return Result(stat(parent.c_str(), &status) == 0 ? SE_ERR_FNF : SE_ERR_PNF);
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    // Our files, sockets and pipes are none of the opened program's business.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGHUP, SIGTERM})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = "xdg-open";
    char* arguments[] = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return Result(failure == ENOMEM ? SE_ERR_OOM : SE_ERR_NOASSOC);
    ReapLater(child);
    return Result(42);
}
}
