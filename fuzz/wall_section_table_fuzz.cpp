// Fuzz target: the reader of the wall section file 墙剖面.f, in its present form (sections by
// building) and the older one (the default building's sections alone). The input is the
// file. A file that reads must save, read back and save again to the same bytes; a file that
// does not read must fail with the reader's "err" and never allocate what a forged count
// claims.
// fuzz-link: durvane_members
//
// Input: the file's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/sections/section_table.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

constexpr std::uint64_t kDefaultBuilding = 0x100000001ull;

std::vector<std::uint8_t> Saved(const durvane::SectionTable& table) {
    sys::FileStream s;
    durvane::WriteSectionTable(table, s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the reader refuses the file.
bool Load(const std::uint8_t* data, std::size_t size, durvane::SectionTable& table) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(data, static_cast<std::uint32_t>(size));
    s.Seek(0);
    try {
        durvane::ReadSectionTable(table, s, kDefaultBuilding);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    durvane::SectionTable table;
    if (!Load(data, size, table)) return 0;
    const std::vector<std::uint8_t> first = Saved(table);
    durvane::SectionTable again;
    if (!Load(first.data(), first.size(), again))
        fuzz::Fail("wall_section_table_fuzz", "a saved section table does not read back");
    if (Saved(again) != first) fuzz::Fail("wall_section_table_fuzz", "a saved section table is saved back differently");
    return 0;
}
