// Fuzz target: the reader of the wall tie's stored record (CQiang_LaGou), every version it
// takes. A record that reads must save, read back and save again to the same bytes; a record
// that does not read must fail with the stream's error and leave the tie as it was, never
// allocating what a forged row or position count claims.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CQiang_LaGou>("wall_tie_record_fuzz", data, size);
    return 0;
}
