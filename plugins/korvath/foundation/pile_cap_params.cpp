/*
 * Builds, edits, compares and stores the parameters of a pile cap of rectangular, stepped or
 * sloped kind, on top of the block data and comparisons inherited from FootingBlock. The kind
 * lives in bits of the flags, which decide which bars and tiers the XML form holds. Bar texts pass
 * through the shared pair functions, and hooks stay expression texts until HookLength evaluates
 * them for a given bar. Binary records depend on Write and Read keeping the same order, with the
 * version choosing the form of the bars.
 */
#include "plugins/korvath/foundation/pile_cap_params.h"

#include <algorithm>

#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/bar_pair_text.h"
#include "plugins/korvath/foundation/foundation_anchorage.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

namespace {

constexpr int kPileCapParamsMinSectionSize = 300;

// The parse result is dropped, so this suits the fixed literals it is called with here, not user
// input.
AltBarSpec Bars(const wchar_t* text) {
    AltBarSpec bars;
    AltBarSpec::Parse(text, &bars);
    return bars;
}

void WriteBars(sys::WriteStream& stream, const AltBarSpec& bars) {
    bars.Write(stream);
}

void ReadBars(sys::ReadStream& stream, int version, AltBarSpec* bars) {
    if (version >= PileCapParams::kVersionAltBars) {
        bars->Read(stream);
        return;
    }
    // The older form is grade, diameter and spacing; its diameter byte is taken whole, so that
    // a half-millimetre bar (A6.5) of an old file keeps its size when the file is saved again.
    RebarSpecN old;
    old.Read(stream);
    // The old form has one diameter and one spacing; clearing first keeps a second diameter from
    // an earlier value out of the result.
    bars->Clear();
    bars->grade = old.spec.grade;
    bars->diameter1 = old.spec.diameter;
    bars->spacing = old.number;
}

} // namespace

// These are assignments in the body because a constructor cannot list inherited members among its
// initialisers.
PileCapParams::PileCapParams() {
    unplacedRule_ = UnplacedRule::kNoOffsetAndNoSizeAcross;
    flags = kRaftBottomBarsBroken;
    name = L"CT-1";
    tiers[0] = {0.0, 0.0, 1400.0, 1400.0, 300.0};
    bottomBarsX = Bars(L"C8@200");
    bottomBarsY = bottomBarsX;
}

// Starts from the constructor's defaults, so the bottom bars and the first tier are the same for
// each kind.
PileCapParams PileCapParams::ForKind(int kind) {
    PileCapParams p;
    // Replaces the flags outright; the mask keeps bits of `kind` outside the kind field from
    // setting other flags.
    p.flags = static_cast<std::uint8_t>((kind & kKindBits) | kRaftBottomBarsBroken);
    p.name = kind == kStepped ? L"CTj-1" : (kind == kSloped ? L"CTp-1" : L"CT-1");
    p.topBarsX = Bars(L"C8@150");
    p.topBarsY = p.topBarsX;
    p.tiers[1] = {0.0, 0.0, 0.0, 0.0, 300.0};
    return p;
}

std::wstring PileCapParams::TopBarsText(int which) const {
    return FormatBarPair(topBarsX, topBarsY, which);
}

std::wstring PileCapParams::BottomBarsText(int which) const {
    return FormatBarPair(bottomBarsX, bottomBarsY, which);
}

void PileCapParams::SetTopBarsText(std::wstring_view text, int which) {
    ParseBarPair(&topBarsX, &topBarsY, text, which, true);
}

void PileCapParams::SetBottomBarsText(std::wstring_view text, int which) {
    ParseBarPair(&bottomBarsX, &bottomBarsY, text, which, true);
}

std::wstring PileCapParams::HookText(int which) const {
    const std::wstring& hook = which == 1 ? topHook : bottomHook;
    return hook.empty() ? L"无" : hook;
}

// The blanks go first, so a text of blanks alone also becomes "10d", and "10 d" is stored as
// "10d". Other white space, such as tabs, stays in the expression.
void PileCapParams::SetHookText(std::wstring_view text, int which) {
    std::wstring hook;
    for (wchar_t c : text)
        if (c != L' ') hook.push_back(c);
    if (hook.empty()) hook = L"10d";
    if (hook.size() > kHookCapacity) hook.resize(kHookCapacity);
    (which == 1 ? topHook : bottomHook) = hook;
}

// `position` is numbered differently from the `which` of HookText: 1 means the top hook there but
// the bottom hook here. With the hook "10d", an 8 mm bar gives 80.
int PileCapParams::HookLength(int position, RebarSpec spec) const {
    const std::wstring& hook = position >= 3 ? topHook : bottomHook;
    if (hook.empty()) return 0;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", spec.DiameterMm());
    int value = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, hook.c_str(), sys::ExpressionBuiltinFunction),
                      &value);
    return value;
}

