/*
 * Tells the host what the wall module offers: entity classes, drawing prefetch, settings pages,
 * display categories, commands and ribbon buttons. RegisterWallModule does the part common to both
 * editions, then either adds the formwork edition's few entries and returns, or hands over to
 * RegisterFullEdition, which walks the button table. The host receives addresses of the module's
 * toggles and pages, so those objects must stay in place while it uses them.
 */
#include "plugins/durvane/entry/wall_registration.h"

#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/barcommands/wall_layout_export.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/commands/wall_column_joins.h"
#include "plugins/durvane/commands/wall_geometry_commands.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/settings_pages.h"
#include "plugins/durvane/recognition/kx_qiang.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"
#include "plugins/durvane/waterstop/fz_water_stop.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace durvane {

namespace {

// One ribbon button. The command member decides how the row is registered, and run is used only
// when that member holds a name.
struct RibbonRow {
    const wchar_t* panel;
    const wchar_t* caption;
    const wchar_t* tooltip;
    const char* command; // null: the placement callback; "": a group button
    sys::CommandFunction run;
    int image;
};

// Both editions put their wall buttons under this ribbon category. As a component category it
// serves the formwork edition alone; the full edition's begin with 墙.
constexpr const wchar_t* kCategory = L"柱墙";

// Buttons appear in this order. The panel 墙:钢筋编辑 is the group button's panel and caption joined by
// a colon, so renaming the group means changing the rows below it too.
const RibbonRow kRows[] = {
    {L"墙", L"放置墙", L"显示墙表及墙剖面图操作界面", nullptr, nullptr, 120},
    {L"墙", L"墙识别", L"批量放置简单墙", "KX_Qiang", CmdKxQiang, 130},
    {L"墙", L"钢筋编辑", L"", "", nullptr, 0},
    {L"墙:钢筋编辑", L"内外调整", L"选择墙调转内外", "QiangNeiWaiDD", CmdQiangNeiWaiDD, 119},
    {L"墙:钢筋编辑", L"墙封顶", L"批量操作墙封顶", "QiangFengDing", CmdQiangFengDing, 127},
    {L"墙:钢筋编辑", L"墙拉通", L"批量取消本层墙构件接头", "QiangLaTong", CmdQiangLaTong, 128},
    {L"墙:钢筋编辑", L"墙转弧", L"选择墙段按指定弧度转弧段", "QiangZhuanHu", CmdQiangZhuanHu, 133},
    {L"墙:钢筋编辑", L"墙转角", L"连接两个相邻的转角墙", "Qiang_ZJiao", CmdQiangZJiao, 134},
    {L"墙:钢筋编辑", L"立筋重连", L"", "Qiang_ChongLian", CmdQiangChongLian, 0},
    {L"墙:钢筋编辑", L"水平筋重算", L"", "Qiang_SpJin_ReCal", CmdQiangSpJinReCal, 0},
    {L"墙:钢筋编辑", L"修改桩长", L"", "Qiang_ModifyZC", CmdQiangModifyZC, 0},
    {L"墙:钢筋编辑", L"导出排布图", L"", "Qiang_LiJinPaiBu", CmdQiangLiJinPaiBu, 0},
};

void AddPlacementButton(sys::Application& host, const wchar_t* panel, const wchar_t* caption, const wchar_t* tooltip,
                        int image) {
    // A named local, so the bytes stay valid throughout the call that receives them.
    const sys::CallbackText text(ShowPlaceWallForm);
    host.AddRibbonButton(kCategory, panel, caption, tooltip, text.bytes, image);
}

void RegisterFullEdition(sys::Application& host) {
    // A reference to the module's static object: the host is given the addresses of its bytes, and
    // a local copy would leave it with dangling pointers.
    DisplayToggles& toggles = ModuleDisplayToggles();
    host.RegisterComponentCategory(L"墙", "CQiangGouJian|CGGQiangGj|ErCiCGGQiangGj", nullptr);
    host.RegisterComponentCategory(L"墙/上接钢筋排布", nullptr, &toggles.ShowUpperSpliceLayout);
    host.RegisterComponentCategory(L"墙/下插钢筋排布", nullptr, &toggles.ShowDowelLayout);
    host.RegisterComponentCategory(L"墙/墙名称", nullptr, &toggles.ShowWallNames);
    host.RegisterComponentCategory(L"墙/标高标注", nullptr, &toggles.ShowElevationLabels);
    host.RegisterComponentCategory(L"墙/洞口标注", nullptr, &toggles.ShowOpeningLabels);
    host.RegisterComponentCategory(L"止水钢板", "CWaStop_GouJian", nullptr);
    for (const RibbonRow& row : kRows) {
        // The null test must come first, since the next branch reads the first character of the
        // command.
        if (row.command == nullptr) {
            AddPlacementButton(host, row.panel, row.caption, row.tooltip, row.image);
        } else if (row.command[0] == 0) {
            host.AddRibbonButton(kCategory, row.panel, row.caption, row.tooltip, "", row.image);
        } else if (host.RegisterCommand(row.command, row.run)) {
            // Reached only when the host accepted the command name. A refused name gets no button,
            // which would otherwise start someone else's command, and the loop goes on with the
            // next row.
            host.AddRibbonButton(kCategory, row.panel, row.caption, row.tooltip, row.command, row.image);
        }
    }
    // Registered here and not with the shared classes, so the formwork edition does not know this
    // class.
    host.RegisterEntityClass(&CWaStop_GouJian::ClassDesc);
    if (host.RegisterCommand("FZWaterStop", CmdFZWaterStop))
        host.AddRibbonButton(L"基础", L"零星钢筋", L"止水钢板", L"", "FZWaterStop", 121);
}

} // namespace

void RegisterWallModule(sys::Application& host) {
    const sys::ClassDescriptor* classes[] = {
        &CQiangGouJian::ClassDesc,   &CQiang_SPGangJin::ClassDesc, &CQiang_LiJin::ClassDesc,
        &CQiang_LaGou::ClassDesc,    &CQiang_ZQJin::ClassDesc,     &CQiang_YDJin::ClassDesc,
        &CQiang_YDLGuJin::ClassDesc, &CDongK_GangJin::ClassDesc,   &CGGQiangGj::ClassDesc,
        &ErCiCGGQiangGj::ClassDesc,
    };
    // Classes come before the prefetch and the categories, which refer to them by descriptor or by
    // name.
    for (const sys::ClassDescriptor* descriptor : classes) host.RegisterEntityClass(descriptor);
    host.RegisterDrawPrefetch(&CQiangGouJian::ClassDesc, &CQiangGouJian::PrefetchDrawing);
    host.AddSettingsPage(&ModuleSettingPage());
    host.AddSettingsPage(&ModuleFloorSettingPage());
    const bool formwork = IsFormworkEdition();
    // The pages were handed over by address, so the forms built now are the ones the host will
    // show. Both are built in either edition, with the flag adapting them.
    ModuleSettingPage().BuildForm(formwork);
    ModuleFloorSettingPage().BuildForm(formwork);
    // Returning from this branch keeps the formwork edition free of commands. Its category lists
    // two classes and leaves out CQiangGouJian, although that class is registered above.
    if (formwork) {
        host.RegisterComponentCategory(kCategory, "CGGQiangGj|ErCiCGGQiangGj", nullptr);
        host.RegisterComponentCategory(L"柱墙/柱墙名称", nullptr, &ModuleDisplayToggles().ShowWallNames);
        AddPlacementButton(host, L"柱墙", L"放置柱墙", L"", 120);
        return;
    }
    RegisterFullEdition(host);
}

} // namespace durvane
