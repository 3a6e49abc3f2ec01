// Fuzz target: the reader of the strip footing's stored record (ZrdShapeBasic with its
// section parameters and level changes). A record that reads must save, read back and save
// again to the same bytes; a record that does not read must fail with the stream's error,
// leave the footing as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // Older records read W3, grade and cover as the footing had them and save as the
    // newest version, so the bytes are compared from the second save.
    fuzz::CheckRecordRoundTrip<korvath::ZrdShapeBasic>("zrd_shape_basic_record_fuzz", data, size,
                                                       fuzz::CompareFrom::kSecondSave);
    return 0;
}
