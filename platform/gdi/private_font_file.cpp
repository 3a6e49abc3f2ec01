// Private font files: a folder of this process's own, one file per font added from memory.
#include "platform/gdi/private_font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform::gdi {

namespace {

constexpr std::size_t kMaxFontBytes = 64u * 1024 * 1024;

struct Folder {
    std::mutex lock;
    std::string path;
    std::vector<std::string> files;
    ~Folder() {
        for (const std::string& f : files)
            ::unlink(f.c_str());
        if (!path.empty()) ::rmdir(path.c_str());
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

std::string makeTemp(const std::string& templ, bool directory) {
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (directory) return ::mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
    int fd = ::mkstemp(buf.data());
    if (fd < 0) return std::string();
    ::close(fd);
    return std::string(buf.data());
}

} // namespace

std::optional<std::string> WritePrivateFontFile(const void* data, std::size_t size) {
    if (data == nullptr || size < 12 || size > kMaxFontBytes) return std::nullopt;
    Folder& f = folder();
    std::lock_guard<std::mutex> guard(f.lock);
    if (f.path.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat st {};
        std::string base = (runtime && *runtime && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
                            st.st_uid == ::getuid())
                               ? runtime
                               : "/tmp";
        f.path = makeTemp(base + "/quarnel-fonts-XXXXXX", true); // mkdtemp makes it 0700
        if (f.path.empty()) return std::nullopt;
    }
    std::string path = makeTemp(f.path + "/font-XXXXXX", false); // mkstemp makes it 0600
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (fd >= 0 && done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool written = fd >= 0 && ::close(fd) == 0 && done == size;
    if (!written) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    f.files.push_back(path);
    return path;
}

void RemovePrivateFontFile(const std::string& path) {
    Folder& f = folder();
    std::lock_guard<std::mutex> guard(f.lock);
    auto it = std::find(f.files.begin(), f.files.end(), path);
    if (it == f.files.end()) return;
    ::unlink(path.c_str());
    f.files.erase(it);
}

} // namespace platform::gdi
