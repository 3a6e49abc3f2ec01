// Fuzz target: the reader of the wall horizontal bar's stored record (CQiang_SPGangJin), every
// version it takes. A record that reads must save, read back and save again to the same bytes
// (its points may be NaN, so the bytes are compared rather than the bars); a record that does
// not read must fail with the stream's error and never allocate what a forged run, vertex or
// level count claims. Older records gain the end symbols and the newer layout on the first
// save, so the bytes are compared from the second save.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CQiang_SPGangJin>("horizontal_bar_record_fuzz", data, size,
                                                          fuzz::CompareFrom::kSecondSave);
    return 0;
}
