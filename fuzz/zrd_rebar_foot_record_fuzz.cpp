// Fuzz target: the reader of an isolated footing's bar set record (ZrdRebarFoot with its
// joints). The input is the record. A record that reads must save, read back and save again
// to the same bytes; a record that does not read must fail with the stream's error, leave
// the set as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_core
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const korvath::ZrdRebarFoot& set)
{
    sys::FileStream s;
    set.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
bool Load(const std::uint8_t* data, std::size_t size, korvath::ZrdRebarFoot& set)
{
    sys::FileStream s;
    s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        set.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    korvath::ZrdRebarFoot set;
    const std::vector<std::uint8_t> before = Saved(set);
    if (!Load(data, size, set)) {
        if (Saved(set) != before)
            fuzz::Fail("zrd_rebar_foot_record_fuzz", "a record that does not read changed the set");
        return 0;
    }
    const std::vector<std::uint8_t> first = Saved(set);
    korvath::ZrdRebarFoot again;
    if (!Load(first.data(), first.size(), again))
        fuzz::Fail("zrd_rebar_foot_record_fuzz", "a saved set does not read back");
    if (Saved(again) != first) fuzz::Fail("zrd_rebar_foot_record_fuzz", "a saved set is saved back differently");
    return 0;
}
