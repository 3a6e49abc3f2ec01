// Fuzz target: the reader of the beam formwork member's stored record (spans with their
// profiles and cut lines, the member section, label and switches). A record that reads
// must save, read back and save again to the same bytes; a record that does not read must
// fail with the stream's error and leave no half-read member behind.
// fuzz-link: zelmont_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::vector<std::uint8_t> Saved(const zelmont::ZrdMBFouces& beam) {
    sys::FileStream s;
    beam.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

bool Load(const std::uint8_t* data, std::size_t size, zelmont::ZrdMBFouces& beam) {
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    zelmont::ZrdMBFouces beam;
    const std::vector<std::uint8_t> empty = Saved(beam);
    if (!Load(data, size, beam)) {
        if (Saved(beam) != empty)
            fuzz::Fail("beam_formwork_record_fuzz", "a refused record changed the member");
        return 0;
    }
    const std::vector<std::uint8_t> first = Saved(beam);
    zelmont::ZrdMBFouces again;
    if (!Load(first.data(), first.size(), again)) {
        fuzz::Fail("beam_formwork_record_fuzz", "a saved member does not read back");
    }
    if (Saved(again) != first)
        fuzz::Fail("beam_formwork_record_fuzz", "a saved member is saved back differently");
    return 0;
}
