// Fuzz target: the readers of a column cap's row bars' stored records (the drop panel's
// U-bars CZM_SpJin and the cage stirrups CZM_LongGuJin), every version they take. The first
// input byte chooses the reader (even: U-bars, odd: cage stirrups), the rest is the record. A
// record that reads must save, read back and save again to the same bytes; one that does not
// read must fail with "err" and leave the bar as it was.
// fuzz-link: pellimor_core
//
// Input: a selector byte, then the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    if (data[0] % 2 == 0)
        fuzz::CheckRecordRoundTrip<pellimor::CZM_SpJin>("cap_bar_records_fuzz", data + 1, size - 1);
    else
        fuzz::CheckRecordRoundTrip<pellimor::CZM_LongGuJin>("cap_bar_records_fuzz", data + 1, size - 1);
    return 0;
}
