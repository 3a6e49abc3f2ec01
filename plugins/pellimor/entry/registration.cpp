/*
 * Makes the module known to the host at attach: entity classes, display categories, drawing
 * prefetches, settings pages and ribbon buttons. OnPluginLoad first connects the calculation and
 * the editors to the members, then fetches the host and goes on only if there is one. Two constant
 * tables describe the ribbon, and AddRow turns each row into a button, registering its command
 * beforehand where it has one. The host's edition decides whether the settings pages and the
 * larger table are added.
 */
#include "plugins/pellimor/entry/registration.h"

#include <cstdint>

#include "plugins/pellimor/commands/column_comparison_command.h"
#include "plugins/pellimor/commands/column_continuity_command.h"
#include "plugins/pellimor/commands/column_marker_commands.h"
#include "plugins/pellimor/commands/column_stirrup_recalc_command.h"
#include "plugins/pellimor/commands/column_stub_command.h"
#include "plugins/pellimor/commands/column_tilt_command.h"
#include "plugins/pellimor/commands/dowel_straight_command.h"
#include "plugins/pellimor/commands/in_place_detail_edit_command.h"
#include "plugins/pellimor/commands/measurement_table_commands.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/door_member_drawing.h"
#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/renfang/window/renfang_window_registration.h"
#include "plugins/pellimor/caps/editor/open_cap_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/register_column_calculation.h"
#include "plugins/pellimor/node/window/czao_xing_gou_jian_editor.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/entry/column_top_capping.h"
#include "plugins/pellimor/entry/diameter_change_with_module_texts.h"
#include "plugins/pellimor/entry/member_classes.h"
#include "plugins/pellimor/entry/module_state.h"
#include "plugins/pellimor/layout/form_zjpb.h"
#include "plugins/pellimor/node/node_placement.h"
#include "plugins/pellimor/entry/ribbon_callbacks.h"
#include "plugins/pellimor/forms/settings_pages.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace pellimor {

