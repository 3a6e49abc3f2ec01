// Fuzz target: the reader of a horizontal haunch's record (ZrdSPJY) with its bar and ring
// records. The input is the record. A record that reads must save, read back and save again
// to the same bytes; a record that does not read must fail with the stream's error, leave
// the haunch as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/haunch/haunch_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::HaunchRecord>("haunch_record_fuzz", data, size);
    return 0;
}
