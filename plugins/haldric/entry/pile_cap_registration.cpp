/*
 * Hands the module's entity classes, the ramps' component category, its commands and its ribbon
 * buttons to the host in one pass. Everything goes through the pointer that Host() returns, and no
 * state is kept here. The classes and the category are registered unconditionally, while three of
 * the four buttons hang on the host's answer to RegisterCommand.
 */
#include "plugins/haldric/entry/pile_cap_registration.h"

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/dialog/form_fz_ct.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/haldric/placement/irregular_cap_command.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "plugins/haldric/ramp/ramp_commands.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace haldric {

namespace {

constexpr const wchar_t* kCategory = L"基础";
constexpr const wchar_t* kMembersPanel = L"基础构件";
constexpr const wchar_t* kRampPanel = L"坡道";

} // namespace

void RegisterPileCapModule() {
    sys::Application* host = Host();
    if (host == nullptr) return;
    host->RegisterEntityClass(&CCTSZ_GouJian::ClassDesc);
    host->RegisterEntityClass(&CCTLBX_GouJian::ClassDesc);
    host->RegisterEntityClass(&CCTYX_GouJian::ClassDesc);
    host->RegisterEntityClass(&CCT_GangJin::ClassDesc);
    host->RegisterEntityClass(&CPaoDao_GouJian::ClassDesc);
    host->RegisterEntityClass(&CPDB_GangJin::ClassDesc);
    // Registered too, so that a saved project keeps a ramp's ties and chairs: the model file
    // stores only registered classes, and a locked ramp is not computed again.
    host->RegisterEntityClass(&CPDB_LaGou::ClassDesc);
    host->RegisterEntityClass(&CPDB_MaDeng::ClassDesc);
    host->RegisterComponentCategory(L"坡道", "CPaoDao_GouJian", nullptr);
    // This button has no command name: the function itself travels as text in the command
    // argument, so a taken name can't keep the button out.
    const sys::CallbackText placeThreePileCap(OnPlaceThreePileCap);
    host->AddRibbonButton(kCategory, kMembersPanel, L"三桩承台", L"", placeThreePileCap.bytes, 110);
    // The button comes only after its name is accepted; otherwise a click would run whatever
    // command already holds that name. Each name is tried on its own, so one refusal doesn't stop
    // the next.
    if (host->RegisterCommand("YiXingChengTai", OnYiXingChengTai))
        host->AddRibbonButton(kCategory, kMembersPanel, L"异形承台", L"", "YiXingChengTai", 111);
    if (host->RegisterCommand("FangZhiPDB", OnFangZhiPDB))
        host->AddRibbonButton(kCategory, kRampPanel, L"坡道板", L"", "FangZhiPDB", 0);
    if (host->RegisterCommand("FangZhiGJWPDB", OnFangZhiGJWPDB))
        host->AddRibbonButton(kCategory, kRampPanel, L"绘制坡度线", L"", "FangZhiGJWPDB", 0);
}

} // namespace haldric
