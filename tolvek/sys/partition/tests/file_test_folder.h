// A fresh folder per test for the file readers and writers, with helpers to put and take
// raw bytes; injected file faults, the warning hook, the host-services double that takes the
// messages of kept and damaged files and the marks of kept files are reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/stream/kept_file.h"

namespace filetest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline std::vector<std::wstring>& Warnings() {
    static std::vector<std::wstring> warnings;
    return warnings;
}

// The questions asked (asking whether a kept file may be replaced), answered with `answer`.
inline std::vector<std::wstring>& Questions() {
    static std::vector<std::wstring> questions;
    return questions;
}

// The host's message service: a box without a question is a warning to the test.
class TellingApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t type) override {
        if ((type & MB_TYPEMASK) != MB_YESNO) {
            Warnings().emplace_back(text);
            return IDOK;
        }
        Questions().emplace_back(text);
        return answer;
    }
    int answer = IDNO;
};

class FileTestFolder : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-rows-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        Warnings().clear();
        Questions().clear();
        sys::GetHostHooks().warning = [](const wchar_t* text, const wchar_t*) { Warnings().push_back(text); };
        sys::ForgetKeptFiles();
        sys::SetAppInstance(&app_);
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        sys::GetHostHooks().warning = nullptr;
        sys::SetAppInstance(nullptr);
        sys::ForgetKeptFiles();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    // The path as the library takes it (wide, converted from the UTF-8 file name).
    static std::wstring W(const fs::path& p) {
        const std::string utf8 = p.string();
        const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
        std::wstring out(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
        return out;
    }
    static Bytes FileBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void PutFile(const fs::path& p, const Bytes& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
    TellingApplication app_;
};

// The file faults a save must survive: it answers false and leaves the old file whole.
struct FaultCase {
    const char* name;
    DWORD ops;
    DWORD error;
    ULONGLONG budget;
};

inline const FaultCase kSaveFaults[] = {
    {"DiskFullAtOnce", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
    {"ShortWrite", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 20},
    {"ReadOnlyFolder", PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
    {"FlushFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
    {"RenameFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0},
};

} // namespace filetest
