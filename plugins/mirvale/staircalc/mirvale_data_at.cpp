/*
 * Keeps the dimensions and bar specifications of a plain stair flight, copies, compares and
 * streams them, and works out where its bars lie. LayoutRebar takes the riser from StepHeights,
 * derives the slope from it and appends polylines and section points to a structure the caller
 * owns. Supports and anchorage length arrive as inputs, so the layout queries no project itself.
 * SpreadAcross serves the step after it, repeating a shape across the width.
 */
#include "plugins/mirvale/staircalc/mirvale_data_at.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "plugins/mirvale/common/distribute_positions.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// Write puts this number first and Read refuses a higher one. A change to the streamed fields
// needs a new number and a version test in Read.
constexpr std::uint8_t kMirvaleDataAtVersion = 5;
constexpr double kBarPlane = 50.0;  // x of every bar shape
constexpr double kCover = 15.0;     // at right angles to the slope
constexpr double kEndShort = 50.0;  // bars stop short of a support's far face
constexpr int kCalloutCapacity = 100;

bool SpecEquals(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

int WholeDiameter(const sys::RebarSpacingSpec& spec) {
    return spec.diameterByte & 0x7F;
}

sys::Point3d Add(const sys::Point3d& p, double k, const sys::Point3d& d) {
    return {p.x + k * d.x, p.y + k * d.y, p.z + k * d.z};
}

} // namespace

// One space more than the whole quotient keeps the actual spacing below the nominal one. A width
// of 1200 at 150 gives 1100 / 150 + 1 = 8 spaces, hence 1100 / 8 = 137 mm and 9 bars.
BarSpread SpreadAcross(int width, int nominalSpacing) {
    if (nominalSpacing <= 0) return {};
    const int spaces = (width - 100) / nominalSpacing + 1;
    if (spaces <= 0) return {};
    return {(width - 100) / spaces, spaces + 1};
}

MirvaleData_AT::MirvaleData_AT()
    : bottomBar(sys::RebarSpacingSpec::FromText(L"C12@150")), topBarHigh(sys::RebarSpacingSpec::FromText(L"C10@200")),
      topBarLow(sys::RebarSpacingSpec::FromText(L"C10@200")),
      distributionBar(sys::RebarSpacingSpec::FromText(L"C8@250")) {}

bool MirvaleData_AT::IsEqual(const MirvaleData_AT& other) const {
    return TypeCode() == other.TypeCode() && height == other.height && firstRiser == other.firstRiser &&
           lastRiser == other.lastRiser && stepCount == other.stepCount && thickness == other.thickness &&
           std::fabs(other.length - length) < 0.001 && SpecEquals(bottomBar, other.bottomBar) &&
           SpecEquals(topBarHigh, other.topBarHigh) && SpecEquals(topBarLow, other.topBarLow) &&
           SpecEquals(distributionBar, other.distributionBar) && fullLengthTop == other.fullLengthTop &&
           name == other.name && straightAnchor == other.straightAnchor && section.IsEqual(other.section);
}

// Always builds type AT, so a derived type has to override this to keep its own. CopyFrom must
// name each field, as the copy constructor is deleted.
std::unique_ptr<MirvaleData_AT> MirvaleData_AT::Clone() const {
    auto copy = std::make_unique<MirvaleData_AT>();
    copy->CopyFrom(*this);
    return copy;
}

void MirvaleData_AT::CopyFrom(const MirvaleData_AT& other) {
    if (&other == this) return;
    name = other.name;
    stepCount = other.stepCount;
    height = other.height;
    firstRiser = other.firstRiser;
    lastRiser = other.lastRiser;
    length = other.length;
    thickness = other.thickness;
    bottomBar = other.bottomBar;
    topBarHigh = other.topBarHigh;
    topBarLow = other.topBarLow;
    distributionBar = other.distributionBar;
    section = other.section;
    fullLengthTop = other.fullLengthTop;
    straightAnchor = other.straightAnchor;
}

