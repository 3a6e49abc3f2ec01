// Fuzz target: the reader of the raft rebar object's stored record (ZrdAddRebar with its bar
// groups, their joints and end legs), every version it takes. The input is the record. A
// record that does not read must fail with the stream's error, leave the object as it was,
// and never allocate what a forged count claims. A record that reads must save and read back
// to the same bytes from its first save on.
// fuzz-link: nostrel_core
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    constexpr const char* kTarget = "zrd_add_rebar_record_fuzz";
    nostrel::ZrdAddRebar object;
    const std::vector<std::uint8_t> before = fuzz::SavedRecord(object);
    if (!fuzz::LoadRecord(data, size, object)) {
        if (fuzz::SavedRecord(object) != before) fuzz::Fail(kTarget, "a record that does not read changed the object");
        return 0;
    }
    const std::vector<std::uint8_t> first = fuzz::SavedRecord(object);
    nostrel::ZrdAddRebar again;
    if (!fuzz::LoadRecord(first.data(), first.size(), again)) fuzz::Fail(kTarget, "a saved object does not read back");
    const std::vector<std::uint8_t> second = fuzz::SavedRecord(again);
    nostrel::ZrdAddRebar third;
    if (!fuzz::LoadRecord(second.data(), second.size(), third)) fuzz::Fail(kTarget, "a saved object does not read back");
    if (fuzz::SavedRecord(third) != second) fuzz::Fail(kTarget, "a saved object is saved back differently");
    return 0;
}
