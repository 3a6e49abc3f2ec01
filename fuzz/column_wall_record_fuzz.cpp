// Fuzz target: the reader of the column-wall's stored record (CGGQiangGj), every version it
// takes. A record that reads must save, read back and save again to the same bytes (its
// points may be NaN, so the bytes are compared rather than the members); a record that does
// not read must fail with the stream's error, leave the member as it was, and never allocate
// what a forged vertex count claims.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/wall/cggqiang_gj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CGGQiangGj>("column_wall_record_fuzz", data, size);
    return 0;
}
