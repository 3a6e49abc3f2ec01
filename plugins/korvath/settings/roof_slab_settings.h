// RoofSlabSettings: the project-wide rules of the roof-slab members (start distances, hooks,
// laps and anchorages as rule texts, some lengths, the display colours, how cover bars are
// labelled) and the default bar sets for new members. The module holds one; the file is
// 屋面板设置.xml of the project's folder 楼层 (roof_slab_settings_file.h).
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace sys {
class XmlNode;
} // namespace sys

namespace korvath {

struct RoofSlabProjectSettings {
    std::uint16_t ignoreColumnFootLength = 500;
    std::uint16_t deleteLength = 300;
    std::wstring lapLength = L"400";
    std::wstring coverMidSlabHook = L"70";
    std::wstring coverSupportHook = L"15d";
    // Bits 0-1 the label mode at slab edges, bits 2-3 in the middle.
    std::uint8_t coverLabelModes = 0;
    std::uint16_t coverSupportDeduction = 50;
    std::int32_t coverColor = 464;
    std::wstring coverStartDistance = L"S/2";
    std::uint16_t topEndIndent = 25;
    std::wstring topStartDistance = L"S/2";
    std::wstring topInnerCornerHook = L"10*d";
    std::wstring topEndHook = L"15*d";
    std::int32_t topColor = 12875011;
    std::wstring bottomStartDistance = L"S/2";
    std::wstring bottomAnchorage = L"Max(w/2,5*d)";
    std::wstring bottomInnerCornerHook = L"0.8*La";
    std::int32_t bottomColor = 12875011;

    // Bar kinds of StartDistance.
    static constexpr int kTopBars = 1;
    static constexpr int kCoverBars = 2;

    int LabelMode(bool middle) const;
    // "到支座边" 0, "到支座中" 1, any other text 2, which the middle mode refuses.
    void SetLabelMode(const std::wstring& text, bool middle);
    // The text of the mode; empty for 3.
    std::wstring LabelModeText(bool middle) const;

    // The start distance of the bar kind at the spacing; 25 when the rule gives less than 1.
    int StartDistance(int spacing, int barKind) const;
    // hookKind 0 top end, 1 top inner corner, 2 bottom inner corner, 3 cover at mid slab,
    // 4 cover at the support; 0 for any other.
    int HookLength(RebarSpec bar, int hookKind) const;
    int BottomAnchorage(RebarSpec bar, int width) const;

    void WriteXml(sys::XmlNode& element) const;
    void ReadXml(const sys::XmlNode& element);
};

struct RoofSlabSettings {
    RoofSlabBarSet topBars;
    RoofSlabBarSet bottomBars;
    RoofCoverBarSet coverBars;
    RoofSlabProjectSettings project;
};

// d, lae and la of a bar on the current floor (slab concrete, the floor's seismic grade).
void BindAnchorageVariables(sys::ExpressionVariables& variables, RebarSpec bar);
// The project's concrete cover of slabs.
std::uint8_t RoofSlabCover();

RoofSlabSettings& ModuleRoofSlabSettings();

} // namespace korvath
