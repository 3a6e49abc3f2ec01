// BeamSettings: the beam module's project-wide rules (anchorage, hooks, laps, covers,
// spacing), with the evaluation of their rule texts for one bar, and the module's one
// instance. The record is read from and written to the beam settings file 梁设置.xml.
//
// Rule texts ("lae", "15d", "max(la,0.5hc+5d)") are evaluated with the 8-bit expression
// evaluator after binding the bar's variables; la and lae come from the host's anchorage
// factors (BeamRuleHost). A text that does not evaluate gives 0.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/joint_type.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"
#include "plugins/korvath/rules/yc_table.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

class BeamSettings {
public:
    // Capacities of the text fields in characters, as the settings file and pages hold them.
    static constexpr std::size_t kRuleCapacity = 19;
    static constexpr std::size_t kShortCapacity = 9;
    static constexpr std::size_t kLongCapacity = 29;
    static constexpr std::size_t kCoverCapacity = 10;
    static constexpr std::size_t kNotationCapacity = 255;
    static constexpr std::size_t kTieBarCapacity = 39;
    static constexpr std::size_t kVariableSectionCapacity = 59;

    // Bit fields of the flag bytes.
    static constexpr std::uint8_t kAnnounceTools = 0x01;
    static constexpr std::uint8_t kAnnounceOperations = 0x02;
    static constexpr std::uint8_t kTopJointZoned = 0x04;
    static constexpr std::uint8_t kBottomJointZoned = 0x08;
    static constexpr std::uint8_t kReverseThreadAll = 0x10;
    static constexpr std::uint8_t kLLG5D = 0x20;
    static constexpr std::uint8_t kFoundationBeam5D = 0x40;
    static constexpr std::uint8_t kReverseThreadZoned = 0x80;
    static constexpr std::uint8_t kHaunchThrough = 0x01;
    static constexpr std::uint8_t kHaunchIntoSupport = 0x02;
    static constexpr std::uint8_t kPadCalculate = 0x01;
    static constexpr std::uint8_t kPadRoundUp = 0x02;

    // Continuity groups of the 通断 byte.
    enum : int { kContinuityNonLBottom = 0, kContinuityLBottom = 1, kContinuitySide = 2 };
    // Bar parts of the rules.
    enum : int { kTopBars = 1, kBottomBars = 2, kSideBars = 3 };

    BeamSettings();

