// Finding the spelling a path has on the disk, component by component.
#include "platform/kernel/case_insensitive_path.h"

#include <cerrno>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

#include "platform/kernel/unicode_text.h"

namespace platform {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// 0 when the name exists as given, else the errno of looking it up.
int LookUp(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? 0 : errno;
}

// The case-folded wide form of a UTF-8 name; false when it is no valid UTF-8 (no Windows
// name can spell such an entry other than byte for byte).
bool Folded(std::string_view name, std::wstring& out) {
    out.clear();
    if (!AppendWide(out, name.data(), name.size(), true)) return false;
    for (wchar_t& c : out)
        c = FoldCase(c);
    return true;
}

// The entry of `folder` (ending with '/', or empty for the current folder) whose name equals
// `name` without case, the first in code-point order (UTF-8 byte order is code-point order)
// when several do; empty when none does or the folder cannot be read.
std::string MatchInFolder(const std::string& folder, std::string_view name) {
    std::wstring wanted;
    if (!Folded(name, wanted)) return {};
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string best;
    std::wstring candidate;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry(e->d_name);
        if (entry == "." || entry == "..") continue;
        if (!Folded(entry, candidate) || candidate != wanted) continue;
        if (best.empty() || entry < best) best = entry;
    }
    ::closedir(dir);
    return best;
}

// Walks the path from its first component; `lastToo` false keeps the text after the final
// '/' as given.
std::string Walk(const std::string& path, bool lastToo) {
    const std::size_t finalSlash = path.rfind('/');
    std::string out;
    out.reserve(path.size());
    bool resolving = true;
    std::size_t pos = 0;
    for (;;) {
        std::size_t slash = path.find('/', pos);
        const bool last = slash == std::string::npos;
        if (last) slash = path.size();
        const std::string_view component(path.data() + pos, slash - pos);
        const bool mayChange = lastToo || finalSlash == std::string::npos || pos <= finalSlash;
        if (!resolving || !mayChange || component.empty() || component == "." || component == "..") {
            out += component;
        } else if (const int error = LookUp(out + std::string(component)); error == 0) {
            out += component;
        } else {
            // Another failure (a file where a folder should be, no permission) is the
            // caller's to see: the name stays.
            const std::string match = error == ENOENT ? MatchInFolder(out, component) : std::string();
            if (match.empty()) {
                // Nothing of that name: this one and what follows are names to be made.
                resolving = false;
                out += component;
            } else {
                out += match;
            }
        }
        if (last) break;
        out += '/';
        pos = slash + 1;
    }
    return out;
}

} // namespace

std::string ResolvePathCase(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!folder.empty() && !Exists(folder)) return Walk(path, true);
    // The folder is spelled right: only the name in it can differ in case.
    const std::string_view name(path.data() + folder.size(), path.size() - folder.size());
    if (name.empty() || name == "." || name == "..") return path;
    std::string match = MatchInFolder(folder, name);
    return match.empty() ? path : folder + match;
}

std::string ResolveFolderCase(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    const std::string folder = path.substr(0, slash + 1);
    if (Exists(folder)) return path;
    return Walk(path, false);
}

} // namespace platform
