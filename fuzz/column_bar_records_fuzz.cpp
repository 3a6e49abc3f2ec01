// Fuzz target: the readers of the column's two bar entities' stored records (the
// longitudinal bars CZhuJin_GangJin and the stirrup sets CGuJin_GangJin), every version they
// take. The first input byte chooses the reader (even: bars, odd: stirrup sets), the rest is
// the record. A record that reads must save, read back and save again to the same bytes; one
// that does not read must fail with "err" and leave the entity as it was.
// fuzz-link: pellimor_members
//
// Input: a selector byte, then the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    if (data[0] % 2 == 0)
        fuzz::CheckRecordRoundTrip<pellimor::CZhuJin_GangJin>("column_bar_records_fuzz", data + 1, size - 1);
    else
        fuzz::CheckRecordRoundTrip<pellimor::CGuJin_GangJin>("column_bar_records_fuzz", data + 1, size - 1);
    return 0;
}
