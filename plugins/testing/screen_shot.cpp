/*
 * A child process does the work: import is looked up on the PATH, given the root window and the
 * target file, and waited for.
 */
#include "plugins/testing/screen_shot.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace plugintest {

bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    // argv needs writable characters, hence the copy.
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace plugintest
