// Fuzz target: the reader of the raft rebar object's stored record (ZrdAddRebar with its bar
// groups, their joints and end legs), every version it takes. The input is the record. A
// record that does not read must fail with the stream's error, leave the object as it was,
// and never allocate what a forged count claims. A record that reads must save and read back
// to the same bytes from its first save on.
// fuzz-link: nostrel_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<nostrel::ZrdAddRebar>("zrd_add_rebar_record_fuzz", data, size, fuzz::CompareFrom::kSecondSave);
    return 0;
}
