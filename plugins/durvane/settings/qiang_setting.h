// QiangSetting: the project-wide wall settings (hook, lap, dowel and stub formulas, covers,
// text heights, display options and colours), one current record per open project; and the
// per-floor overrides WallFloorRecord kept by floor id. The formula operations are evaluated
// by the module's rules (wall_formulas.h).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <string>

namespace durvane {

// Index of QiangSetting::DisplayOptions; the XML keys are the option names.
enum WallDisplayOption : int {
    kShowUpperSplice = 0, // 上接钢筋排布
    kShowDowels = 1,      // 下插钢筋排布
    kShowNames = 2,       // 墙名称
    kShowElevations = 3,  // 标高标注
    kShowOpenings = 4,    // 洞口标注
    kShowVerticalHooks = 5, // 立筋弯钩
    kDisplayOptionCount = 6,
};

// Values of a display option.
enum WallDisplayMode : std::int32_t {
    kDisplayAlways = 0,       // 显示
    kDisplayWhenSelected = 1, // 仅选中时显示
    kDisplayNever = 2,        // 不显示
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A Windows colour word (red in the low byte) as its three bytes.
Rgb RgbOfColourWord(std::uint32_t word);
// The entity colour word of a settings colour: its three bytes with 0xC2 on top.
std::uint32_t EntityColourWord(std::uint32_t colourWord);

struct QiangSetting {
    std::wstring HorizontalOuterHook = L"0.8*Lae";
    std::wstring HorizontalInnerHook = L"15d";
    std::wstring HiddenColumnHook = L"10d";
    std::wstring EndColumnHook = L"15d";
    std::wstring WingWallHook = L"15d";
    std::wstring HorizontalLap = L"1.2*Lae";
    std::int32_t JointSpacing = 500;
    bool CornerMode = true; // true 方式1, false 方式2
    std::int32_t ProjectingLength1 = 1000;
    std::int32_t ProjectingLength2 = 2000;
    std::int32_t PositioningBarCount = 2;
    std::int32_t ReverseThreadHookAbove = INT_MAX; // INT_MAX: never
    std::int32_t ReconnectDistance = 30;
    std::wstring SectionChangeDowel = L"1.2*Lae";
    std::wstring VerticalStartHook = L"max(6d,150)";
    std::wstring VerticalEndHook = L"12d";
    std::wstring VerticalLap = L"1.2*Lae";
    std::int32_t FoundationBottomCover = 150;
    std::int32_t FoundationTopOffset = 100; // not stored
    std::int32_t SupportBeamCover = 50;     // not stored
    // 墙外侧保护层 and 墙内侧保护层 as set: 0 takes the project's wall cover (OuterCover(),
    // InnerCover()).
    std::int32_t OuterCoverSetting = 0;
    std::int32_t InnerCoverSetting = 0;
    std::int32_t EndCover = 50;
    std::int32_t DowelMode = 0;
    std::int32_t DowelHookToPitBottom = 1;
    bool PitStraightAnchor = false;
    std::wstring LowStubLength = L"1.2Lae";
    std::wstring HighStubLength = L"2*1.2Lae+500";
    std::int32_t TopCover = 50;
    std::wstring StartDistance = L"S";
    std::int32_t NameTextHeight = 200;
    std::int32_t LengthTextHeight = 200;
    std::array<std::int32_t, kDisplayOptionCount> DisplayOptions{0, 0, 0, 0, 0, 2};
    std::uint32_t DefaultColour = 0xFFFFFF;
    std::uint32_t CalculatedColour = 0xA64F30;
    std::uint32_t Transparency = 10;
    std::uint32_t SecondaryWallColour = 0x377E47;

    Rgb DefaultColourRgb() const { return RgbOfColourWord(DefaultColour); }
    Rgb CalculatedColourRgb() const { return RgbOfColourWord(CalculatedColour); }
    Rgb SecondaryWallColourRgb() const { return RgbOfColourWord(SecondaryWallColour); }
    // 1 - Transparency / 100: the alpha of filled wall faces.
    double OpacityFactor() const { return 1.0 - Transparency / 100.0; }
    // Whether a display option shows its item: always (0), or only when the draw call's flag
    // (its colour mode is 1) is set (1); any other value hides it.
    bool ShowItem(int option, bool flag) const {
        if (option < 0 || option >= kDisplayOptionCount) return false;
        const std::int32_t value = DisplayOptions[static_cast<std::size_t>(option)];
        return value == kDisplayWhenSelected ? flag : value == kDisplayAlways;
    }

    // The covers in effect: the setting when not 0, else the project's wall cover (document
    // query 9, index 4).
    std::int32_t OuterCover() const;
    std::int32_t InnerCover() const;

    // The formulas of the record evaluated with the bar diameter d (truncated; 0 when they do
    // not evaluate).
    std::int32_t HorizontalInnerHookLength(int d) const;
    std::int32_t HiddenColumnHookLength(int d) const;
    std::int32_t EndColumnHookLength(int d) const;
    std::int32_t WingWallHookLength(int d) const;
    // SectionChangeDowel with Lae (as EvalLengthFormula chooses it), + 0.5 truncated.
    std::int32_t SectionChangeDowelLength(int steel, int d, std::uint64_t floorId, int seismic, int concrete) const;
    // StartDistance with the spacing S, truncated.
    std::int32_t StartDistanceLength(int spacing) const;

    bool operator==(const QiangSetting&) const = default;
};

// A record with every default.
QiangSetting MakeDefaultWallSettings();

// WallFloorRecord: what a floor overrides of the project's wall settings.
struct WallFloorRecord {
    std::wstring LowStubText;  // 低桩字符; empty: the project's 低桩长
    std::wstring HighStubText; // 高桩字符; empty: the project's 高桩长
    std::int32_t TieHook = 0;  // 拉勾弯钩: 0 "10d", 1 "5d"

    // The floor's stub formula, or the project's when the floor's text is empty.
    std::wstring LowStubFormula() const;
    std::wstring HighStubFormula() const;
    // The stub formulas evaluated with Lae (the floor's, for the bar), + 0.5 truncated and
    // then to the nearest multiple of 5.
    std::int32_t LowStubLength(std::uint64_t floorId, int steel, int d, int concrete) const;
    std::int32_t HighStubLength(std::uint64_t floorId, int steel, int d, int concrete) const;

    bool operator==(const WallFloorRecord&) const = default;
};

using WallFloorRecords = std::map<std::uint64_t, WallFloorRecord>;

// The module's current records for the open project.
QiangSetting& ModuleWallSettings();
WallFloorRecords& ModuleWallFloorRecords();

// The floor's record, or the module's default record (empty, empty, 0) when it has none.
const WallFloorRecord& FindWallFloorRecord(std::uint64_t floorId);
// Stores a copy under the floor id.
void SetWallFloorRecord(std::uint64_t floorId, const WallFloorRecord& record);

} // namespace durvane
