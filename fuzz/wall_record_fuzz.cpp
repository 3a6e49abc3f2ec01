// Fuzz target: the reader of the wall member's stored record (CQiangGouJian), every version it
// takes. The input is the record. A record that reads must save, read back and save again to
// the same bytes (its points may be NaN, so the bytes are compared rather than the walls); a
// record that does not read must fail with the reader's "err" and never allocate what a
// forged count claims.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const durvane::CQiangGouJian& wall) {
    sys::FileStream s;
    wall.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
bool Load(const std::uint8_t* data, std::size_t size, durvane::CQiangGouJian& wall) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(data, static_cast<std::uint32_t>(size));
    s.Seek(0);
    try {
        wall.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    durvane::CQiangGouJian wall;
    if (!Load(data, size, wall)) return 0;
    const std::vector<std::uint8_t> first = Saved(wall);
    durvane::CQiangGouJian again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail("wall_record_fuzz", "a saved wall does not read back");
    if (Saved(again) != first) fuzz::Fail("wall_record_fuzz", "a saved wall is saved back differently");
    return 0;
}
