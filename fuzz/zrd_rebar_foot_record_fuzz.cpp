// Fuzz target: the reader of an isolated footing's bar set record (ZrdRebarFoot with its
// joints). The input is the record. A record that reads must save, read back and save again
// to the same bytes; a record that does not read must fail with the stream's error, leave
// the set as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdRebarFoot>("zrd_rebar_foot_record_fuzz", data, size);
    return 0;
}
