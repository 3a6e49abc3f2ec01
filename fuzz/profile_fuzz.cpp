// Fuzz target: the profile store, the host's registry section in the user's config folder.
// The input is the profile file: the values the host reads at start-up are read from it, a
// value is written (which reads the file and writes it whole), and the values must read the
// same after the write; writing once more must give the same file.
// fuzz-link: platform
//
// Input: a profile file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/shell/profile_store.h"

namespace {

struct Values {
    UINT number = 0;
    std::wstring text;
    DWORD textLength = 0;
    BOOL hasBytes = FALSE;
    std::vector<BYTE> bytes;

    bool operator==(const Values&) const = default;
};

Values ReadValues() {
    Values v;
    v.number = PlatformProfileGetInt(L"Voice", L"Voice", 7);
    wchar_t buffer[64];
    v.textLength = PlatformProfileGetString(L"Recent File List", L"File1", L"-", buffer, 64);
    v.text = buffer;
    BYTE bytes[44];
    DWORD size = sizeof bytes;
    v.hasBytes = PlatformProfileGetBinary(L"Workspace", L"Placement", bytes, &size);
    v.bytes.assign(bytes, bytes + (v.hasBytes ? size : 0));
    return v;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string g_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const fuzz::ScratchFolder scratch; // lives for the run
    setenv("XDG_CONFIG_HOME", scratch.Path().c_str(), 1);
    g_path = platform::ProfilePath();
    if (g_path.rfind(scratch.Path().string(), 0) != 0)
        fuzz::Fail("profile_fuzz", "the profile is not in the scratch folder");
    std::filesystem::create_directories(std::filesystem::path(g_path).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 21)) return 0;
    if (!fuzz::ScratchFolder::Put(g_path, data, size))
        fuzz::Fail("profile_fuzz", "the scratch file cannot be written");
    const Values before = ReadValues();

    if (!PlatformProfileWriteInt(L"Cover", L"PrintA", 1))
        fuzz::Fail("profile_fuzz", "a value cannot be written");
    if (!(ReadValues() == before)) fuzz::Fail("profile_fuzz", "a write changed another value");
    const std::string written = FileBytes(g_path);
    if (!PlatformProfileWriteInt(L"Cover", L"PrintA", 1))
        fuzz::Fail("profile_fuzz", "a value cannot be written again");
    if (FileBytes(g_path) != written)
        fuzz::Fail("profile_fuzz", "a written profile is written back differently");
    return 0;
}
