// Fuzz target: the readers of a column cap's five bar classes' stored records (the U-bars
// CZM_SpJin, the cage stirrups CZM_LongGuJin, the panel stirrups CZM_TBGuJin, the slope hoops
// CZM_QJGuJin and the radial bars CZM_XieJin), every version they take. The first input byte
// chooses the reader (its value modulo 5, in that order), the rest is the record. A record
// that reads must save, read back and save again to the same bytes; one that does not read
// must fail with "err" and leave the bar as it was.
// fuzz-link: pellimor_members
//
// Input: a selector byte, then the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    const char* const name = "cap_bar_records_fuzz";
    switch (data[0] % 5) {
    case 0: fuzz::CheckRecordRoundTrip<pellimor::CZM_SpJin>(name, data + 1, size - 1); break;
    case 1: fuzz::CheckRecordRoundTrip<pellimor::CZM_LongGuJin>(name, data + 1, size - 1); break;
    case 2: fuzz::CheckRecordRoundTrip<pellimor::CZM_TBGuJin>(name, data + 1, size - 1); break;
    case 3: fuzz::CheckRecordRoundTrip<pellimor::CZM_QJGuJin>(name, data + 1, size - 1); break;
    default: fuzz::CheckRecordRoundTrip<pellimor::CZM_XieJin>(name, data + 1, size - 1); break;
    }
    return 0;
}