    // Tables.
    Ring_Table stirrupTable;
    Twist_Table sideBarTable;
    Twist_Table llSideBarTable;
    // The beam rebar editor's window size (宽, 高).
    int width = 1800;
    int height = 1000;
    // Not stored; their readers are outside the rules.
    int reservedA = INT_MAX;
    int reservedB = INT_MAX;
    std::uint8_t barAngle = 15;
    std::uint8_t continuityFlags = 8;
    std::uint8_t optionFlags = 12;
    std::uint8_t label = 0;
    std::uint8_t haunchFlags = 3;
    std::wstring haunchDenseZone = L"0";
    std::uint8_t foldedBreakAngle = 150;
    std::wstring foldedAnchorage = L"lae";
    std::wstring foldedMinimumHook = L"20d";
    std::uint8_t breakToFarSide = 0;
    std::uint8_t straightAnchorageExtra = 0;
    std::wstring topBarConnectionZone = L"L/6";
    std::wstring topBarConnectionOffset = L"L/6";
    std::wstring sampleNotation = L"WKL20 200*450\r\n3C25;3C22\r\nC8@100/200(2)\r\nN4C8\r\n";
    std::vector<std::wstring> beamLineLayers;
    std::vector<std::wstring> leaderLineLayers;
    std::vector<std::wstring> hangerMarkLayers;
    std::uint8_t seismicGrade = 0;
    std::uint8_t concreteGrade = 0;
    std::uint8_t rowIndent = 50;
    std::wstring lapLength = L"1.4*lae";
    std::wstring erectionBarLap = L"150";
    std::wstring throughBarLap = L"1.4*lae";
    std::uint16_t projectingLength1 = 1000;
    std::uint16_t projectingLength2 = 2000;
    std::wstring constructionLap = L"15d";
    std::wstring torsionLap = L"1.4*lae";
    std::uint16_t slabThickness = 0;
    std::uint16_t webHeight = 450;
    std::uint16_t sideBarSpacing = 200;
    RebarSpec sideBarSpec{3, 12};
    std::uint8_t sideBarS1 = 0;
    std::uint8_t sideBarS2 = 0;
    std::wstring torsionAnchorage = L"lae";
    std::wstring constructionAnchorage = L"15d";
    std::wstring sideBarHook = L"15d";
    std::wstring l135Hook = L"5d";
    std::wstring tieBar;
    std::uint8_t innerStirrupMode = 0;
    std::uint8_t innerStirrupWidening = 0;
    std::vector<std::uint8_t> innerStirrupRounding{10};
    std::uint8_t beamSupportNoDense = 0;
    std::uint8_t topFloorLLStirrupSpacing = 100;
    JunctionHangerSettings hangerBars;
    int colorDefault = 65535;
    int colorComputed = 54528;
    int colorReferenced = 32768;
    int colorError = 5713097;
    int colorExported = 15893742;
    std::uint8_t transparency = 50;
    std::uint8_t autoReference = 0;
    std::uint16_t padTopStart = 300;
    std::uint16_t padTopSpacing = 1500;
    std::uint16_t padBottomStart = 300;
    std::uint16_t padBottomSpacing = 1500;
    std::wstring padLength = L"w-50";
    std::uint8_t padFlags = 0;
    std::wstring padSpec = L"C25";
    std::uint8_t tieOptions = 0;
    std::uint8_t llStirrupCover = 30;
    std::uint16_t stirrupCoverTopBottom = 25;
    std::uint16_t stirrupCoverSides = 25;
    std::uint16_t beamEndCover = 300;
    std::uint16_t pileCapEndCover = 50;
    std::uint16_t pileCapSideCover = 40;
    std::wstring coverSmall = L"30";
    std::wstring coverLarge = L"50";
    std::wstring hangerStraightPart = L"20d";
    std::wstring hangerHeight = L"H-80";
    std::wstring jlAnchorage = L"La";
    std::wstring jlHook = L"15d";
    std::wstring jlCantileverHook = L"12d";
    std::wstring jlExtensionTop = L"Ln/3";
    std::wstring jlExtensionBottom = L"Ln/3";
    std::wstring lStepTopHook = L"La";
    std::wstring klMiddleTopHook = L"15d";
    std::wstring klMiddleBottomHook = L"15d";
    std::wstring klEndTopHook = L"15d";
    std::wstring klEndBottomHook = L"15d";
    std::wstring wklEndTopHook = L"1.7*laE";
    std::wstring wklMiddleTopHook = L"laE";
    std::wstring wklMiddleBottomHook = L"15d";
    std::wstring kzlTopHook = L"laE";
    std::wstring kzlBottomHook = L"15d";
    std::wstring cantileverTopHook = L"12d";
    std::uint16_t cantileverCover = 25;
    std::wstring cantileverTopAnchorage = L"max(la,0.5hc+5d)";
    std::wstring cantileverBottomAnchorage = L"15d";
    std::wstring cantileverBottomAnchorage2 = L"lae";
    std::wstring lBottomAnchorage = L"12d";
    std::wstring cantileverLength = L"200";
    std::wstring firstRowExtension = L"Ln/3";
    std::wstring secondRowExtension = L"Ln/4";
    std::wstring lExtension = L"Ln/3";
    std::uint8_t lEnd = 1;
    YC_Table rawMaterialTable;
    std::uint8_t steelColumnDistance = 10;
    std::uint8_t steelColumn = 0;
    std::wstring steelColumnHook = L"15d";
    std::wstring variableSectionAnchorage = L"lae";
    std::uint16_t version = 4;

    bool operator==(const BeamSettings&) const = default;

    // ---- Layer sets (beam recognition) ----
    // True when the name was added; an equal name (exact, case-sensitive) is not added again.
    bool AddBeamLineLayer(const std::wstring& name);
    bool AddLeaderLineLayer(const std::wstring& name);
    bool AddHangerMarkLayer(const std::wstring& name);
    // 1 beam-line, 2 leader, 3 hanger-bar layer (tried in that order), 0 none.
    int LayerKindOf(const std::wstring& name) const;

