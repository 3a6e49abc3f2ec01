// Fuzz target: the reader of a free bar member's record (ZrdAlone), every version it takes.
// A record that reads must save, read back and save again to the same bytes; a record that
// does not read, one with an end-shape count beyond five among them, must fail with the
// stream's error and leave the member as it was.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/freebar/zrd_alone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // An older record saves as the current version, with the layer and cover it took.
    fuzz::CheckRecordRoundTrip<korvath::ZrdAlone>("zrd_alone_record_fuzz", data, size, fuzz::CompareFrom::kSecondSave);
    return 0;
}
