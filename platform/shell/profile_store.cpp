// The profile store: the host's registry section in <config folder>/Quarnel3D/profile.ini.
//
// File format: UTF-8 text, one record a line, each line ended by a line feed.
//
// | line            | meaning                                                        |
// |-----------------|----------------------------------------------------------------|
// | [NAME]          | starts the section NAME                                        |
// | NAME=d:DIGITS   | integer value: a 32-bit unsigned number in decimal             |
// | NAME=s:TEXT     | string value                                                   |
// | NAME=b:HEX      | binary value: two hexadecimal digits a byte, possibly none     |
// | empty, or #...  | ignored                                                        |
//
// In NAME and TEXT a backslash escapes the next character: "\n" is a line feed, "\r" a
// carriage return, and a backslash before any other character stands for that character.
// The writer escapes the backslash, '=', '[', ']', '#' and the two line breaks, so every
// name and text it writes reads back unchanged. A line of any other form, a line that is not
// UTF-8, a number out of range, odd or non-hex digits, and values before the first section
// are skipped; a file over 1 MiB is not read at all (everything reads as its default).
#include "platform/shell/profile_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/kernel/case_insensitive_path.h"
#include "platform/kernel/unicode_text.h"
#include "platform/shell/xdg_folders.h"

namespace platform {

namespace {

constexpr std::size_t kLargestFile = 1u << 20;

struct Value {
    std::wstring name;
    char type = 'd'; // 'd' integer, 's' string, 'b' binary
    DWORD number = 0;
    std::wstring text;
    std::vector<BYTE> bytes;
};

struct Section {
    std::wstring name;
    std::vector<Value> values;
};

using Profile = std::vector<Section>;

// Serialises the read-modify-write cycles of this process.
std::mutex& StoreLock() {
    static std::mutex* lock = new std::mutex; // used by threads that may outlive static destruction
    return *lock;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return true;
}

Section* FindSection(Profile& profile, std::wstring_view name) {
    for (Section& section : profile) {
        if (SameName(section.name, name)) return &section;
    }
    return nullptr;
}

Value* FindValue(Section& section, std::wstring_view name) {
    for (Value& value : section.values) {
        if (SameName(value.name, name)) return &value;
    }
    return nullptr;
}

// ---- reading ----

// Where the first unescaped `stop` lies in `line`, or npos.
std::size_t FindUnescaped(std::string_view line, char stop) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == stop)
            return i;
    }
    return std::string_view::npos;
}

bool Unescape(std::string_view text, std::wstring& out) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            if (++i == text.size()) return false;
            c = text[i] == 'n' ? '\n' : text[i] == 'r' ? '\r' : text[i];
        }
        bytes.push_back(c);
    }
    out.clear();
    return AppendWide(out, bytes.data(), bytes.size(), true);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseValue(std::string_view line, Value& value) {
    const std::size_t equals = FindUnescaped(line, '=');
    if (equals == std::string_view::npos || !Unescape(line.substr(0, equals), value.name)) return false;
    const std::string_view rest = line.substr(equals + 1);
    if (rest.size() < 2 || rest[1] != ':') return false;
    const std::string_view data = rest.substr(2);
    value.type = rest[0];
    switch (value.type) {
    case 'd': {
        if (data.empty() || data.size() > 10) return false;
        ULONGLONG number = 0;
        for (char c : data) {
            if (c < '0' || c > '9') return false;
            number = number * 10 + static_cast<ULONGLONG>(c - '0');
        }
        if (number > 0xFFFFFFFFull) return false;
        value.number = static_cast<DWORD>(number);
        return true;
    }
    case 's':
        return Unescape(data, value.text);
    case 'b':
        if (data.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < data.size(); i += 2) {
            const int high = HexDigit(data[i]), low = HexDigit(data[i + 1]);
            if (high < 0 || low < 0) return false;
            value.bytes.push_back(static_cast<BYTE>(high * 16 + low));
        }
        return true;
    default:
        return false;
    }
}

Profile Parse(std::string_view text) {
    Profile profile;
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            const std::size_t close = FindUnescaped(line, ']');
            std::wstring name;
            if (close == std::string_view::npos || close + 1 != line.size() ||
                !Unescape(line.substr(1, close - 1), name))
                continue;
            current = FindSection(profile, name);
            if (!current) {
                profile.push_back(Section{std::move(name), {}});
                current = &profile.back();
            }
            continue;
        }
        Value value;
        if (!current || !ParseValue(line, value)) continue;
        if (Value* old = FindValue(*current, value.name))
            *old = std::move(value); // the later line wins
        else
            current->values.push_back(std::move(value));
    }
    return profile;
}

Profile Load() {
    const std::string path = ProfilePath();
    if (path.empty()) return {};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) <= kLargestFile) {
        char chunk[4096];
        for (;;) {
            const ssize_t got = read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(chunk, static_cast<std::size_t>(got));
            if (text.size() > kLargestFile) { // grew while we read
                text.clear();
                break;
            }
        }
    }
    close(fd);
    return Parse(text);
}

// ---- writing ----

void AppendEscaped(std::string& out, std::wstring_view text) {
    std::string bytes;
    AppendUtf8(bytes, text.data(), text.size(), false);
    for (char c : bytes) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
        case '=':
        case '[':
        case ']':
        case '#':
            out.push_back('\\');
            out.push_back(c);
            break;
        default:
            out.push_back(c);
        }
    }
}

