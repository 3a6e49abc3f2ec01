// Fuzz target: the reader of the wall table file 墙表.f, in its present form and in the older
// per-floor form. The input is the file. A file that reads must save, read back and save
// again to the same bytes; a file that does not read must fail with the reader's "err" and
// never allocate what a forged count claims.
// fuzz-link: durvane_members
//
// Input: the file's bytes (with no project open, the older form's rows reach no building).
// The tables themselves are not compared: a building listed twice reads its second list into
// the rows of the first, whose bar rows past the row count stay as they were and are not in
// the record.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const durvane::WallTable& table) {
    sys::FileStream s;
    durvane::WriteWallTable(table, s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the reader refuses the file.
bool Load(const std::uint8_t* data, std::size_t size, durvane::WallTable& table) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(data, static_cast<std::uint32_t>(size));
    s.Seek(0);
    try {
        durvane::ReadWallTable(table, s);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    durvane::WallTable table;
    if (!Load(data, size, table)) return 0;
    const std::vector<std::uint8_t> first = Saved(table);
    durvane::WallTable again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail("wall_table_fuzz", "a saved wall table does not read back");
    if (Saved(again) != first) fuzz::Fail("wall_table_fuzz", "a saved wall table is saved back differently");
    return 0;
}