// Name, flags, hooks and topOffset stay, so the cap keeps its kind.
void PileCapParams::ClearGeometry() {
    topBarsX.Clear();
    topBarsY.Clear();
    bottomBarsX.Clear();
    bottomBarsY.Clear();
    rotation = 0.0;
    tiers[0] = FootingTier{};
    tiers[1] = FootingTier{};
}

// Hooks are compared as texts: "10d" and "80" differ even for an 8 mm bar.
bool PileCapParams::SameBars(const PileCapParams& other) const {
    return topHook == other.topHook && bottomHook == other.bottomHook && topBarsX == other.topBarsX &&
           topBarsY == other.topBarsY && bottomBarsX == other.bottomBarsX && bottomBarsY == other.bottomBarsY;
}

// Differs from Equals just in the inherited block comparison it uses; the bars and hooks count in
// both.
bool PileCapParams::SameShape(const PileCapParams& other) const {
    return this == &other || (SameBlockShape(other) && SameBars(other));
}

bool PileCapParams::Equals(const PileCapParams& other) const {
    return this == &other || (SameBlock(other) && SameBars(other));
}

// Bars go out in the two-diameter form and no version is written here, so whoever stores the
// record must later hand Read a version of at least kVersionAltBars.
void PileCapParams::Write(sys::WriteStream& stream) const {
    stream.WriteByte(flags);
    stream.WriteWString(name.c_str());
    stream.WriteWString(topHook.c_str());
    stream.WriteWString(bottomHook.c_str());
    stream.WriteInt32(topOffset);
    stream.WriteDouble(rotation);
    WriteBars(stream, topBarsX);
    WriteBars(stream, topBarsY);
    WriteBars(stream, bottomBarsX);
    WriteBars(stream, bottomBarsY);
    WriteTiers(stream);
}

void PileCapParams::Read(sys::ReadStream& stream, int version) {
    flags = stream.ReadByte();
    stream.ReadWString(name);
    stream.ReadWString(topHook);
    stream.ReadWString(bottomHook);
    topOffset = stream.ReadInt32();
    rotation = stream.ReadDouble();
    // The version affects these four reads alone; the fields before them have one layout for old
    // and new records.
    ReadBars(stream, version, &topBarsX);
    ReadBars(stream, version, &topBarsY);
    ReadBars(stream, version, &bottomBarsX);
    ReadBars(stream, version, &bottomBarsY);
    ReadTiers(stream);
}

void PileCapParams::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSectionText(section, L"面筋弯钩", topHook);
    WriteSectionText(section, L"底筋弯钩", bottomHook);
    // A stepped cap's section has no top bars, and ReadXml skips them under the same condition.
    if (SectionKind() != kStepped) {
        WriteAltBars(section, L"X向面筋", topBarsX);
        WriteAltBars(section, L"Y向面筋", topBarsY);
    }
    WriteAltBars(section, L"X向底筋", bottomBarsX);
    WriteAltBars(section, L"Y向底筋", bottomBarsY);
    // The answer is inverted: "否" stands for broken bars. ReadXml does not read this entry back.
    WriteSectionText(section, L"筏板底筋", RaftBottomBarsBroken() ? L"否" : L"是");
    WriteTierSizes(section);
}

void PileCapParams::ReadXml(const sys::XmlNode& section, int kind) {
    name = SectionText(section, L"编号");
    topHook = SectionText(section, L"面筋弯钩");
    bottomHook = SectionText(section, L"底筋弯钩");
    if (kind != kStepped) {
        ReadAltBars(section, L"X向面筋", &topBarsX);
        ReadAltBars(section, L"Y向面筋", &topBarsY);
    }
    ReadAltBars(section, L"X向底筋", &bottomBarsX);
    ReadAltBars(section, L"Y向底筋", &bottomBarsY);
    // Kind bits are added and none removed, so the object must not already carry those of another
    // kind. This comes before the IsRectangular test, which decides whether the second tier is
    // read.
    flags = static_cast<std::uint8_t>(flags | (kind & kKindBits));
    tiers[0].length = std::max(SectionInt(section, L"长", 300), kPileCapParamsMinSectionSize);
    tiers[0].width = std::max(SectionInt(section, L"宽", 300), kPileCapParamsMinSectionSize);
    tiers[0].height = std::max(SectionInt(section, L"高", 300), kPileCapParamsMinSectionSize);
    if (!IsRectangular()) {
        tiers[1].x = SectionInt(section, L"X", 0);
        tiers[1].y = SectionInt(section, L"Y", 0);
        // The second tier's length and width may stay 0, as ForKind leaves them; just its height
        // is raised to 300.
        tiers[1].length = SectionInt(section, L"二层长", 0);
        tiers[1].width = SectionInt(section, L"二层宽", 0);
        tiers[1].height = std::max(SectionInt(section, L"二层高", 300), kPileCapParamsMinSectionSize);
    }
    // No form clears this bit: a cap breaks the raft's bottom bars.
    flags |= kRaftBottomBarsBroken;
}

// `out` is written without a check and must not be null.
void PileCapAnchorage(RebarSpec spec, int* out) {
    *out = FoundationAnchorage(spec);
}

} // namespace korvath
