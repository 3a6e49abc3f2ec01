// Fuzz target: the reader of the beam member's stored record (ZrdFoucs with its notation and
// its spans). The input is the record. A record that reads must save, read back and save
// again to the same bytes; a record that does not read must fail with the stream's error or
// a range error, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const korvath::ZrdFoucs& beam)
{
    sys::FileStream s;
    beam.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
bool Load(const std::uint8_t* data, std::size_t size, korvath::ZrdFoucs& beam)
{
    sys::FileStream s;
    s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        beam.Read(&s);
    } catch (const char*) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    korvath::ZrdFoucs beam;
    if (!Load(data, size, beam)) return 0;
    const std::vector<std::uint8_t> first = Saved(beam);
    korvath::ZrdFoucs again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail("beam_record_fuzz", "a saved beam does not read back");
    if (Saved(again) != first) fuzz::Fail("beam_record_fuzz", "a saved beam is saved back differently");
    return 0;
}
