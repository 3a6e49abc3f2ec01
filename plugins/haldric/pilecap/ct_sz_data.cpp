/*
 * Turns the sizes of a three-pile cap into six outline vertices and three pile centres, and
 * converts sizes and bar specs to and from streams and short editable texts. A pileSpacing of 0
 * selects the equilateral case throughout: it decides the spacing used, two of the outline's edges
 * and the form of the shape text. WriteBase and ReadBase stand apart from the virtual Write and
 * Read, so a derived record can put its own fields after the common ones. The text parsers store
 * their results only once the whole text has been accepted.
 */
#include "plugins/haldric/pilecap/ct_sz_data.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "plugins/haldric/pilecap/construction_line.h"
#include "plugins/haldric/pilecap/decimal_groups.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kCtSzDataVersion = 2;
// The constant as the stored records were made with (not the exact root of 3).
constexpr double kCtSzDataRootThree = 1.73206;

} // namespace

CT_SZ_Data::CT_SZ_Data()
    : bottomBars(SpecFromText(L"C18@150")), distributionBars(SpecFromText(L"C10@200")) {}

// Default-constructs and then assigns, because the copy constructor is protected and
// std::make_unique cannot reach it.
std::unique_ptr<CT_SZ_Data> CT_SZ_Data::Clone() const {
    auto copy = std::make_unique<CT_SZ_Data>();
    copy->AssignValues(*this);
    return copy;
}

void CT_SZ_Data::AssignValues(const CT_SZ_Data& source) {
    if (&source != this) CT_SZ_Data::operator=(source);
}

// Covers the fields of this class only; a derived record has to compare its own fields beside this
// call.
bool CT_SZ_Data::Compare(const CT_SZ_Data& o) const {
    return height == o.height && bottomHook == o.bottomHook && rowEdge == o.rowEdge && rowToApex == o.rowToApex &&
           apexEdge == o.apexEdge && pileSpacing == o.pileSpacing && barLayout == o.barLayout &&
           distributionLayout == o.distributionLayout && bottomBars.diameterByte == o.bottomBars.diameterByte &&
           bottomBars.word == o.bottomBars.word && distributionBars.diameterByte == o.distributionBars.diameterByte &&
           distributionBars.word == o.distributionBars.word && bottomBarCount == o.bottomBarCount &&
           distributionBarCount == o.distributionBarCount;
}

void CT_SZ_Data::WriteBase(sys::WriteStream& s) const {
    s.WriteByte(kCtSzDataVersion);
    s.WriteVarUInt(static_cast<std::uint32_t>(height));
    s.WriteWStringN(bottomHook.c_str(), static_cast<int>(bottomHook.size()));
    s.WriteVarInt(rowEdge);
    s.WriteVarInt(rowToApex);
    s.WriteVarInt(apexEdge);
    s.WriteVarInt(pileSpacing);
    s.WriteByte(barLayout);
    s.WriteVarUInt(static_cast<std::uint32_t>(distributionLayout));
    sys::WriteSpacingSpec(s, bottomBars);
    sys::WriteSpacingSpec(s, distributionBars);
    s.WriteVarUInt(static_cast<std::uint32_t>(bottomBarCount));
    s.WriteVarUInt(static_cast<std::uint32_t>(distributionBarCount));
}

// Reads in the order of WriteBase, straight into this object. A throw part-way leaves some fields
// replaced, so callers run it on a copy and assign that afterwards.
void CT_SZ_Data::ReadBase(sys::ReadStream& s) {
    if (s.ReadByte() > kCtSzDataVersion) throw "err";
    height = static_cast<std::int32_t>(s.ReadVarUInt());
    s.ReadWString(bottomHook);
    rowEdge = s.ReadVarInt();
    rowToApex = s.ReadVarInt();
    apexEdge = s.ReadVarInt();
    pileSpacing = s.ReadVarInt();
    // Any non-zero byte becomes 1, so a record that was read holds only 0 or 1 here.
    barLayout = s.ReadByte() != 0 ? 1 : 0;
    distributionLayout = static_cast<std::int32_t>(s.ReadVarUInt());
    bottomBars = sys::ReadSpacingSpec(s);
    distributionBars = sys::ReadSpacingSpec(s);
    bottomBarCount = static_cast<std::int32_t>(s.ReadVarUInt());
    distributionBarCount = static_cast<std::int32_t>(s.ReadVarUInt());
}

void CT_SZ_Data::Write(sys::WriteStream* s) const {
    WriteBase(*s);
}

void CT_SZ_Data::Read(sys::ReadStream* s) {
    CT_SZ_Data read(*this);
    read.ReadBase(*s);
    AssignValues(read);
}

// Moves the outer edges in by d while the piles stay where they are, hence rowToApex and
// pileSpacing are untouched: edges of 500 with d 50 become 450.
void CT_SZ_Data::ShrinkBy(int d) {
    rowEdge -= d;
    apexEdge -= d;
}

int CT_SZ_Data::EffectivePileSpacing() const {
    if (pileSpacing != 0) return pileSpacing;
    // The side of an equilateral triangle is its height times 2 / root 3; adding 0.5 before the
    // cast rounds a positive result to the nearest millimetre. For rowToApex 1800 that is 2078.45,
    // so 2078.
    return static_cast<int>(rowToApex / kCtSzDataRootThree * 2 + 0.5);
}

