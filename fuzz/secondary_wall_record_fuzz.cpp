// Fuzz target: the reader of the secondary wall's stored record (ErCiCGGQiangGj) with its
// nodes, openings, bar items and tie item, every version it takes. A record that reads must
// save, read back and save again to the same bytes (points and angles may be NaN, so the
// bytes are compared rather than the walls); a record that does not read must fail with the
// stream's error, leave the wall as it was, and never allocate what a forged count claims.
// A bar item's direction is stored as an angle and read back as (cos, sin), so the first
// save may turn the angle into its principal value: the bytes are compared from the second.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::ErCiCGGQiangGj>("secondary_wall_record_fuzz", data, size,
                                                      fuzz::CompareFrom::kSecondSave);
    return 0;
}
