// Fuzz target: the reader of a sloped roof's record (ZrdRoof). A record that reads must save,
// read back and save again to the same bytes; a record that does not read must fail with the
// stream's error and leave the roof as it was.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/roof/zrd_roof.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdRoof>("roof_record_fuzz", data, size);
    return 0;
}
