// Fuzz target: the reader of the chair bar record of older model files (ZMaDengSteel), both
// versions it takes. A record that reads must save, read back and save again to the same
// bytes; a record that does not read, a newer one among them, must fail with the reader's
// "err" and leave the bar as it was.
// fuzz-link: gravik_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/gravik/chairs/zma_deng_steel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<gravik::ZMaDengSteel>("chair_bar_record_fuzz", data, size);
    return 0;
}
