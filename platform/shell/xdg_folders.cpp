// The user's XDG base folders.
#include "platform/shell/xdg_folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Finds the user's XDG folders and creates folder chains. An absolute value in the variable wins;
// otherwise the fallback is appended to the home folder, taken from HOME or else from the password
// database.
std::string Home() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings lie in buffer, so pw_dir is copied into the returned string before
    // buffer is freed.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string BaseFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    const std::string home = Home();
    return home.empty() ? std::string() : home + fallback;
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string DataHome() {
    return BaseFolder("XDG_DATA_HOME", "/.local/share");
}

bool MakeFolders(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        // For "/a//b" the parts are "/a", "/a/" (skipped) and "/a//b". EEXIST also covers a plain
        // file, so the final IsFolder check decides.
        if (!part.empty() && part.back() != '/' && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos) break;
    }
    return IsFolder(path);
}

} // namespace platform