// The order is the format: Read takes the fields in this sequence, topBarLow ahead of topBarHigh.
void MirvaleData_AT::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kMirvaleDataAtVersion);
    s.WriteVarInt(height);
    s.WriteVarInt(firstRiser);
    s.WriteVarInt(lastRiser);
    s.WriteVarInt(stepCount);
    s.WriteDouble(length);
    s.WriteVarInt(thickness);
    sys::WriteSpacingSpec(s, bottomBar);
    sys::WriteSpacingSpec(s, topBarLow);
    sys::WriteSpacingSpec(s, topBarHigh);
    sys::WriteSpacingSpec(s, distributionBar);
    s.WriteByte(fullLengthTop ? 1 : 0);
    s.WriteByte(straightAnchor ? 1 : 0);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    section.Write(stream);
}

void MirvaleData_AT::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const std::uint8_t version = s.ReadByte();
    if (version > kMirvaleDataAtVersion) throw "err";
    height = s.ReadVarInt();
    // Older streams lack the end risers before 4, the anchor flag before 3 and the section before
    // 5. Those fields keep what the object already held, the defaults in a new flight.
    if (version >= 4) {
        firstRiser = s.ReadVarInt();
        lastRiser = s.ReadVarInt();
    }
    stepCount = s.ReadVarInt();
    length = s.ReadDouble();
    thickness = s.ReadVarInt();
    bottomBar = sys::ReadSpacingSpec(s);
    topBarLow = sys::ReadSpacingSpec(s);
    topBarHigh = sys::ReadSpacingSpec(s);
    distributionBar = sys::ReadSpacingSpec(s);
    fullLengthTop = s.ReadByte() != 0;
    if (version >= 3) straightAnchor = s.ReadByte() != 0;
    s.ReadWString(name);
    if (version >= 5) section.Read(stream);
}

int MirvaleData_AT::TotalLength() const {
    return static_cast<int>(length + 0.5);
}

void MirvaleData_AT::SetTotalLength(int value) {
    length = value;
}

int MirvaleData_AT::TotalHeight() const {
    return height;
}

void MirvaleData_AT::SetTotalHeight(int value) {
    height = value;
}

// n treads have n + 1 risers: a height of 1600 with 11 treads gives 1600 / 12 = 133.33. A first
// riser of 100 leaves 1500 for 11 risers, 136.36 each.
double MirvaleData_AT::StepHeights(std::vector<double>* out) const {
    double total = height;
    int count = stepCount + 1;
    if (firstRiser != 0) {
        total -= firstRiser;
        count = stepCount;
    }
    // Has to follow the first-riser step, which sets count outright and would undo this decrement.
    // A last riser of 150 as well gives 1350 / 10 = 135.
    if (lastRiser != 0) {
        total -= lastRiser;
        --count;
    }
    // A count of 0 (one tread with both end risers given) has no even riser to share out.
    double riser = 0.0;
    // The remainder is also 0 when the end risers use up the whole height; the riser then falls
    // back to an even share, 300 / 4 = 75 for a height of 300 and 3 treads.
    if (total != 0.0 && count != 0)
        riser = total / count;
    else if (stepCount + 1 != 0)
        riser = static_cast<double>(height) / (stepCount + 1);
    // The 0 goes in first because later heights build on out->back(). With end risers of 100 and
    // 150 the list runs 0, 100, 235 and on to 1450; the last riser itself is not listed.
    if (out != nullptr) {
        out->push_back(0.0);
        for (int i = 0; i < stepCount; ++i)
            out->push_back(i == 0 && firstRiser != 0 ? static_cast<double>(firstRiser) : out->back() + riser);
    }
    return riser;
}

