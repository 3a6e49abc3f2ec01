// Fuzz target: the readers of the beam's bar entities. The first input byte chooses the
// reader, the rest is the record as the model file holds it, from the version byte on:
//   0  ZrdGroupRebar (grouped bars with their bar items and calculated bar sets)
//   1  ZrdGroupRing
//   2  ZrdDiaoJin
// A record that reads must save, read back and save again to the same bytes; a record that
// does not read must fail with the stream's error or a range error, and never allocate what
// a forged count claims.
// fuzz-link: korvath_members
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

template <typename Entity>
std::vector<std::uint8_t> Saved(const Entity& entity)
{
    sys::FileStream s;
    entity.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
template <typename Entity>
bool Load(const std::uint8_t* data, std::size_t size, Entity& entity)
{
    sys::FileStream s;
    if (size > 0) s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        entity.Read(&s);
    } catch (const char*) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

template <typename Entity>
void RoundTrip(const char* name, const std::uint8_t* data, std::size_t size)
{
    Entity entity;
    if (!Load(data, size, entity)) return;
    const std::vector<std::uint8_t> first = Saved(entity);
    Entity again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail(name, "a saved record does not read back");
    if (Saved(again) != first) fuzz::Fail(name, "a saved record is saved back differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20)) return 0;
    const std::uint8_t* record = data + 1;
    const std::size_t length = size - 1;
    switch (data[0]) {
    case 0: RoundTrip<korvath::ZrdGroupRebar>("beam_bars_fuzz/ZrdGroupRebar", record, length); break;
    case 1: RoundTrip<korvath::ZrdGroupRing>("beam_bars_fuzz/ZrdGroupRing", record, length); break;
    case 2: RoundTrip<korvath::ZrdDiaoJin>("beam_bars_fuzz/ZrdDiaoJin", record, length); break;
    default: break;
    }
    return 0;
}
