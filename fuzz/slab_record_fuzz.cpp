// Fuzz target: the reader of the slab's stored record (Gravik), every version it takes. A
// record that reads must save, read back and save again to the same bytes (its points may be
// NaN, so the bytes are compared rather than the slabs); a record that does not read, a newer
// one among them, must fail with the reader's "err", leave the slab as it was, and never
// allocate what a forged count claims.
// fuzz-link: gravik_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/gravik/slab/gravik.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<gravik::Gravik>("slab_record_fuzz", data, size);
    return 0;
}
