// Fuzz target: the readers of the stair's bar records (CATLT_GangJin, CATLT_FB_GangJin,
// CTiLiang_ZJ, CTiBan_ZJ, CTiLiang_GuJin, CTa_FB_GangJin and CTc_FB_GangJin), their older
// versions among them. A record that
// reads must save, read back and save again to the same bytes; a record that does not read
// must fail with the reader's "err", leave the bar as it was, and never allocate what a forged
// count claims.
// fuzz-link: mirvale_members
//
// Input: one byte that picks the class (its value modulo 7, in the order above), then the
// record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/stair/ctiliang_gu_jin.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    const char* name = "stair_bar_record_fuzz";
    const std::uint8_t* record = data + 1;
    const std::size_t n = size - 1;
    switch (data[0] % 7) {
    case 0: fuzz::CheckRecordRoundTrip<mirvale::CATLT_GangJin>(name, record, n); break;
    case 1: fuzz::CheckRecordRoundTrip<mirvale::CATLT_FB_GangJin>(name, record, n); break;
    case 2: fuzz::CheckRecordRoundTrip<mirvale::CTiLiang_ZJ>(name, record, n); break;
    case 3: fuzz::CheckRecordRoundTrip<mirvale::CTiBan_ZJ>(name, record, n); break;
    case 4: fuzz::CheckRecordRoundTrip<mirvale::CTiLiang_GuJin>(name, record, n); break;
    case 5: fuzz::CheckRecordRoundTrip<mirvale::CTa_FB_GangJin>(name, record, n); break;
    default: fuzz::CheckRecordRoundTrip<mirvale::CTc_FB_GangJin>(name, record, n); break;
    }
    return 0;
}
