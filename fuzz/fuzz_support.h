// Helpers shared by the fuzz targets: stopping a run on a broken check, a scratch folder for
// readers that take a path, and the input as wide text.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/kernel/codepage.h"

namespace fuzz {

// Stops the run: libFuzzer keeps the input that broke the check.
[[noreturn]] inline void Fail(const char* target, const char* what) {
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

// The wide form of bytes in a code page, as the library converts them (bytes that do not
// convert become U+FFFD); empty for an empty input.
inline std::wstring WideFromCodePage(UINT codePage, const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    if (size == 0 || size > (1u << 24)) return text;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const int n = MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(size), nullptr, 0);
    if (n <= 0) return text;
    text.resize(static_cast<std::size_t>(n));
    const int written = MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(size), text.data(), n);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

inline std::wstring WideFromUtf8(const std::uint8_t* data, std::size_t size) {
    return WideFromCodePage(CP_UTF8, data, size);
}

// A folder of this process's own for readers that only take a path: on the memory file
// system where there is one, so that a file per input costs little. It goes when the run
// ends normally; a crashed run leaves it for the system's clean-up of temporary folders.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ignored;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ignored) && ::access("/dev/shm", W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path(ignored);
        path_ = base / ("quarnel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_, ignored);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The file's path, as a UTF-8 path and as the library's wide path.
    std::string File(const char* name) const { return (path_ / name).string(); }
    static std::wstring Wide(const std::string& utf8) {
        return WideFromCodePage(CP_UTF8, reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    }
    const std::filesystem::path& Path() const { return path_; }

    // Replaces the file's contents with the bytes; false when that failed.
    static bool Put(const std::string& file, const std::uint8_t* data, std::size_t size) {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (f == nullptr) return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }

    // The file's bytes; empty when it cannot be read.
    static std::string Read(const std::string& file) {
        std::string bytes;
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (f == nullptr) return bytes;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.append(buffer, n);
        std::fclose(f);
        return bytes;
    }

private:
    std::filesystem::path path_;
};

} // namespace fuzz