    // ---- Flags ----
    bool AnnounceTools() const { return (optionFlags & kAnnounceTools) != 0; }
    void SetAnnounceTools(bool on) { SetBit(optionFlags, kAnnounceTools, on); }
    bool AnnounceOperations() const { return (optionFlags & kAnnounceOperations) != 0; }
    void SetAnnounceOperations(bool on) { SetBit(optionFlags, kAnnounceOperations, on); }
    bool TopBarJointZoned() const { return (optionFlags & kTopJointZoned) != 0; }
    void SetTopBarJointZoned(bool on) { SetBit(optionFlags, kTopJointZoned, on); }
    bool BottomBarJointZoned() const { return (optionFlags & kBottomJointZoned) != 0; }
    void SetBottomBarJointZoned(bool on) { SetBit(optionFlags, kBottomJointZoned, on); }
    // 0 none, 1 all bar ends, 2 only zoned joints.
    int ReverseThreadEnds() const;
    void SetReverseThreadEnds(int mode);
    bool LLG5D() const { return (optionFlags & kLLG5D) != 0; }
    void SetLLG5D(int value) { SetBit(optionFlags, kLLG5D, value == 1); }
    bool FoundationBeamHook5D() const { return (optionFlags & kFoundationBeam5D) != 0; }
    void SetFoundationBeamHook5D(int value) { SetBit(optionFlags, kFoundationBeam5D, value == 1); }
    // 0 automatic, 1 through, 2 broken; setters clamp to 2.
    int Continuity(int group) const;
    void SetContinuity(int group, int mode);
    bool PadCalculate() const { return (padFlags & kPadCalculate) != 0; }
    void SetPadCalculate(bool on) { SetBit(padFlags, kPadCalculate, on); }
    bool PadRoundUp() const { return (padFlags & kPadRoundUp) != 0; }
    void SetPadRoundUp(bool on) { SetBit(padFlags, kPadRoundUp, on); }
    // Inner stirrup legs tie the stirrups (true) or the main bars.
    bool LegStirrupOption() const { return (tieOptions & 0x01) != 0; }
    void SetLegStirrupOption(bool on) { SetBit(tieOptions, 0x01, on); }
    bool TieOption1() const { return (tieOptions & 0x02) != 0; }
    void SetTieOption1(bool on) { SetBit(tieOptions, 0x02, on); }
    bool HaunchMiddleThrough() const { return (haunchFlags & kHaunchThrough) != 0; }
    void SetHaunchMiddleThrough(bool on) { SetBit(haunchFlags, kHaunchThrough, on); }
    bool HaunchBottomIntoHaunch() const { return (haunchFlags & kHaunchIntoSupport) == 0; }
    void SetHaunchBottomIntoHaunch(bool on) { SetBit(haunchFlags, kHaunchIntoSupport, !on); }
    // 0..7; 0 no steel column.
    int SteelColumnType() const { return steelColumn & 0x07; }
    void SetSteelColumnType(int type);
    // Bar part 1 top, 2 bottom, 3 side (bits 4, 5, 6): set when its bars are connected to
    // a steel column (连接), clear when they break there (断开, the default).
    bool SteelColumnConnection(int part) const;
    void ToggleSteelColumnConnection(int part);

    // ---- Floor records ----
    // The record of the floor the document shows, made on first use.
    static FloorBeamSettings& CurrentFloorBeamSettings();
    // That record when it exists, else null; inside a calculation batch the batch's copy.
    static const FloorBeamSettings* FindCurrentFloorBeamSettings();
    // The notation of the coupling beam `name` from the current floor's LL table; false when
    // the floor has no record yet, its table is disabled or holds no such beam.
    static bool FindLLNotation(std::wstring_view name, notation::BeamNotation* out);

    // ---- Table lookups ----
    void LookupSideBars(int width, int height, SideBarSpec* out, int slabThickness, BeamKind kind) const;
    void LookupStirrups(BeamKind kind, int width, int height, StirrupSpec* out) const;

