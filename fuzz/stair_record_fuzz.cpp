// Fuzz target: the reader of the stairs' stored records (CMirvale_SP and CMirvale_JD, with
// their base part, flight assemblies, AT flights, stair beams, platform slabs and section
// figures). The first byte picks the stair, the rest is the record. A record that reads must
// save, read back and save again to the same bytes; a record that does not read must fail
// with the stream's error, leave the stair as it was, and never allocate what a forged count
// claims.
// fuzz-link: mirvale_members
//
// Input: one byte (even: double-flight stair, odd: scissor stair), then the record bytes as
// the model file holds them, from the stair's version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20)) return 0;
    if (data[0] % 2 == 0)
        fuzz::CheckRecordRoundTrip<mirvale::CMirvale_SP>("stair_record_fuzz", data + 1, size - 1);
    else
        fuzz::CheckRecordRoundTrip<mirvale::CMirvale_JD>("stair_record_fuzz", data + 1, size - 1);
    return 0;
}
