// Fuzz target: the reader of the isolated footing's stored record (ZrdFoot with its footing
// parameters). The input is the record. A record that reads must save, read back and save
// again to the same bytes; a record that does not read must fail with the stream's error,
// leave the footing as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_core
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const korvath::ZrdFoot& foot)
{
    sys::FileStream s;
    foot.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
bool Load(const std::uint8_t* data, std::size_t size, korvath::ZrdFoot& foot)
{
    sys::FileStream s;
    s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        foot.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    korvath::ZrdFoot foot;
    const std::vector<std::uint8_t> before = Saved(foot);
    if (!Load(data, size, foot)) {
        if (Saved(foot) != before) fuzz::Fail("zrd_foot_record_fuzz", "a record that does not read changed the footing");
        return 0;
    }
    const std::vector<std::uint8_t> first = Saved(foot);
    korvath::ZrdFoot again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail("zrd_foot_record_fuzz", "a saved footing does not read back");
    if (Saved(again) != first) fuzz::Fail("zrd_foot_record_fuzz", "a saved footing is saved back differently");
    return 0;
}