namespace {

using Callback = void (*)();

// A ribbon row: a named command (registered first; its button only when that succeeds),
// a callback, or neither (a group button).
struct RibbonRow {
    const wchar_t* category;
    const wchar_t* panel;
    const wchar_t* caption;
    const wchar_t* tooltip;
    // Null in rows with a callback, where AddRow passes the callback's text in its place.
    const char* command;
    // Null in callback rows and in the group row; AddRow registers a command only when this is
    // set.
    sys::CommandFunction run;
    // Looked at first by AddRow, so a row that set both this and a command would get its button
    // without the command being registered.
    Callback callback;
    int image;
};

constexpr const wchar_t* kColumns = L"柱墙";
// Names the group button "编辑工具" of the panel "柱" as panel, colon, caption. The rows that use it as
// their panel follow that button's own row, so a change of either text has to be made in both
// places.
constexpr const wchar_t* kTools = L"柱:编辑工具";

// The column and civil-air-defence items of the full edition.
const RibbonRow kFullEditionRows[] = {
    {kColumns, L"柱", L"柱大样库", L"", nullptr, nullptr, ShowColumnDetailLibrary, 197},
    {kColumns, L"柱", L"连接示意", L"", nullptr, nullptr, ShowConnectionSchematics, 208},
    {kColumns, L"柱", L"放置柱", L"", nullptr, nullptr, ShowColumnPlacementPanel, 207},
    {kColumns, L"柱", L"编辑工具", L"", "", nullptr, nullptr, 0},
    {kColumns, kTools, L"原位编辑", L"选择编辑一个柱大样，命令：ZY", "ZY", EditColumnDetailInPlace, nullptr, 201},
    {kColumns, kTools, L"柱封顶", L"批量操作柱封顶", "ZhuFengDing", CapColumnTopsWithModuleOptions, nullptr, 209},
    {kColumns, kTools, L"非角直锚", L"批量计算插筋非角筋直锚", "Zhu_XC_FJZM", AnchorNonCornerDowelsStraight, nullptr, 204},
    {kColumns, kTools, L"变径处理", L"在上层框选，显示变径处理操作界面", "BianJinChuLi", HandleDiameterChangesWithModuleTexts,
     nullptr, 216},
    {kColumns, kTools, L"柱拉通", L"取消接头", "ZhuLaTong", RunColumnBarsThrough, nullptr, 213},
    {kColumns, kTools, L"柱查询", L"上层操作，比较下层钢筋与本层钢筋", "ZhuChaXun", CompareColumnsWithBelow, nullptr,
     222},
    {kColumns, kTools, L"修改桩长", L"", "ModifyZC", ModifyStubLengths, nullptr, 0},
    {kColumns, kTools, L"设置倾斜", L"", "QingXieZhuZi", TiltColumn, nullptr, 0},
    {kColumns, kTools, L"导出桩长表", L"", "DaoChu_ZCB", ExportMeasurementTable, nullptr, 0},
    {kColumns, kTools, L"导入桩长表", L"", nullptr, nullptr, ImportMeasurementTable, 0},
    {kColumns, kTools, L"清除标记", L"", "Clear_BiaoJi", ClearColumnMarkers, nullptr, 0},
    {kColumns, kTools, L"重算箍筋", L"", "ReCalGuJin", RecalculateColumnStirrups, nullptr, 0},
    {kColumns, kTools, L"纵筋排布", L"", "ZongJinPaiBu", OpenBarLayoutWindow, nullptr, 0},
    {kColumns, kTools, L"柱帽", L"", nullptr, nullptr, ShowColumnCapPanel, 0},
    {kColumns, L"人防", L"人防库", L"", nullptr, nullptr, ShowRenFangLibrary, 211},
    {kColumns, L"人防", L"放置人防", L"", nullptr, nullptr, ShowDoorPlacementPanel, 210},
    {kColumns, L"人防", L"导出排布图", L"", "RenFangPaiBu", CmdRenFangPaiBu, nullptr, 0},
};

// The shaped-node items of both editions.
const RibbonRow kNodeRows[] = {
    {L"板", L"节点", L"节点库", L"", nullptr, nullptr, ShowNodeLibrary, 0},
    {L"板", L"节点", L"绘制节点", L"", nullptr, nullptr, ShowNodeDrawingPanel, 0},
    {L"板", L"节点", L"节点转弧", L"", "JieDianZhuanHu", JieDianZhuanHu, nullptr, 0},
};

// Adds the row; false when its command name was refused (the row's button is then left
// out).
bool AddRow(sys::Application& host, const RibbonRow& row) {
    if (row.callback != nullptr) {
        // AddRibbonButton has one text parameter for what a button runs, so the function pointer
        // is turned into text to take the place of a command name.
        const sys::CallbackText text(row.callback);
        host.AddRibbonButton(row.category, row.panel, row.caption, row.tooltip, text.bytes, row.image);
        return true;
    }
    // A group row has no function, so the test stops at its first half and the button is added
    // without a registration. A refused name returns before the button is made, so no button
    // stands for a command this module does not own.
    if (row.run != nullptr && !host.RegisterCommand(row.command, row.run)) return false;
    host.AddRibbonButton(row.category, row.panel, row.caption, row.tooltip, row.command, row.image);
    return true;
}

// Registers the half-open range from begin up to but not including end: 0 and 3 give the first
// three classes of the table.
void RegisterClasses(sys::Application& host, std::size_t begin, std::size_t end) {
    const sys::ClassDescriptor* const* classes = MemberClasses();
    for (std::size_t i = begin; i < end; ++i)
        host.RegisterEntityClass(classes[i]);
}

// Registers the classes group by group, each group's categories right after it; the last range,
// the cap bars, has none. The borders 3, 7 and 10 follow the order of the table and must move with
// it. The host receives the addresses of the toggles, which stay valid because Module() returns a
// static object.
void RegisterClassesAndCategories(sys::Application& host) {
    ModuleState& state = Module();
    RegisterClasses(host, 0, 3);
    host.RegisterComponentCategory(L"柱", "CZhuGouJian", nullptr);
    host.RegisterComponentCategory(L"柱/柱名称", nullptr, &state.ShowColumnName);
    host.RegisterComponentCategory(L"柱/柱筋详图", nullptr, &state.ShowColumnBarDetail);
    RegisterClasses(host, 3, 7);
    host.RegisterComponentCategory(L"人防", "CMenKanGouJian|CMenLiangGouJian", nullptr);
    host.RegisterComponentCategory(L"人防/人防名称", nullptr, &state.ShowRenFangName);
    RegisterClasses(host, 7, 10);
    host.RegisterComponentCategory(L"线条造型", "CZaoXingGouJian", nullptr);
    host.RegisterComponentCategory(L"线条造型/造型名称", nullptr, &state.ShowNodeName);
    RegisterClasses(host, 10, kMemberClassCount);
    host.RegisterDrawPrefetch(&CZhuGouJian::ClassDesc, &CZhuGouJian::PrefetchDrawing);
    host.RegisterDrawPrefetch(&CMenKanGouJian::ClassDesc, &PrefetchDoorMemberDrawing);
    host.RegisterDrawPrefetch(&CMenLiangGouJian::ClassDesc, &PrefetchDoorMemberDrawing);
}

} // namespace

void OnPluginLoad() {
    // The members' calculation and editors sit above the members, which reach them through
    // what is handed over here.
    RegisterColumnCalculation();
    // These hookups come before the host is looked up, so they are made even when there is no
    // host.
    RegisterColumnEditors();
    RegisterNodeEditor();
    RegisterRenFangWindows();
    sys::Application* host = GetHostApplication();
    // Has to come before the edition test: without a host IsFormworkHost answers false, which
    // would read as the full edition.
    if (host == nullptr) return;
    RegisterClassesAndCategories(*host);
    // Leaves out only the pages and the column ribbon; the classes and categories above are
    // registered in both editions.
    if (!IsFormworkHost()) {
        host->AddSettingsPage(&ZhuSettingPage());
        host->AddSettingsPage(&ZhuLCSettingPage());
        // The result of AddRow is dropped here, so a refused command costs its own button and the
        // remaining rows are still added.
        for (const RibbonRow& row : kFullEditionRows)
            AddRow(*host, row);
    }
    for (const RibbonRow& row : kNodeRows) {
        // Unlike the loop above, the first refusal ends the loading. Only the last row has a
        // command, so with this table nothing is skipped, but a row placed after it would be.
        if (!AddRow(*host, row)) return;
    }
}

} // namespace pellimor
