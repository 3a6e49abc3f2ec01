// Fuzz target: the reader of a strip footing's stored bar record (ZrdShapeBasicRebar with
// its joints and bar rows). A record that reads must save, read back and save again to the
// same bytes; a record that does not read must fail with the stream's error, leave the bars
// as they were, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // A version 0 record, or any version above 1, saves as version 1.
    fuzz::CheckRecordRoundTrip<korvath::ZrdShapeBasicRebar>("zrd_shape_basic_rebar_record_fuzz", data, size,
                                                            fuzz::CompareFrom::kSecondSave);
    return 0;
}
