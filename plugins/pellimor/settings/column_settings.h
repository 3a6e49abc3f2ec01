// The column settings: the project-wide record (hook, dowel and lap formulas, covers,
// stirrup options, display colours) and the per-floor record (the two densified-zone
// formulas and the stirrup-count adjustment), with the module's current records. Both travel
// with the civil-air-defence covers in "柱\柱设置.xml" (column_settings_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pellimor {

// One stirrup-count adjustment: for stirrups at the spacing Spacing (or the pair
// Spacing/SecondSpacing) the count is reduced by, set to or increased by Count.
struct StirrupCountEntry {
    std::int32_t SecondSpacing = 0; // 0: a single spacing
    std::int32_t Count = 0;
    std::int32_t Mode = 0; // 0 subtract, 1 set, 2 add
    std::int32_t Spacing = 0;

    bool operator==(const StirrupCountEntry&) const = default;
};

using StirrupCountList = std::vector<StirrupCountEntry>;

// Colour words hold red in the lowest byte, then green, then blue.
using Rgb = std::array<std::uint8_t, 3>;

struct ColumnProjectSettings {
    std::wstring columnHook = L"max(6d,150)";           // "柱弯钩"
    std::wstring hiddenColumnHook = L"max(6d,150)";     // "暗柱弯钩"
    std::wstring hiddenNonCornerAnchor = L"Lae";        // "暗柱非角筋"
    std::int32_t foundationBottomCover = 150;           // "基础底保护层"
    std::int32_t foundationStirrupOffset = 100;         // not stored
    std::wstring beamColumnHook = L"15d";               // "梁上柱弯钩"
    std::int32_t beamColumnCover = 50;                  // "梁上柱保护层"
    bool useThreeStubLengths = false;                   // "使用三个桩长"
    std::wstring sectionChangeHook = L"12d";            // "变截面弯钩"
    std::wstring hiddenSectionChangeHook = L"12d";      // "暗柱变截面弯钩"
    std::wstring sectionChangeDowel = L"1.2Lae";        // "变截面插筋"
    std::wstring hiddenSectionChangeDowel = L"1.2Lae";  // "暗柱变截面插筋"
    std::wstring throughLength = L"H/6";                // "连通长度"
    std::wstring columnTopHook = L"12d";                // "柱顶弯钩"
    std::wstring hiddenColumnTopHook = L"12d";          // "暗柱柱顶弯钩"
    std::int32_t columnTopCover = 50;                   // "柱顶保护层"
    std::int32_t dowelHookReach = 1;                    // "插筋弯钩伸至": 0 "板底", 1 "坑底"
    std::wstring lapJointLength = L"1.4*Lae";           // "搭接接头长度 "
    bool barSmallToLarge = true;                        // "钢筋小变大"
    bool joinLowerFloorBars = false;                    // "接下层柱筋"
    std::int32_t reverseThreadHookAbove = 2147483647;   // "反丝弯钩大于": the largest means unused
    std::int32_t frameStirrupCover = 0;                 // "框柱箍筋保护层": 0 the project's
    std::int32_t hiddenStirrupCover = 0;                // "暗柱箍筋保护层": 0 the project's
    bool tieHooksMainBar = false;                       // "拉钩保护层": false "勾箍筋", true "勾主筋"
    bool lapDensify = false;                            // "搭接加密"
    std::int32_t densifySpacing = 100;                  // "加密间距"
    std::wstring innerStirrupModuli = L"10";            // "内箍取整模数"
    std::int32_t innerStirrupWidthAdjust = 0;           // "内箍宽度调整"
    std::int32_t circularStirrupMode = 1;               // "圆形箍筋": 1 none, 2 outside the core, 3 all spiral
    bool circularStirrupWelded = false;                 // "圆形箍筋接头": false "搭接", true "电焊"
    std::wstring weldLength = L"10d";                   // "电焊长度"
    std::int32_t positioningStirrupCount = 2;           // "定位箍数量"
    bool adjustStirrupCount = false;                    // "箍筋数量调整"
    StirrupCountList stirrupCounts;                     // "箍筋数量"
    std::int32_t constructionColumnLapDensify = 0;      // "构造柱搭接加密": 0 "不加密"
    bool separateCoreStirrups = false;                  // "核心箍分开"
    bool coreZoneTies = true;                           // "核心区拉勾"
    std::int32_t tieBoth135 = 0;                        // "拉勾两头135"
    std::uint32_t defaultColour = 0xFFFFFF;             // "默认颜色"
    std::uint32_t computedColour = 0xFFFF00;            // "计算完成颜色"
    std::uint32_t fullCapColour = 0xFFFF00;             // "全部封顶颜色"
    std::uint32_t partialCapColour = 0xFFFF00;          // "局部封顶颜色"
    std::uint32_t transparency = 10;                    // "透明度"
    std::int32_t labelTextHeight = 200;                 // "柱字高编号"
    std::int32_t capHorizontalBars = 0;                 // "柱帽水平筋"
    bool layoutUpright = false;                         // "柱图转正"

