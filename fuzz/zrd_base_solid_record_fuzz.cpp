// Fuzz target: the reader of the concrete quantity solid's stored record (ZrdBaseSolid), version 0.
// The input is the record. A record that does not read must fail with the stream's error and
// leave the concrete quantity solid as it was. A record that reads must save
// and read back to the same bytes; a forged count ends in the stream's error, never in a huge
// allocation.
// fuzz-link: nostrel_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_base_solid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<nostrel::ZrdBaseSolid>("zrd_base_solid_record_fuzz", data, size,
                                                      fuzz::CompareFrom::kFirstSave);
    return 0;
}
