/*
 * Keeps an irregular cap as an explicit list of vertices with its bar specs, streams it, and works
 * on that list: an inset, a direction test and a turn to counter-clockwise. InsetOutline takes the
 * left of each edge as the inside, so a clockwise list has to go through OrientOldOutline first.
 * Write and Read neither test nor change the direction.
 */
#include "plugins/haldric/pilecap/ct_yx_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kCtYxDataVersion = 3;
// Smallest sine of half the angle between two edges at which a vertex still gets an inset point;
// it also bounds the division by that sine.
constexpr double kFold = 0.0001;

bool SameSpec(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

double Angle0To2Pi(const sys::Point2d& v) {
    double a = std::atan2(v.y, v.x);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
}

} // namespace

CT_YX_Data::CT_YX_Data()
    : bottomBarsX(SpecFromText(L"C18@150")), bottomBarsY(SpecFromText(L"C10@200")),
      topBarsX(SpecFromText(L"C18@150")), topBarsY(SpecFromText(L"C10@200")) {}

void CT_YX_Data::Write(sys::WriteStream* s) const {
    s->WriteByte(kCtYxDataVersion);
    s->WriteUInt32(static_cast<std::uint32_t>(height));
    s->WriteWStringN(bottomHook.c_str(), static_cast<int>(bottomHook.size()));
    sys::WriteSpacingSpec(*s, bottomBarsX);
    sys::WriteSpacingSpec(*s, bottomBarsY);
    // The count is stored as a signed 16-bit number, so vertices beyond 32767 are left out and
    // Read can treat a negative count as an error.
    const std::size_t count = std::min<std::size_t>(outline.size(), 32767);
    s->WriteInt16(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        s->WriteDouble(outline[i].x);
        s->WriteDouble(outline[i].y);
    }
    s->WriteWStringN(topHook.c_str(), static_cast<int>(topHook.size()));
    sys::WriteSpacingSpec(*s, topBarsX);
    sys::WriteSpacingSpec(*s, topBarsY);
}

void CT_YX_Data::Read(sys::ReadStream* s) {
    CT_YX_Data read(*this);
    const std::uint8_t version = s->ReadByte();
    if (version > kCtYxDataVersion) throw "err";
    read.height = static_cast<std::int32_t>(s->ReadUInt32());
    s->ReadWString(read.bottomHook);
    read.bottomBarsX = sys::ReadSpacingSpec(*s);
    read.bottomBarsY = sys::ReadSpacingSpec(*s);
    const std::int16_t count = s->ReadInt16();
    if (count < 0) throw "err";
    read.outline.clear();
    for (int i = 0; i < count; ++i) {
        const double x = s->ReadDouble();
        const double y = s->ReadDouble();
        read.outline.push_back({x, y});
    }
    // The top fields close the record and exist only in the current version. If kCtYxDataVersion
    // is raised, this test has to change too, or records of version 3 would lose their top fields.
    if (version == kCtYxDataVersion) {
        s->ReadWString(read.topHook);
        read.topBarsX = sys::ReadSpacingSpec(*s);
        read.topBarsY = sys::ReadSpacingSpec(*s);
    }
    *this = std::move(read);
}

bool CT_YX_Data::operator==(const CT_YX_Data& o) const {
    return height == o.height && bottomHook == o.bottomHook && SameSpec(bottomBarsX, o.bottomBarsX) &&
           SameSpec(bottomBarsY, o.bottomBarsY) && topHook == o.topHook && SameSpec(topBarsX, o.topBarsX) &&
           SameSpec(topBarsY, o.topBarsY) && outline.size() == o.outline.size() &&
           std::equal(outline.begin(), outline.end(), o.outline.begin(),
                      [](const sys::Point2d& a, const sys::Point2d& b) { return a.x == b.x && a.y == b.y; });
}

std::vector<sys::Point2d> CT_YX_Data::InsetOutline(double c) const {
    std::vector<sys::Point2d> inset;
    const std::size_t n = outline.size();
    if (n < 2) return inset;
    auto arriving = [&](std::size_t i) { return (outline[i] - outline[(i + n - 1) % n]).Normalized(); };
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d a = arriving(i);
        const sys::Point2d b = arriving((i + 1) % n);
        const double alpha = Angle0To2Pi(-a);
        const double beta = Angle0To2Pi(b);
        // Half the angle between the two edges as seen from the vertex. The sine is near 0 for a
        // difference near 0 and near 2 pi alike, so a fold is found wherever the angles wrap.
        const double s = std::abs(std::sin(std::abs(alpha - beta) / 2));
        if (s < kFold) continue;
        sys::Point2d u = b - a;
        // b - a points along the bisector; on a straight run it vanishes and the left normal of
        // the edge takes its place.
        u = u.Length() > 0 ? u.Normalized() : sys::Point2d{-a.y, a.x};
        // At a right turn the bisector points out of the cap and is reversed.
        if (a.x * b.y - a.y * b.x < 0) u = -u;
        // Stepping c / s along the bisector leaves c to both edges. At a square corner (2000, 0)
        // of a counter-clockwise outline with c 50, s is 0.707 and the step 70.7, which gives
        // (1950, 50).
        inset.push_back(outline[i] + u * (c / s));
    }
    return inset;
}

bool IsOutlineCounterClockwise(const std::vector<sys::Point2d>& outline) {
    double sum = 0;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[i];
        const sys::Point2d& q = outline[(i + 1) % n];
        sum += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the signed area, so an empty or flat outline gives 0 and counts as not
    // counter-clockwise.
    return sum > 0;
}

void OrientOldOutline(std::vector<sys::Point2d>& outline) {
    if (IsOutlineCounterClockwise(outline)) return;
    std::reverse(outline.begin(), outline.end());
    if (outline.size() < 3) return;
    // Reversal alone would put another edge first and so turn the bars. For four vertices, p3 p2
    // p1 p0 becomes p0 p3 p2 p1 and then p1 p0 p3 p2.
    for (int twice = 0; twice < 2; ++twice) std::rotate(outline.rbegin(), outline.rbegin() + 1, outline.rend());
}

} // namespace haldric
