// Fuzz target: the readers of the pile-cap records (the three-pile CT_SZ_Data, CT_FB_Data and
// CT_WYSZ_Data, the hexagonal CT_LBX_Data, the irregular CT_YX_Data, the bar set
// CCT_GangJin, the three caps CCTSZ_GouJian, CCTLBX_GouJian and CCTYX_GouJian, the ramp
// slab CPaoDao_GouJian, its bar set CPDB_GangJin and its ties and chairs CPDB_LaGou and
// CPDB_MaDeng), every version they take. The first input byte chooses the record, the rest
// is the record. A record that does not read must fail with the stream's error and leave the
// record as it was; a record that reads must save and read back; from that first save on,
// saving again gives the same bytes (a barLayout byte other than 0 reads as 1, and an older
// version is saved as the current one, so the input itself is not compared).
// fuzz-link: haldric_members
//
// Input: one byte (the record modulo 13), then the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_lbx_data.h"
#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 20)) return 0;
    const char* target = "pile_cap_record_fuzz";
    switch (data[0] % 13) {
    case 0:
        fuzz::CheckRecordRoundTrip<haldric::CT_SZ_Data>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 1:
        fuzz::CheckRecordRoundTrip<haldric::CT_FB_Data>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 2:
        fuzz::CheckRecordRoundTrip<haldric::CT_WYSZ_Data>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 3:
        fuzz::CheckRecordRoundTrip<haldric::CT_LBX_Data>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 4:
        fuzz::CheckRecordRoundTrip<haldric::CT_YX_Data>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 5:
        fuzz::CheckRecordRoundTrip<haldric::CCT_GangJin>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 6:
        fuzz::CheckRecordRoundTrip<haldric::CCTSZ_GouJian>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 7:
        fuzz::CheckRecordRoundTrip<haldric::CCTLBX_GouJian>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 9:
        fuzz::CheckRecordRoundTrip<haldric::CPaoDao_GouJian>(target, data + 1, size - 1,
                                                             fuzz::CompareFrom::kSecondSave);
        break;
    case 10:
        fuzz::CheckRecordRoundTrip<haldric::CPDB_GangJin>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 11:
        fuzz::CheckRecordRoundTrip<haldric::CPDB_LaGou>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    case 12:
        fuzz::CheckRecordRoundTrip<haldric::CPDB_MaDeng>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    default:
        fuzz::CheckRecordRoundTrip<haldric::CCTYX_GouJian>(target, data + 1, size - 1, fuzz::CompareFrom::kSecondSave);
        break;
    }
    return 0;
}
