// Fuzz target: the reader of the horizontal haunch member (ZrdSPJY) with its bar and ring
// records, as the model file reads it. A record that reads must save, read back and save
// again to the same bytes; a record that does not read must fail with the stream's error,
// leave the haunch as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/haunch/zrd_spjy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdSPJY>("zrd_spjy_fuzz", data, size);
    return 0;
}