    Rgb DefaultColourRgb() const;
    Rgb ComputedColourRgb() const;
    Rgb FullCapColourRgb() const;
    Rgb PartialCapColourRgb() const;

    // The stirrup cover of a hidden or another column: its setting, or the project's cover of
    // walls (hidden) or frame columns when the setting is 0.
    std::int32_t StirrupCover(bool hidden) const;
    // The cover of ties: the stirrup cover, 10 less when ties hook the stirrup; 0 stays 0.
    std::int32_t TieCover(bool hidden) const;
};

struct ColumnFloorSettings {
    std::wstring topDenseZone = L"max(Hc, Hn / 6, 500)";    // "上加密"
    std::wstring bottomDenseZone = L"max(Hc, Hn / 6, 500)"; // "下加密"
    bool adjustStirrupCount = true;                         // "箍筋数量调整"
    StirrupCountList stirrupCounts;                         // "箍筋数量"
};

// The civil-air-defence covers ("人防设置"), mm.
struct RenFangSettings {
    std::int32_t protectedInner = 50;  // "防护内"
    std::int32_t protectedOuter = 50;  // "防护外"
    std::int32_t sillBottom = 100;     // "门槛底"
    std::int32_t sillTop = 50;         // "门槛顶"
    std::int32_t lintelBottom = 50;    // "门梁底"
    std::int32_t lintelTop = 100;      // "门梁顶"
    std::int32_t ends = 50;            // "两端"
};

void InitProjectColumnDefaults(ColumnProjectSettings& settings);
void InitColumnFloorDefaults(ColumnFloorSettings& settings);
void InitRenFangDefaults(RenFangSettings& covers);

// The module's current records of the open project.
ColumnProjectSettings& CurrentColumnSettings();
RenFangSettings& CurrentRenFangSettings();
// How opaque the columns' fills are drawn: 1 - "透明度" / 100 (none beyond 100).
double ProjectColumnOpacity();

// The per-floor records by floor id, in ascending id.
using FloorSettingsTable = std::map<std::uint64_t, ColumnFloorSettings>;
FloorSettingsTable& CurrentFloorSettingsTable();
// The record every floor without its own entry follows; never changed.
const ColumnFloorSettings& DefaultFloorSettings();
// The floor's entry, or the default record; never makes an entry.
const ColumnFloorSettings& GetFloorSettings(std::uint64_t floorId);
// The floor's entry (made when absent) becomes a copy of the record.
void SetFloorSettings(std::uint64_t floorId, const ColumnFloorSettings& settings);

// "<Spacing,SecondSpacing,Mode,Count>" per entry, without separators.
std::wstring FormatStirrupCounts(const StirrupCountList& list);
// Appends an entry for every "<a,b,c,d>" of decimal numbers in the text; other text is
// passed over. The list is not cleared first.
void ParseStirrupCounts(const std::wstring& text, StirrupCountList& list);

} // namespace pellimor