bool CT_SZ_Data::Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const {
    PileTriangle tri;
    if (!tri.Set(EffectivePileSpacing(), rowToApex)) return false;
    // The edges along the pile sides (e0, e2, e4) are offset by rowEdge, the ones that cut the
    // corners (e1, e3, e5) by apexEdge.
    const sys::Segment2d e0 = HorizontalLine(-rowEdge);
    const sys::Segment2d e2 = ConstructionLine(TurnedRight(tri.v) * (tri.t + rowEdge), tri.v);
    const sys::Segment2d e3 = HorizontalLine(tri.h + apexEdge);
    const sys::Segment2d e4 = ConstructionLine(TurnedLeft(tri.u) * rowEdge, tri.u);
    sys::Segment2d e1, e5;
    if (IsEquilateral()) {
        // In an equilateral triangle the cut at a pile of the row runs parallel to the opposite
        // pile side, so the directions u and v serve again.
        e1 = ConstructionLine(TurnedRight(tri.u) * (tri.t + apexEdge), tri.u);
        e5 = ConstructionLine(TurnedLeft(tri.v) * apexEdge, tri.v);
    } else {
        // In an isosceles triangle the cut stands at right angles to the median through its pile
        // instead. The median to the second pile starts at the middle of the opposite side, (s /
        // 4, h / 2), which gives (0.75 s, -0.5 h); s 1500 and h 1800 give (1125, -900), or about
        // (0.78, -0.62) at unit length.
        const sys::Point2d m1 = sys::Point2d{0.75 * tri.s, -0.5 * tri.h}.Normalized();
        const sys::Point2d m0 = sys::Point2d{-0.75 * tri.s, -0.5 * tri.h}.Normalized();
        e1 = ConstructionLine(tri.piles[1] + m1 * apexEdge, TurnedLeft(m1));
        e5 = ConstructionLine(m0 * apexEdge, TurnedLeft(m0));
    }
    // The order runs round the cap, so that neighbours in the array are the edges that meet in a
    // vertex.
    const sys::Segment2d* edges[6] = {&e0, &e1, &e2, &e3, &e4, &e5};
    return CrossOutline(edges, tri, vertices, piles);
}

std::wstring CT_SZ_Data::ShapeText() const {
    wchar_t text[100];
    // The equilateral form joins rowToApex and apexEdge in one number: 500, 1800, 500 and height
    // 500 print as "(500+2300)x500". The isosceles form keeps them apart:
    // "1500x(500+1800+500)x500".
    if (IsEquilateral())
        std::swprintf(text, 100, L"(%d+%d)x%d", rowEdge, rowToApex + apexEdge, height);
    else
        std::swprintf(text, 100, L"%dx(%d+%d+%d)x%d", pileSpacing, rowEdge, rowToApex, apexEdge, height);
    return text;
}

bool CT_SZ_Data::ParseShapeText(const std::wstring& text) {
    static const std::wregex equilateral(LR"(\((\d+)\+(\d+)\)x(\d+))");
    static const std::wregex isosceles(LR"((\d+)x\((\d+)\+(\d+)\+(\d+)\)x(\d+))");
    std::int32_t g[5];
    if (MatchDecimalGroups(text, equilateral, g, 3)) {
        // The text has no apexEdge of its own, so it is taken equal to rowEdge and subtracted from
        // the second number: "(500+2300)x500" gives rowToApex 1800. Setting pileSpacing to 0 is
        // what makes the record equilateral.
        rowEdge = g[0];
        apexEdge = g[0];
        rowToApex = g[1] - g[0];
        height = g[2];
        pileSpacing = 0;
        return true;
    }
    if (MatchDecimalGroups(text, isosceles, g, 5)) {
        pileSpacing = g[0];
        rowEdge = g[1];
        rowToApex = g[2];
        apexEdge = g[3];
        height = g[4];
        return true;
    }
    return false;
}

std::wstring CountedSpecText(std::int32_t count, const sys::RebarSpacingSpec& spec) {
    return std::to_wstring(count) + SpecText(spec);
}

// The leading digits are the count and the remainder is the spec: "6C18@150" splits into 6 and
// "C18@150". Both halves are tested before either output is set, so a refused text leaves count
// and spec as they were.
bool ParseCountedSpec(const std::wstring& text, std::int32_t& count, sys::RebarSpacingSpec& spec) {
    static const std::wregex counted(LR"((\d+)(.*))");
    std::wsmatch m;
    if (!std::regex_match(text, m, counted)) return false;
    std::int32_t n = 0;
    if (!ReadDecimal(m[1].str(), n) || n == 0) return false;
    const std::wstring rest = m[2].str();
    const sys::RebarSpacingSpec found = sys::RebarSpacingSpec::FromText(rest.c_str());
    if (!found.IsValid()) return false;
    count = n;
    spec = found;
    return true;
}

std::wstring CT_SZ_Data::BottomBarText() const {
    return CountedSpecText(bottomBarCount, bottomBars);
}

bool CT_SZ_Data::ParseBottomBar(const std::wstring& text) {
    return ParseCountedSpec(text, bottomBarCount, bottomBars);
}

std::wstring CT_SZ_Data::DistributionText() const {
    return distributionBarCount != 0 ? CountedSpecText(distributionBarCount, distributionBars)
                                     : SpecText(distributionBars);
}

bool CT_SZ_Data::ParseDistribution(const std::wstring& text) {
    // A leading digit means a counted spec, "3C10@200". Without one the count is set to 0, which
    // DistributionText shows as the bare spec, so both forms survive a round trip through the
    // text.
    if (!text.empty() && text[0] >= L'0' && text[0] <= L'9')
        return ParseCountedSpec(text, distributionBarCount, distributionBars);
    const sys::RebarSpacingSpec found = sys::RebarSpacingSpec::FromText(text.c_str());
    if (!found.IsValid()) return false;
    distributionBarCount = 0;
    distributionBars = found;
    return true;
}

} // namespace haldric
