// Fuzz target: the reader of a free bar's stored bar record (ZrdRebarAlone with its two end
// shapes). A record that reads must save, read back and save again to the same bytes; a
// record that does not read, one with an end-shape count beyond five among them, must fail
// with the stream's error and leave the bars as they were.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // Any version byte saves as 0.
    fuzz::CheckRecordRoundTrip<korvath::ZrdRebarAlone>("zrd_rebar_alone_record_fuzz", data, size,
                                                       fuzz::CompareFrom::kSecondSave);
    return 0;
}
