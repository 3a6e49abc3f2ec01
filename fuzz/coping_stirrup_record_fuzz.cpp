// Fuzz target: the reader of the wall coping-beam stirrup's stored record (CQiang_YDLGuJin),
// versions 0 to 2. A record that reads must save, read back and save again to the same bytes;
// a record that does not read must fail with the stream's error and never allocate what a
// forged row, stirrup or point count claims. Older records are saved as version 2, so the
// bytes are compared from the second save.
// fuzz-link: durvane_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<durvane::CQiang_YDLGuJin>("coping_stirrup_record_fuzz", data, size,
                                                         fuzz::CompareFrom::kSecondSave);
    return 0;
}
