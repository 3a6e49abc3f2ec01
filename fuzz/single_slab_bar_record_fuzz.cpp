// Fuzz target: the reader of the single slab bar of older model files (ZBanSteel2), every
// version it takes and the byte 10 of a bar of no length. A record that reads must save, read
// back and save again to the same bytes (from the second save: an old record gains the current
// layout); one that does not read, a newer one among them, must fail with the reader's "err"
// and leave the bar as it was.
// fuzz-link: gravik_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/gravik/bars/zban_steel2.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<gravik::ZBanSteel2>("single_slab_bar_record_fuzz", data, size,
                                                   fuzz::CompareFrom::kSecondSave);
    return 0;
}
