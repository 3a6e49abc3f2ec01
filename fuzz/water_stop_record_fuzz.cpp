// Fuzz target: the reader of the water-stop plate's stored record (CWaStop_GouJian), every
// version it takes. A record that reads must save, read back and save again to the same bytes
// (its points may be NaN, so the bytes are compared rather than the plates); a record that
// does not read must fail with the stream's error, leave the plate as it was, and never
// allocate what a forged point count claims.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CWaStop_GouJian>("water_stop_record_fuzz", data, size);
    return 0;
}
