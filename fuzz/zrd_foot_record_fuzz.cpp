// Fuzz target: the reader of the isolated footing's stored record (ZrdFoot with its footing
// parameters). The input is the record. A record that reads must save, read back and save
// again to the same bytes; a record that does not read must fail with the stream's error,
// leave the footing as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/footing/zrd_foot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdFoot>("zrd_foot_record_fuzz", data, size);
    return 0;
}
