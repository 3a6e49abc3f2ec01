// Fuzz target: the reader of the wall strengthening bar's stored record (CQiang_ZQJin), every
// version it takes (the paired points of version 2, the angles of version 3 and later). A
// record that reads must save, read back and save again to the same bytes; a record that does
// not read must fail with the stream's error and leave the bar as it was. Older records take
// the newer layout on the first save, so the bytes are compared from the second save.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CQiang_ZQJin>("wall_strengthening_bar_record_fuzz", data, size,
                                                      fuzz::CompareFrom::kSecondSave);
    return 0;
}
