// Fuzz target: the reader of a door member's stirrup entity CMenKan_GuJin, every version it
// takes. A record that reads must save, read back and save again to the same bytes; one that
// does not read must fail with "err" and leave the bar as it was.
// fuzz-link: pellimor_core
//
// Input: the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<pellimor::CMenKan_GuJin>("renfang_bar_records_fuzz", data, size);
    return 0;
}