std::string Format(const Profile& profile) {
    std::string out = "# Quarnel3D settings\n";
    for (const Section& section : profile) {
        out += "[";
        AppendEscaped(out, section.name);
        out += "]\n";
        for (const Value& value : section.values) {
            AppendEscaped(out, value.name);
            out += "=";
            out.push_back(value.type);
            out += ":";
            if (value.type == 'd') {
                out += std::to_string(value.number);
            } else if (value.type == 's') {
                AppendEscaped(out, value.text);
            } else {
                static const char digits[] = "0123456789abcdef";
                for (BYTE b : value.bytes) {
                    out.push_back(digits[b >> 4]);
                    out.push_back(digits[b & 15]);
                }
            }
            out += "\n";
        }
    }
    return out;
}

DWORD ErrorOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_WRITE_FAULT;
    }
}

// Writes the whole profile beside the old file and renames it over it, so that an
// interrupted write leaves the old settings whole.
bool Store(const Profile& profile) {
    const std::string path = ProfilePath();
    if (path.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    const std::string text = Format(profile);
    if (text.size() > kLargestFile) { // the reader would refuse it
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!MakeFolders(path.substr(0, path.rfind('/')))) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        SetLastError(ErrorOf(errno));
        return false;
    }
    std::size_t written = 0;
    int error = 0;
    while (written < text.size()) {
        const ssize_t put = write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            error = put < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(put);
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        SetLastError(ErrorOf(error));
        return false;
    }
    return true;
}

bool ValidNames(LPCWSTR section, LPCWSTR entry) {
    return section && entry;
}

// Sets (or adds) a value and stores the profile.
template <class Fill> BOOL Write(LPCWSTR section, LPCWSTR entry, Fill fill) {
    if (!ValidNames(section, entry)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard guard(StoreLock());
    Profile profile = Load();
    Section* target = FindSection(profile, section);
    if (!target) {
        profile.push_back(Section{section, {}});
        target = &profile.back();
    }
    Value* value = FindValue(*target, entry);
    if (!value) {
        target->values.emplace_back().name = entry;
        value = &target->values.back();
    }
    value->number = 0;
    value->text.clear();
    value->bytes.clear();
    fill(*value);
    return Store(profile) ? TRUE : FALSE;
}

// A copy of the value, or nothing.
bool Read(LPCWSTR section, LPCWSTR entry, char type, Value& out) {
    if (!ValidNames(section, entry)) return false;
    std::lock_guard guard(StoreLock());
    Profile profile = Load();
    Section* found = FindSection(profile, section);
    Value* value = found ? FindValue(*found, entry) : nullptr;
    if (!value || value->type != type) return false;
    out = std::move(*value);
    return true;
}

} // namespace

std::string ProfilePath() {
    const std::string config = ConfigHome();
    return config.empty() ? std::string() : ResolvePathCase(config + "/Quarnel3D/profile.ini");
}

} // namespace platform

using namespace platform;

extern "C" {

PLATFORM_API UINT WINAPI PlatformProfileGetInt(LPCWSTR section, LPCWSTR entry, INT defaultValue) {
    Value value;
    return Read(section, entry, 'd', value) ? value.number : static_cast<UINT>(defaultValue);
}

PLATFORM_API BOOL WINAPI PlatformProfileWriteInt(LPCWSTR section, LPCWSTR entry, INT number) {
    return Write(section, entry, [number](Value& value) {
        value.type = 'd';
        value.number = static_cast<DWORD>(number);
    });
}

PLATFORM_API DWORD WINAPI PlatformProfileGetString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue,
                                                   LPWSTR buffer, DWORD size) {
    Value value;
    const std::wstring text = Read(section, entry, 's', value) ? value.text
                              : defaultValue                   ? defaultValue
                                                               : L"";
    if (buffer && size > 0) {
        const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
        text.copy(buffer, n);
        buffer[n] = L'\0';
    }
    return static_cast<DWORD>(text.size());
}

PLATFORM_API BOOL WINAPI PlatformProfileWriteString(LPCWSTR section, LPCWSTR entry, LPCWSTR text) {
    if (section && (!entry || !text)) {
        std::lock_guard guard(StoreLock());
        Profile profile = Load();
        if (!entry) {
            std::erase_if(profile, [section](const Section& s) { return SameName(s.name, section); });
        } else if (Section* found = FindSection(profile, section)) {
            std::erase_if(found->values, [entry](const Value& v) { return SameName(v.name, entry); });
        }
        return Store(profile) ? TRUE : FALSE;
    }
    return Write(section, entry, [text](Value& value) {
        value.type = 's';
        value.text = text;
    });
}

PLATFORM_API BOOL WINAPI PlatformProfileGetBinary(LPCWSTR section, LPCWSTR entry, BYTE* data, DWORD* size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD room = *size;
    *size = 0;
    Value value;
    if (!Read(section, entry, 'b', value)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    *size = static_cast<DWORD>(value.bytes.size());
    if (!value.bytes.empty() && (!data || room < value.bytes.size())) {
        SetLastError(ERROR_MORE_DATA);
        return FALSE;
    }
    if (!value.bytes.empty()) std::memcpy(data, value.bytes.data(), value.bytes.size());
    return TRUE;
}

PLATFORM_API BOOL WINAPI PlatformProfileWriteBinary(LPCWSTR section, LPCWSTR entry, const BYTE* data,
                                                    DWORD size) {
    if (size != 0 && !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Write(section, entry, [data, size](Value& value) {
        value.type = 'b';
        if (size != 0) value.bytes.assign(data, data + size);
    });
}
}
