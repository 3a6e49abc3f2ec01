/*
 * Fills the host's filter tree from one constant table. RegisterDisplayFilters walks the table
 * from top to bottom and registers each node either with a list of classes or with the address of
 * one byte in the module's shared toggles. In the formwork edition the nodes not marked for it are
 * skipped. Parents stand before their children in the table, and table order is registration
 * order.
 */
#include "plugins/korvath/entry/display_filters.h"

#include "tolvek/sys/app/application.h"

namespace korvath {

namespace {

using T = DisplayToggles;

// Each node sets exactly one of classes and toggle; several class names in one text are separated
// by a bar.
struct FilterNode {
    const wchar_t* path;
    const char* classes;        // null for a toggle node
    std::uint8_t T::*toggle;    // null for a class node
    bool formwork;              // registered in the formwork edition too
};

// The class lists also name classes of other modules (ZrdMBFouces, the CCT… pile-cap
// members): plain texts, which need no registration here.
constexpr FilterNode kNodes[] = {
    {L"屋面", "ZrdRoof", nullptr, true},
    {L"屋面/标高标注", nullptr, &T::roofElevation, true},
    {L"屋面板面筋", "ZrdRoofPlate|ZrdRoofBan", nullptr, false},
    {L"屋面板面筋/排布图", nullptr, &T::roofTopLayout, false},
    {L"屋面板面筋/预布线", nullptr, &T::roofTopGuides, false},
    {L"屋面板面筋/钢筋线", nullptr, &T::roofTopBarLines, false},
    {L"屋面板底筋", "ZrdRoofDiJin", nullptr, true},
    {L"屋面板底筋/排布图", nullptr, &T::roofBottomLayout, false},
    {L"屋面板盖筋", "ZrdCover", nullptr, false},
    {L"屋面板盖筋/轮廓线", nullptr, &T::coverOutline, false},
    {L"梁", "ZrdFoucs|ZrdMBFouces", nullptr, true},
    {L"梁/集中标注", nullptr, &T::beamNotation, true},
    {L"梁/原位标注", nullptr, &T::beamInSitu, true},
    {L"梁/吊筋吊箍", nullptr, &T::beamHangers, false},
    {L"梁/跨标号", nullptr, &T::beamSpanNumbers, false},
    {L"水平腋", "ZrdSPJY", nullptr, false},
    {L"水平腋/显示名称", nullptr, &T::haunchName, false},
    {L"承台基础", "ZrdPile|ZrdPileBeam|ZrdPileCage|CCTSZ_GouJian|CCTLBX_GouJian|CCTYX_GouJian", nullptr, true},
    {L"承台基础/显示名称", nullptr, &T::pileCapName, true},
    {L"承台基础/底筋", nullptr, &T::pileCapBottomBars, true},
    {L"承台基础/面筋", nullptr, &T::pileCapTopBars, true},
    {L"自由画", "ZrdAlone", nullptr, true},
    {L"独立基础", "ZrdFoot", nullptr, true},
    {L"独立基础/排布图", nullptr, &T::footingLayout, false},
    {L"独立基础/显示名称", nullptr, &T::footingName, true},
    {L"条形基础", "ZrdShapeBasic", nullptr, true},
    {L"条形基础/显示名称", nullptr, &T::stripFootingName, true},
};

// A node added or removed must be matched here, or the build stops.
static_assert(sizeof kNodes / sizeof kNodes[0] == 27);

} // namespace

void RegisterDisplayFilters(sys::Application& app, bool formworkEdition)
{
    DisplayToggles& toggles = ModuleDisplayToggles();
    for (const FilterNode& node : kNodes) {
        if (formworkEdition && !node.formwork) continue;
        // The member pointer selects one byte of the shared object: 梁/跨标号 passes the address of
        // beamSpanNumbers, while 梁 passes its class list and a null address.
        app.RegisterComponentCategory(node.path, node.classes,
                                      node.toggle != nullptr ? &(toggles.*node.toggle) : nullptr);
    }
}

} // namespace korvath