std::wstring MirvaleData_AT::CalloutText(bool formworkEdition) const {
    wchar_t text[kCalloutCapacity + 1] = {};
    if (formworkEdition) {
        std::swprintf(text, kCalloutCapacity + 1, L"%ls H=%d", name.c_str(), thickness);
    } else {
        wchar_t spec[sys::RebarSpacingSpec::kFormatCapacity] = {};
        distributionBar.Format(spec, true);
        std::swprintf(text, kCalloutCapacity + 1, L"%ls H=%d\n分布筋 %ls", name.c_str(), thickness, spec);
    }
    text[kCalloutCapacity] = 0;
    return text;
}

void MirvaleData_AT::LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const {
    if (out == nullptr || !HasGeometry()) return;
    const double L = length;
    const double H = height;
    const double t = thickness;
    const double bs = static_cast<float>(L / stepCount);
    std::vector<double> scratch;
    const double hs = static_cast<float>(StepHeights(&scratch));
    // End risers that add up to more than the height can make the riser negative; the negated test
    // also stops on NaN.
    if (!(hs > 0.0)) return;
    const double alpha = std::atan(hs / bs);
    const double tanA = std::tan(alpha);
    const double sinA = std::sin(alpha);
    const double cosA = std::cos(alpha);
    // Turns thickness and cover, measured square to the slope, into vertical distances: with
    // treads of 280 and risers of 133.33, cosA is 0.903, so 120 becomes 132.9 and 15 becomes 16.6.
    const double tp = t / cosA;
    const double cp = kCover / cosA;
    const double htop = static_cast<float>(H - hs);
    const double A = in.lowSupport;
    const double B = in.highSupport;
    const sys::Point3d slope{0.0, cosA, sinA};
    const sys::Point3d intoSlab{0.0, sinA, -cosA};

    // Bottom bar: from the lower support along the bottom-bar line to past the upper end.
    {
        const double db = WholeDiameter(bottomBar);
        const sys::Point3d S{kBarPlane, kEndShort - A, cp - tp - (A - kEndShort) * tanA};
        // Past the upper end the bar runs at least 5 diameters and at least to the middle of the
        // support: for a 12 mm bar and a support of 200, max(60, 110.8).
        const double e = std::max(5.0 * db, (B / 2.0) / cosA);
        const sys::Point3d T{kBarPlane, L + e * cosA, cp - tp + L * tanA + e * sinA};
        out->bottomBars.push_back({S, T});
    }
    // The upper end of a top bar of diameter d: the point where it enters the support and,
    // unless it ends on the slope, its leg.
    auto upperEnd = [&](double d, std::vector<sys::Point3d>& bar) {
        const sys::Point3d F{kBarPlane, L, htop - cp};
        if (in.straightAnchor) {
            // G lies where the bar has climbed hs - 35 along the slope, 228.7 mm at risers of
            // 133.33 and treads of 280. An anchorage of 350 leaves 121 for a level leg, which is
            // never under 50, while one of 200 pulls the end back 28 along the slope.
            const sys::Point3d G{F.x, F.y + (hs - 35.0) / tanA, F.z + (hs - 35.0)};
            const double avail = std::hypot(G.y - F.y, G.z - F.z);
            const double diff = in.anchorageLength - avail;
            const double k = diff >= 0.0 ? std::trunc(std::max(diff, 50.0)) : std::trunc(diff);
            if (k >= 1.0) {
                bar.push_back(G);
                bar.push_back({G.x, G.y + k, G.z});
            } else {
                bar.push_back(Add(G, k, slope));
            }
            return;
        }
        sys::Point3d Q2{F.x, F.y + (B - kEndShort), F.z + (B - kEndShort) * tanA};
        // Keeps the bend at least 50 below the flight's full height. At 1600 with a support of 300
        // the slope would reach about 1569, so the bend moves back to z = 1550, 210 past the end
        // instead of 250.
        if (Q2.z > H - kEndShort) Q2 = {kBarPlane, L + ((H - kEndShort) - (htop - cp)) / tanA, H - kEndShort};
        bar.push_back(Q2);
        bar.push_back({Q2.x, Q2.y, Q2.z - 15.0 * d});
    };
    const double dl = WholeDiameter(topBarLow);
    const sys::Point3d P1{kBarPlane, kEndShort - A, -cp - (A - kEndShort) * tanA};
    const sys::Point3d P0{P1.x, P1.y, P1.z - 15.0 * dl};
    if (!fullLengthTop) {
        const sys::Point3d P2{kBarPlane, L / 4.0, -cp + (L / 4.0) * tanA};
        out->topBarsLow.push_back({P0, P1, P2, Add(P2, t / 2.0, intoSlab)});
        const double dh = WholeDiameter(topBarHigh);
        const sys::Point3d Q1{kBarPlane, 0.75 * L, htop - cp - (L / 4.0) * tanA};
        std::vector<sys::Point3d> high{Add(Q1, t / 2.0, intoSlab), Q1};
        upperEnd(dh, high);
        out->topBarsHigh.push_back(std::move(high));
    } else {
        // One bar of the topBarLow specification runs through and topBarsHigh stays empty, which
        // is why GenerateRebar then asks for the anchorage of topBarLow.
        std::vector<sys::Point3d> whole{P0, P1};
        upperEnd(dl, whole);
        out->topBarsLow.push_back(std::move(whole));
    }

    // Distribution positions, bottom layer first.
    const double s = distributionBar.Spacing();
    sys::Point2d o{16.0 * -sinA, 16.0 * cosA};
    // Flips both layers to the other side of their bars: the offset is added for the bottom layer
    // and subtracted for the top one.
    if (!section.figures.empty()) o = {-o.x, -o.y};
    std::vector<sys::Point2d>& positions = out->distributionPositions;
    const std::size_t first = positions.size();
    DistributePositions({0.0 + o.x, cp - tp + o.y}, {L + o.x, htop - tp + cp + o.y}, 50.0, 50.0, s, positions);
    const std::size_t bottomEnd = positions.size();
    out->distributionCount = static_cast<int>(bottomEnd);
    if (!fullLengthTop) {
        DistributePositions({0.0 - o.x, -cp - o.y}, {L / 4.0 - o.x, (L / 4.0) * tanA - cp - o.y}, 50.0, 50.0, s,
                            positions);
        DistributePositions({0.75 * L - o.x, 0.75 * L * tanA - cp - o.y}, {L - o.x, L * tanA - cp - o.y}, 50.0, 50.0,
                            s, positions);
    } else {
        // Lifts a bottom point from the offset cp - tp + o.y to -cp - o.y, that of the top layer;
        // for a slab of 120 on the slope above this is about 71.
        const double raise = tp - 2.0 * (cp + o.y);
        for (std::size_t i = first; i < bottomEnd; ++i) positions.push_back({positions[i].x, positions[i].y + raise});
    }
}

// The labels must stay distinct or the switch does not compile; a caller has to test the result
// for null.
std::unique_ptr<MirvaleData_AT> MakeFlight(int typeCode) {
    switch (typeCode) {
    case MirvaleData_AT::kTypeCode: return std::make_unique<MirvaleData_AT>();
    case MirvaleData_BT::kTypeCode: return std::make_unique<MirvaleData_BT>();
    case MirvaleData_CT::kTypeCode: return std::make_unique<MirvaleData_CT>();
    case MirvaleData_DT::kTypeCode: return std::make_unique<MirvaleData_DT>();
    case MirvaleData_ET::kTypeCode: return std::make_unique<MirvaleData_ET>();
    case MirvaleData_TaA::kTypeCode: return std::make_unique<MirvaleData_TaA>();
    case MirvaleData_TaC::kTypeCode: return std::make_unique<MirvaleData_TaC>();
    case MirvaleData_TbB::kTypeCode: return std::make_unique<MirvaleData_TbB>();
    case MirvaleData_TbD::kTypeCode: return std::make_unique<MirvaleData_TbD>();
    default: return nullptr;
    }
}

} // namespace mirvale
