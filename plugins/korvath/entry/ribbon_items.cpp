/*
 * Drives the module's ribbon from one constant table: RegisterRibbonItems walks the rows in order,
 * drops those the edition does not carry and gives the host a button for each of the rest. What a
 * button triggers depends on which fields of its row are set: a named command, a callback that
 * shows a panel, or nothing for a group button. The panel callbacks are those of module_panels.h.
 */
#include "plugins/korvath/entry/ribbon_items.h"

#include "plugins/korvath/commands/draw/barc_command.h"
#include "plugins/korvath/commands/draw/bdraw_command.h"
#include "plugins/korvath/commands/draw/roof_draw_command.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/editor/layout_batch_export.h"
#include "plugins/korvath/entry/module_panels.h"
#include "plugins/korvath/beamcalc/refresh_roof_elevations.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/callback_text.h"

namespace korvath {

namespace {

using Callback = void (*)();

// One row of the table. A row with a command needs run as well, since both go to RegisterCommand;
// show is then ignored because the command is tested first. A row with neither command nor show
// becomes a group button.
struct RibbonItem {
    const wchar_t* category;
    const wchar_t* panel;
    const wchar_t* caption;
    const wchar_t* tooltip;
    const char* command;        // a command name, or null
    sys::CommandFunction run;   // the command's function, with a name
    Callback show;              // the panel callback, without a name; neither: a group button
    int image;
    bool formwork;              // registered in the formwork edition too
};


// Row order is the order in which the host receives the buttons. The row 编辑工具 in panel 操作 has
// neither command nor callback, and the tools under it name it after a colon in their panel text,
// 操作:编辑工具, so renaming the group means changing those rows too. The rows divide into 15 commands,
// 11 panel callbacks and this one group.
constexpr RibbonItem kItems[] = {
    {L"梁", L"操作", L"绘制梁", L"显示[绘制梁、识别梁]操作界面", nullptr, nullptr, ShowDrawBeamFormPanel, 136, false},
    {L"梁", L"操作", L"拾取绘制", L"1：连续左键拾取跨点，右键结束一跨的绘制\n2：起点终点拾取支座边或支座内", "BDraw",
     BDraw, nullptr, 172, false},
    {L"梁", L"操作", L"绘制弧梁", L"指定梁跨起点和终点，再指定弧跨上一点", "BARC", BARC, nullptr, 201, false},
    {L"梁", L"操作", L"水平腋", L"显示绘制水平加腋操作界面", nullptr, nullptr, ShowSPYFormPanel, 225, false},
    {L"梁", L"操作", L"排布图", L"批量导出梁排图", "BCAD", BCAD, nullptr, 205, false},
    {L"梁", L"操作", L"梁编号", L"显示梁编号操作界面", nullptr, nullptr, ShowBeamSNOFormPanel, 200, false},
    {L"梁", L"操作", L"编辑工具", L"梁编辑操作工具", nullptr, nullptr, nullptr, 0, false},
    {L"梁", L"操作:编辑工具", L"匹配", L"将梁标注复制到没有标注的梁上", "BRegex", BRegex, nullptr, 168, false},
    {L"梁", L"操作:编辑工具", L"引用", L"两条梁引用钢筋或断开引用钢筋", "BCite", BCite, nullptr, 226, false},
    {L"梁", L"操作:编辑工具", L"边对齐", L"先选择需要对齐的线，再选择需要对齐的梁边线", "BDUI", BDUI, nullptr, 162,
     false},
    {L"梁", L"操作:编辑工具", L"连接", L"将梁的两跨连接为一跨；或将两条梁连接为一条", "BCONN", BCONN, nullptr, 159,
     false},
    {L"梁", L"操作:编辑工具", L"打断", L"将梁的一跨打断为两跨；或将一条梁打断为两条", "BBRK", BBRK, nullptr, 158,
     false},
    {L"梁", L"操作:编辑工具", L"原位", L"修改指定梁原位标注", "BBZHU", BBZHU, nullptr, 163, false},
    {L"梁", L"操作:编辑工具", L"吊筋", L"选择梁跨一点放置吊筋吊箍\n【空格键】切换插入点\n【F1】切换模式", "BDJIN",
     BDJIN, nullptr, 161, false},
    {L"梁", L"操作:编辑工具", L"吊箍", L"选择梁跨一点放置吊箍\n【空格键】切换插入点\n【F1】切换模式", "BDGU", BDGU,
     nullptr, 160, false},
    {L"梁", L"操作:编辑工具", L"转换", L"弧跨↔直跨互转", "BZH", BZH, nullptr, 202, false},
    {L"梁", L"操作:编辑工具", L"清空", L"清空指定梁的钢筋数据", "BCLR", BCLR, nullptr, 167, false},
    {L"梁", L"梁表", L"LL表", L"显示LL表操作界面", nullptr, nullptr, ShowLLTablePanel, 137, false},
    {L"梁", L"梁表", L"腰筋表", L"显示腰筋表操作界面", nullptr, nullptr, ShowSideBarTablePanel, 138, false},
    {L"梁", L"梁表", L"箍筋表", L"显示箍筋表操作界面", nullptr, nullptr, ShowStirrupTablePanel, 138, false},
    {L"基础", L"零星钢筋", L"自由画", L"显示自由画钢筋操作界面", nullptr, nullptr, ShowAloneFormPanel, 169, false},
    {L"基础", L"基础构件", L"独立基础", L"显示绘制独立基础操作界面", nullptr, nullptr, ShowFootFormPanel, 139, true},
    {L"基础", L"基础构件", L"承台基础", L"显示绘制桩基础操作界面", nullptr, nullptr, ShowPileFormPanel, 170, true},
    {L"基础", L"基础构件", L"条形基础", L"显示绘制条形基础操作界面", nullptr, nullptr, ShowShapeBasicFormPanel, 157,
     true},
    {L"板", L"屋面板", L"屋面板", L"显示绘制板筋操作界面", nullptr, nullptr, ShowRoofBanFormPanel, 138, true},
    {L"板", L"屋面板", L"绘制屋面", L"绘制屋面", "ROOF", RoofDrawCommand, nullptr, 173, true},
    {L"板", L"屋面板", L"刷新标高", L"刷新屋面底板和屋面折梁的标高", "REROOF", RefreshRoofElevations, nullptr, 0, true},
};

// Stops the build when a row is added or removed without the count being updated; the counts given
// in the header then need the same change.
static_assert(sizeof kItems / sizeof kItems[0] == 27);

} // namespace

void RegisterRibbonItems(sys::Application& app, bool formworkEdition)
{
    for (const RibbonItem& item : kItems) {
        // Skipping comes before RegisterCommand, so a row left out of the formwork edition loses
        // its command as well as its button: BDraw is not registered here, while ROOF is. Of the
        // 27 rows, 6 remain.
        if (formworkEdition && !item.formwork) continue;
        if (item.command != nullptr) {
            app.RegisterCommand(item.command, item.run);
            app.AddRibbonButton(item.category, item.panel, item.caption, item.tooltip, item.command, item.image);
        } else if (item.show != nullptr) {
            // These rows have no command name, so the callback's address, written as text, goes in
            // the argument where the branch above passes the name.
            const sys::CallbackText text(item.show);
            app.AddRibbonButton(item.category, item.panel, item.caption, item.tooltip, text.bytes, item.image);
        } else {
            app.AddRibbonButton(item.category, item.panel, item.caption, item.tooltip, nullptr, item.image);
        }
    }
}

} // namespace korvath
