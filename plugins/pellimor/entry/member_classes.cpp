/*
 * Holds one fixed table of pointers to the classes' static descriptors and hands it out as a bare
 * pointer. Registration walks it in the index ranges 0 to 2, 3 to 6, 7 to 9 and 10 to 14, so
 * moving an entry across such a border registers it with another group.
 */
#include "plugins/pellimor/entry/member_classes.h"

#include <array>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"

namespace pellimor {

namespace {

// In the order the host registers them.
const std::array<const sys::ClassDescriptor*, kMemberClassCount> kDescriptors = {
    &CZhuGouJian::ClassDesc,     &CZhuJin_GangJin::ClassDesc, &CGuJin_GangJin::ClassDesc,
    &CMenKanGouJian::ClassDesc,  &CMenLiangGouJian::ClassDesc, &CMenKan_SpGJ::ClassDesc,
    &CMenKan_GuJin::ClassDesc,   &CZaoXingGouJian::ClassDesc, &CZaoXing_SpJin::ClassDesc,
    &CZaoXing_GuJin::ClassDesc,  &CZM_SpJin::ClassDesc,       &CZM_TBGuJin::ClassDesc,
    &CZM_QJGuJin::ClassDesc,     &CZM_XieJin::ClassDesc,      &CZM_LongGuJin::ClassDesc,
};

} // namespace

// The pointer carries no length or end marker; callers stop at kMemberClassCount. Raising that
// constant without adding an entry still compiles and leaves a null pointer at the end.
const sys::ClassDescriptor* const* MemberClasses() {
    return kDescriptors.data();
}

} // namespace pellimor
