#include "plugins/gravik/entry/registration.h"

#include "plugins/gravik/bars/zban_steel2.h"
#include "plugins/gravik/bars/zgujin_steel.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/chairs/zma_deng.h"
#include "plugins/gravik/chairs/zma_deng_steel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/entry/pending_commands.h"
#include "plugins/gravik/forms/ban_form.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/forms/settings_pages.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace gravik {

namespace {

constexpr const wchar_t* kCategory = L"板";
constexpr const wchar_t* kPanel = L"楼层板";
constexpr const wchar_t* kEditPanel = L"楼层板:钢筋编辑";

} // namespace

void RegisterSlabCommands(sys::Application& host) {
    host.AddSettingsPage(&ModuleBanSetting());
    host.AddSettingsPage(&ModuleBanLCSetting());
    const sys::ClassDescriptor* classes[] = {
        &Gravik::ClassDesc,   &ZBanSteel2::ClassDesc, &ZDJSteel::ClassDesc,    &ZMJSteel::ClassDesc,
        &ZGJSteel::ClassDesc, &ZFBJSteel::ClassDesc,  &ZJQJSteel::ClassDesc,   &ZGuJinSteel::ClassDesc,
        &ZMaDeng::ClassDesc,  &ZMaDengSteel::ClassDesc,
    };
    for (const sys::ClassDescriptor* descriptor : classes) host.RegisterEntityClass(descriptor);
    host.RegisterComponentCategory(L"板", "Gravik|ZDJSteel|ZMJSteel|ZGJSteel|ZFBJSteel|ZJQJSteel|ZMaDeng", nullptr);
    host.RegisterComponentCategory(L"板/板模型", "Gravik", nullptr);
    host.RegisterComponentCategory(L"板/底筋", "ZDJSteel", nullptr);
    host.RegisterComponentCategory(L"板/面筋", "ZMJSteel", nullptr);
    host.RegisterComponentCategory(L"板/盖筋", "ZGJSteel", nullptr);
    host.RegisterComponentCategory(L"板/分布筋", "ZFBJSteel", nullptr);
    host.RegisterComponentCategory(L"板/加强筋", "ZJQJSteel", nullptr);
    host.RegisterComponentCategory(L"板/马凳", "ZMaDeng", nullptr);
    const sys::CallbackText layout(ShowSlabLayoutDialog);
    host.AddRibbonButton(kCategory, kPanel, L"绘制板", L"绘制板\n显示绘制板和计算马凳操作界面", layout.bytes, 114);
    if (IsFormworkEdition()) return;
    const sys::CallbackText rebar(ShowSlabRebarDialog);
    host.AddRibbonButton(kCategory, kPanel, L"板钢筋", L"板钢筋\n显示板钢筋计算界面", rebar.bytes, 119);
    host.AddRibbonButton(kCategory, kPanel, L"钢筋编辑", L"", "", 0);
    host.AddRibbonSeparator(kCategory, kPanel);
    host.RegisterCommand("FenQuJiSuan", CmdFenQuJiSuan);
    host.AddRibbonButton(kCategory, kEditPanel, L"分区计算", L"分区计算\n接头按原材不分位置", "FenQuJiSuan", 124);
    host.RegisterCommand("SuoChiZhuanHuan", CmdSuoChiZhuanHuan);
    host.AddRibbonButton(kCategory, kEditPanel, L"缩尺转换", L"选中钢筋会显示4个夹点,拖动夹点变换", "SuoChiZhuanHuan",
                         135);
}

} // namespace gravik