    // ---- Rule evaluators (see beam_rule_evaluators.cpp) ----
    // `c` is the member's concrete grade; results are whole millimetres, 0 for a text that
    // does not evaluate.
    void AnchorageLength(int position, int c, BeamKind k, RebarSpec spec, int supportSide, bool straight,
                         int supportKind, int hc, bool second, int l, int* out) const;
    void AnchorageLa(RebarSpec spec, int c, int* out) const;
    int AnchorageFactorLength(int c, RebarSpec spec, bool useLa) const;
    void SideBarHookLength(RebarSpec spec, int* out) const;
    void BottomHookLength(BeamKind k, RebarSpec spec, int lae, int supportSide, int supportKind, int hc, int bf,
                          int* out) const;
    void TopHookLength(BeamKind k, int c, RebarSpec spec, int lae, int supportSide, int supportKind, int flag,
                       int h, int step, int hc, int bf, int* out) const;
    void SteelColumnHookLength(int c, BeamKind k, RebarSpec spec, int* out) const;
    void ErectionBarLap(int c, RebarSpec spec, int* out) const;
    void ThroughBarLap(int c, RebarSpec spec, BeamKind k, int* out) const;
    void EvaluateJLExtension(int c, int l, int otherLength, RebarSpec spec, int h, bool top, int* out) const;
    void EvaluateRowExtension(int c, int row, int l, int otherLength, RebarSpec spec, int h, int* out) const;
    void JLCantileverHook(int h, RebarSpec spec, bool jl, int* out) const;
    int CantileverLength(int d) const;
    int HaunchDenseZone(int h) const;
    int VariableSectionAnchorage(int c, int part, RebarSpec spec, bool useLa) const;
    // The joint length of a bar part (1 top, 2 bottom, 3 side). A joint type of 0 is looked
    // up in the raw-material table, with the stock lengths when asked for.
    int EvaluateBeamBarRule(int part, int c, bool torsion, bool useLa, RebarSpec spec, JointType* joint,
                            std::vector<int>* stockLengths) const;
    int EvaluateBeamBarRule(int part, int c, bool torsion, bool useLa, RebarSpec spec) const;
    void L135HookLength(int c, RebarSpec spec, int* out) const;
    void FoldedBeamLength(int c, bool useLa, RebarSpec spec, bool anchorage, int* out) const;
    void HangerBarHeight(int h, int* out) const;
    void HangerBarStraightPart(int d, int* out) const;
    int TopBarConnectionZone(int l) const;
    int TopBarConnectionOffset(int l) const;
    void PadLength(int w, int* out) const;
    // The dense stirrup zone by a floor rule: at seismic grade 1 at least 2h; the default rule
    // at least 500.
    void EvaluateWithSeismicMinimum(const std::wstring& text, int d, int h, int l, int* out) const;

    // ---- Other rules (see beam_settings_rules.cpp) ----
    // The end cover of a bar of type 1 top, 2 side, 3 bottom in row `row` at a support of
    // width `a`.
    void CoverForBar(int a, int type, int row, int* out) const;
    void StirrupCovers(bool isLL, int* side, int* topBottom) const;
    int RoundInnerStirrup(int value) const;
    // Which of `count` ties are set; `n` the high nibble of the label byte.
    void TiePattern(int count, int limit, std::vector<std::uint8_t>* flags, int* n) const;
    bool HasTiePattern() const { return label > 15 && (label & 0x08) != 0; }
    // Bit 0 of the label byte: stirrups are added over the laps of the longitudinal bars.
    bool AddedStirrupsAtLaps() const { return (label & 0x01) != 0; }
    // Bit 2: the bottom bars of secondary beams on supporting beams hook by the 135° formula
    // (L135弯钩).
    bool BottomHookByFormula() const { return (label & 0x04) != 0; }
    void SelectBeamMouthHangerBars(const FloorBeamSettings& floor, int sectionHeight, int value,
                                   JunctionHangerSettings* out) const;
    void PickTieBarEntry(int value, RebarSpec* out) const;

private:
    static void SetBit(std::uint8_t& byte, std::uint8_t bit, bool on)
    {
        byte = static_cast<std::uint8_t>(on ? (byte | bit) : (byte & ~bit));
    }
};

// The numbers of a byte list in decimal joined by ",".
std::wstring FormatByteList(const std::vector<std::uint8_t>& list);
// Empties the list, then appends every run of digits whose value is 1..99 once; a list of
// two or more is sorted ascending.
void ParseByteList(std::vector<std::uint8_t>* list, const std::wstring& text);

// The module's record: made with the defaults when the module loads, read from the project's
// settings file when a project opens. Used on the UI thread.
BeamSettings& ModuleBeamSettings();

} // namespace korvath
