// Fuzz target: "History.txt", the list of recently opened network projects in the user's
// data folder. Reading any file gives entries that are not empty and not longer than an
// entry may be; adding a project after it leaves a history of at most ten entries that ends
// with that project, and reading that history back gives the same entries.
// fuzz-link: host_project
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/project/network_history.h"

namespace {

fuzz::ScratchFolder* g_folder = nullptr;
std::string g_file;
constexpr wchar_t kProject[] = L"IP:\\127.0.0.1:8000\\工程";

std::vector<std::wstring> Read() {
    std::vector<std::wstring> entries;
    ReadNetworkHistory(entries);
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = new fuzz::ScratchFolder; // for the run
    // The user's data folder is the scratch folder; the history lies in its "Z3d".
    setenv("XDG_DATA_HOME", g_folder->Path().c_str(), 1);
    std::filesystem::create_directories(g_folder->Path() / "Z3d");
    g_file = (g_folder->Path() / "Z3d" / "History.txt").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    if (!fuzz::ScratchFolder::Put(g_file, data, size))
        fuzz::Fail("history_fuzz", "the file cannot be written");
    for (const std::wstring& entry : Read()) {
        if (entry.empty() || entry.size() > 1024) fuzz::Fail("history_fuzz", "an empty or overlong entry");
    }
    AddNetworkHistory(kProject);
    const std::vector<std::wstring> after = Read();
    if (after.empty() || after.size() > kNetworkHistoryEntries || after.back() != kProject)
        fuzz::Fail("history_fuzz", "the added project is not the last of at most ten");
    AddNetworkHistory(kProject);
    if (Read() != after) fuzz::Fail("history_fuzz", "adding the last project again changed the history");
    return 0;
}
