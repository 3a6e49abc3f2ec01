// The editor's on-screen tests' shared steps: saving the screen (ImageMagick's import) and
// letting queued messages arrive.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "platform/windows.h"

// Passed to posix_spawnp below, so the child inherits this process's environment, including the
// DISPLAY that import needs to find the screen.
extern char** environ;

namespace korvath {

// Blocks until import has ended. True means it exited normally with code 0; a failed start, a
// signal or another exit code gives false.
inline bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each round empties the queue, then waits up to 20 ms for more input, so ten idle rounds take
// about 200 ms. Input that ends the last wait stays queued for the next call.
inline void Settle(int rounds = 10) {
    for (int i = 0; i < rounds; ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}


} // namespace korvath
