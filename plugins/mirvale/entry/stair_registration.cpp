/*
 * Passes the host a fixed list of class descriptors, one display category and a table of commands,
 * without asking which edition is running. The classes go in before the category that refers to
 * two of them by name. Each table row then becomes a command and, if the host takes it, a ribbon
 * button tied to it by the same command name.
 */
#include "plugins/mirvale/entry/stair_registration.h"

#include "plugins/mirvale/commands/stair_commands.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/stair/ctiliang_gu_jin.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"
#include "plugins/mirvale/stair/cta_fb_gang_jin.h"
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "tolvek/sys/app/application.h"

namespace mirvale {

namespace {

struct CommandRow {
    const char* command;
    sys::CommandFunction run;
    const wchar_t* caption;
    const wchar_t* tooltip;
};

constexpr const wchar_t* kCategory = L"楼梯";
constexpr const wchar_t* kPanel = L"楼梯";

// Row order is the order of registration, and so the order in which the buttons are added.
const CommandRow kCommands[] = {
    {"ShuangPao", OnShuangPao, L"双跑楼梯", L"对角两点绘制；拾取起点后【空格键】可切换方向"},
    {"JianDao", OnJianDao, L"剪刀楼梯", L"对角两点绘制剪刀楼梯"},
    {"Y_DuiChen", OnY_DuiChen, L"跑道反向", L"调转跑道方向"},
    {"X_DuiChen", OnX_DuiChen, L"平台交换", L"交换两边平台"},
};

} // namespace

void RegisterStairModule(sys::Application& host) {
    // The two rebar owners come first and the seven bars after them; the entry tests rely on these
    // positions.
    const sys::ClassDescriptor* classes[] = {
        &CMirvale_SP::ClassDesc,    &CMirvale_JD::ClassDesc,   &CATLT_GangJin::ClassDesc,
        &CATLT_FB_GangJin::ClassDesc, &CTiLiang_ZJ::ClassDesc, &CTiBan_ZJ::ClassDesc,
        &CTiLiang_GuJin::ClassDesc, &CTa_FB_GangJin::ClassDesc, &CTc_FB_GangJin::ClassDesc,
    };
    for (const sys::ClassDescriptor* descriptor : classes) host.RegisterEntityClass(descriptor);
    // Only the two owners are listed, joined by a bar; the null is the toggle, so none is
    // supplied.
    host.RegisterComponentCategory(L"楼梯", "CMirvale_SP|CMirvale_JD", nullptr);
    // A name the host refuses (already taken) only loses its button.
    for (const CommandRow& row : kCommands)
        if (host.RegisterCommand(row.command, row.run))
            host.AddRibbonButton(kCategory, kPanel, row.caption, row.tooltip, row.command, 0);
}

} // namespace mirvale
