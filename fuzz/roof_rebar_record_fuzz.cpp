// Fuzz target: the reader of a roof-slab bar entity's record (ZrdRoofRebar) with its runs.
// A record that reads must save, read back and save again to the same bytes; a record that
// does not read must fail with the stream's error and leave the entity as it was.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdRoofRebar>("roof_rebar_record_fuzz", data, size);
    return 0;
}
