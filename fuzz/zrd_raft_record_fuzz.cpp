// Fuzz target: the reader of the raft slab's stored record (ZrdRaft with its tie-bar and chair
// groups), every version it takes. The input is the record. A record that does not read must
// fail with the stream's error, leave the raft as it was, and never allocate what a forged
// count claims. A record that reads must save and read back; from that first save on, saving
// again gives the same bytes (the first save may drop specs that are not valid, whose
// presence bits the record does not store, so the bytes of the input itself are not
// compared).
// fuzz-link: nostrel_core
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_raft.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    constexpr const char* kTarget = "zrd_raft_record_fuzz";
    nostrel::ZrdRaft raft;
    const std::vector<std::uint8_t> before = fuzz::SavedRecord(raft);
    if (!fuzz::LoadRecord(data, size, raft)) {
        if (fuzz::SavedRecord(raft) != before) fuzz::Fail(kTarget, "a record that does not read changed the raft");
        return 0;
    }
    const std::vector<std::uint8_t> first = fuzz::SavedRecord(raft);
    nostrel::ZrdRaft again;
    if (!fuzz::LoadRecord(first.data(), first.size(), again)) fuzz::Fail(kTarget, "a saved raft does not read back");
    const std::vector<std::uint8_t> second = fuzz::SavedRecord(again);
    nostrel::ZrdRaft third;
    if (!fuzz::LoadRecord(second.data(), second.size(), third)) fuzz::Fail(kTarget, "a saved raft does not read back");
    if (fuzz::SavedRecord(third) != second) fuzz::Fail(kTarget, "a saved raft is saved back differently");
    return 0;
}
