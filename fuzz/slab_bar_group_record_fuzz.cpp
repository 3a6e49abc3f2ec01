// Fuzz target: the reader of the slab rebar group record (ZSteel and its five stored classes),
// every version it takes, with the bar runs and stirrup sets inside. A record that reads must
// save, read back and save again to the same bytes (from the second save: the corners are kept
// as float offsets and the layout is derived again); a record that does not read, a newer one
// among them, must fail with the reader's "err" and leave the group as it was.
// fuzz-link: gravik_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/gravik/bars/zsteel_classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<gravik::ZMJSteel>("slab_bar_group_record_fuzz", data, size,
                                                 fuzz::CompareFrom::kSecondSave);
    return 0;
}
