// Fuzz target: the reader of the foundation model's stored raft bar set (ZrdRaftRebar with
// its legs, joints and bars). A record that reads must save, read back and save again to
// the same bytes; a record that does not read must fail with the stream's error, leave the
// set as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // Older versions save as version 3, and joint lengths settle into 16 bits.
    fuzz::CheckRecordRoundTrip<korvath::ZrdRaftRebar>("zrd_raft_rebar_record_fuzz", data, size,
                                                      fuzz::CompareFrom::kSecondSave);
    return 0;
}
