// Fuzz target: the archive reader over a zip archive in memory. Every item is described
// (names made safe, the extra field's time record walked) and read out whole into memory,
// enciphered items with the reader's password; a found item's name must never lead out of
// its folder.
// fuzz-link: host_project
//
// Input: the archive's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/project/archive_reader.h"

namespace {

constexpr int kMaxItems = 64;
constexpr int kMaxParts = 256;

bool ClimbsOut(const wchar_t* name) {
    const std::wstring text = name;
    if (text.empty()) return false;
    if (text[0] == L'\\' || text[0] == L'/' || (text.size() >= 2 && text[1] == L':')) return true;
    if (text == L".." || text.rfind(L"../", 0) == 0 || text.rfind(L"..\\", 0) == 0) return true;
    for (const wchar_t* pattern : {L"\\..\\", L"\\../", L"/../", L"/..\\"})
        if (text.find(pattern) != std::wstring::npos) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    auto archive = OpenArchiveFromMemory(data, static_cast<std::uint32_t>(size), "vodrakel");
    if (!archive) return 0;
    ArchiveEntry all;
    if (archive->reader->GetItem(-1, &all) != kArchiveOk) fuzz::Fail("archive_fuzz", "the item count failed");
    std::vector<std::uint8_t> buffer(4096);
    for (int i = 0; i < all.index && i < kMaxItems; ++i) {
        ArchiveEntry entry;
        if (archive->reader->GetItem(i, &entry) != kArchiveOk) continue;
        if (ClimbsOut(entry.name)) fuzz::Fail("archive_fuzz", "an item name leads out of its folder");
        std::uint32_t result = kArchiveMoreData;
        for (int part = 0; part < kMaxParts && result == kArchiveMoreData; ++part)
            result = ExtractArchiveItemToMemory(archive.get(), i, buffer.data(), 4096);
        int found = -1;
        FindArchiveItem(archive.get(), entry.name, true, &found, nullptr);
    }
    return 0;
}
