/*
 * Keeps a set of bars as vertex paths with a plan bulge and a whole-number height, and measures,
 * compares, stores and lists it. The path length of a bar is the common base: rounded, it shows
 * how often a graded series repeats, which in turn gives the listed count. Whether another set
 * continues this one is judged by the positions of end vertices instead. Clone, equality and the
 * record spell out the same fields by hand, and the reader takes them in the order and widths in
 * which they were written.
 */
#include "plugins/haldric/ramp/cpdb_gang_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::size_t kMostItems = 32767; // the int16 counts of the record
constexpr int kColumnGrade = 4;
constexpr int kColumnName = 5;

bool SameVertex(const RampVertex& a, const RampVertex& b) {
    return a.vertex.point.x == b.vertex.point.x && a.vertex.point.y == b.vertex.point.y &&
           a.vertex.bulge == b.vertex.bulge && a.z == b.z;
}

} // namespace

const sys::ClassDescriptor CPDB_GangJin::ClassDesc{"CPDB_GangJin", &sys::ZrRebar::ClassDesc, &CPDB_GangJin::Create};

sys::HandledObject* CPDB_GangJin::Create() { return new (std::nothrow) CPDB_GangJin(); }

sys::HandledObject* CPDB_GangJin::Clone(sys::HandledObject* target) const {
    // A field added to the class has to be added here, in IsEqual and in both halves of the
    // record, or copies and reloaded sets would lose it.
    return sys::CloneWith(*this, target, [this](CPDB_GangJin& o) {
        o.spec = spec;
        o.barName = barName;
        o.bars = bars;
        o.startLeg = startLeg;
        o.endLeg = endLeg;
        o.ownerId_ = ownerId_;
    });
}

bool CPDB_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CPDB_GangJin& o) {
        if (ownerId_ != o.ownerId_ || spec.diameterByte != o.spec.diameterByte || spec.word != o.spec.word ||
            bars.size() != o.bars.size() || startLeg != o.startLeg || endLeg != o.endLeg ||
            barName != o.barName)
            return false;
        // Each pair's sizes are compared before std::equal, which takes its length from the first
        // range alone and would run past a shorter second one.
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (bars[i].size() != o.bars[i].size() ||
                !std::equal(bars[i].begin(), bars[i].end(), o.bars[i].begin(), SameVertex))
                return false;
        return true;
    });
}

void CPDB_GangJin::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(*s, spec);
    s->WriteWStringN(barName.c_str(), static_cast<int>(barName.size()));
    // The clamped count is both written and looped over, so the reader stays in step: a set of
    // 40000 bars is stored as its first 32767. The vertices of a bar follow the same rule.
    const std::size_t count = std::min(bars.size(), kMostItems);
    s->WriteInt16(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = std::min(bars[i].size(), kMostItems);
        s->WriteInt16(static_cast<std::int16_t>(n));
        for (std::size_t k = 0; k < n; ++k) {
            const RampVertex& v = bars[i][k];
            s->WriteDouble(v.vertex.point.x);
            s->WriteDouble(v.vertex.point.y);
            s->WriteFloat(v.vertex.bulge);
            s->WriteInt32(v.z);
        }
    }
    s->WriteVarInt(startLeg);
    s->WriteVarInt(endLeg);
}

void CPDB_GangJin::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    // Everything goes into locals until the last field has been read, so a throw on the way leaves
    // the object as it was.
    const std::uint64_t owner = s->ReadUInt64();
    const sys::RebarSpacingSpec readSpec = sys::ReadSpacingSpec(*s);
    std::wstring readName;
    s->ReadWString(readName);
    const std::int16_t count = s->ReadInt16();
    if (count < 0) throw "err";
    std::vector<std::vector<RampVertex>> readBars;
    for (int i = 0; i < count; ++i) {
        const std::int16_t n = s->ReadInt16();
        if (n < 0) throw "err";
        std::vector<RampVertex> bar;
        for (int k = 0; k < n; ++k) {
            RampVertex v;
            v.vertex.point.x = s->ReadDouble();
            v.vertex.point.y = s->ReadDouble();
            v.vertex.bulge = s->ReadFloat();
            v.z = s->ReadInt32();
            bar.push_back(v);
        }
        readBars.push_back(std::move(bar));
    }
    const std::int32_t readStart = s->ReadVarInt();
    const std::int32_t readEnd = s->ReadVarInt();
    ownerId_ = owner;
    spec = readSpec;
    barName = std::move(readName);
    bars = std::move(readBars);
    startLeg = readStart;
    endLeg = readEnd;
}

sys::GradeDiameter* CPDB_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

void CPDB_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) text->append(barName);
}

// The repeat count is at least 1, so the division is defined. Six bars running twice through a
// series of three answer 3 with a multiplier of 2.
int CPDB_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    const int r = RepeatCount();
    if (multiplier != nullptr) *multiplier = static_cast<std::uint16_t>(r);
    return static_cast<int>(bars.size()) / r;
}

// An index outside the set answers 0, as does a bar of fewer than two vertices. A vertex's bulge
// belongs to the edge that leaves it.
double CPDB_GangJin::BarLength(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= bars.size()) return 0.0;
    const std::vector<RampVertex>& bar = bars[static_cast<std::size_t>(i)];
    double length = 0.0;
    for (std::size_t k = 0; k + 1 < bar.size(); ++k) {
        const RampVertex& a = bar[k];
        const RampVertex& b = bar[k + 1];
        const double dz = static_cast<double>(b.z) - a.z;
        sys::Arc2d arc;
        if (std::fabs(a.vertex.bulge) > 0.001 && sys::Arc2d::FromBulge(a.vertex.point, b.vertex.point, a.vertex.bulge, arc)) {
            // Unrolled, the helix is the long side of a right triangle of arc length and rise: an
            // arc of 4000 rising 300 measures about 4011.
            const double arcLength = arc.radius * arc.Sweep();
            length += std::sqrt(arcLength * arcLength + dz * dz);
        } else {
            const double dx = b.vertex.point.x - a.vertex.point.x, dy = b.vertex.point.y - a.vertex.point.y;
            length += std::sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return length;
}

// Repeats of a graded series are counted by how many bars are as long as the first: 1000, 1200,
// 1400, 1000, 1200, 1400 answer 2. Two bars or fewer, or first two bars within 10 of each other,
// count as one series.
int CPDB_GangJin::RepeatCount() const {
    if (bars.size() <= 2) return 1;
    const int first = RoundedBarLength(0);
    if (std::abs(first - RoundedBarLength(1)) <= 10) return 1;
    int r = 1;
    for (int k = 2; k < static_cast<int>(bars.size()); ++k)
        if (RoundedBarLength(k) == first) ++r;
    return r;
}

bool CPDB_GangJin::HasSameEndLengths(const CPDB_GangJin& o) const {
    const sys::GradeDiameter a = spec.Spec(), b = o.spec.Spec();
    if (a.grade != b.grade || a.diameter != b.diameter || barName != o.barName || startLeg != o.startLeg ||
        endLeg != o.endLeg || bars.empty() || o.bars.empty())
        return false;
    if (std::fabs(BarLength(0) - o.BarLength(0)) >= 50.0) return false;
    if (bars.size() == 1 || o.bars.size() == 1) return true;
    return std::fabs(BarLength(static_cast<int>(bars.size()) - 1) - o.BarLength(static_cast<int>(o.bars.size()) - 1)) <
           50.0;
}

namespace {

// The unit vector to the arc's centre from the edge's start (or, at its end, from its end),
// or the straight edge's left normal.
sys::Point2d EdgeNormalAtEnd(const sys::PolyVertex& vertex, const sys::Point2d& next, bool atEnd) {
    sys::Arc2d arc;
    if (std::fabs(vertex.bulge) > 0.001 && sys::Arc2d::FromBulge(vertex.point, next, vertex.bulge, arc)) {
        const sys::Point2d v = arc.center - (atEnd ? next : vertex.point);
        const double l = v.Length();
        return l > 0.0 ? v * (1.0 / l) : sys::Point2d(0.0, 0.0);
    }
    const sys::Point2d d = next - vertex.point;
    const double l = d.Length();
    return l > 0.0 ? (d * (1.0 / l)).Perpendicular() : sys::Point2d(0.0, 0.0);
}

} // namespace

// Not symmetrical: this set's last bar is held against the other's first, so swapping the sets
// asks a different question.
bool CPDB_GangJin::ContinuesSeries(const CPDB_GangJin& o) const {
    const sys::GradeDiameter a = spec.Spec(), b = o.spec.Spec();
    if (a.grade != b.grade || a.diameter != b.diameter || barName != o.barName || startLeg != o.startLeg ||
        endLeg != o.endLeg || bars.empty() || o.bars.empty())
        return false;
    const std::vector<RampVertex>& last = bars.back();
    const std::vector<RampVertex>& next = o.bars.front();
    if (last.size() < 2 || next.empty()) return false;
    const sys::Point2d s = last.front().vertex.point - next.front().vertex.point;
    const sys::Point2d t = last.back().vertex.point - next.back().vertex.point;
    if (bars.size() == 1) {
        const std::size_t n = last.size();
        // Measured across the bar, so a shift along its length does not count, and without the
        // sign, so either side will do. With a spacing of 200, offsets of 200 at the start and 205
        // at the end pass; 210 at the start does not.
        const double sp = std::fabs(s.Dot(EdgeNormalAtEnd(last[0].vertex, last[1].vertex.point, false)));
        const double tq = std::fabs(t.Dot(EdgeNormalAtEnd(last[n - 2].vertex, last[n - 1].vertex.point, true)));
        return std::fabs(sp - tq) < 10.0 && sp < spec.Spacing() + 10.0;
    }
    const std::vector<RampVertex>& before = bars[bars.size() - 2];
    if (before.empty()) return false;
    const sys::Point2d stepStart = before.front().vertex.point - last.front().vertex.point;
    const sys::Point2d stepEnd = before.back().vertex.point - last.back().vertex.point;
    // The tolerance applies to the squared distance, so it is about 3.2 mm. Bars starting at x 0
    // and 200 step by -200, and a next bar at 400 gives the same -200.
    return (stepStart - s).LengthSquared() < 10.0 && (stepEnd - t).LengthSquared() < 10.0;
}

// This set may hold several repeats while the other is taken as one: 1000, 1200, 1400 twice over
// matches a set of those three. Lengths between the first and last bar are not compared.
bool CPDB_GangJin::IsSameGradedSet(CPDB_GangJin& o) const {
    const sys::GradeDiameter a = spec.Spec(), b = o.spec.Spec();
    if (a.grade != b.grade || a.diameter != b.diameter || barName != o.barName || startLeg != o.startLeg ||
        endLeg != o.endLeg || bars.empty() || o.bars.empty())
        return false;
    if (static_cast<int>(bars.size()) / RepeatCount() != static_cast<int>(o.bars.size())) return false;
    const int f = RoundedBarLength(0);
    const int g = RoundedBarLength(static_cast<int>(bars.size()) - 1);
    const int e = o.RoundedBarLength(0);
    const int e2 = o.RoundedBarLength(static_cast<int>(o.bars.size()) - 1);
    if (std::abs(g - f) <= 50) return false;
    if (f == e && g == e2) return true;
    if (f == e2 && g == e) {
        // Reached after the other tests have passed, so a false answer leaves the other set
        // untouched. The order of the bars turns, not the vertices within a bar.
        std::reverse(o.bars.begin(), o.bars.end());
        return true;
    }
    return false;
}

void CPDB_GangJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || bars.empty()) return;
    sys::RebarShapeVertex run;
    const std::int64_t first = RoundedBarLength(0);
    const std::int64_t last = RoundedBarLength(static_cast<int>(bars.size()) - 1);
    const std::int64_t n = static_cast<std::int64_t>(bars.size());
    // Whole-number division: ten bars from 1000 to 1109 give 10 and are listed with the first
    // length; up to 1110 they give 11 and become a range.
    if (bars.size() > 2 && std::llabs(last - first) / n > 10) {
        run.flags = static_cast<std::uint16_t>((run.flags & ~0x6u) | 4u);
        // The shorter length goes in the low 32 bits and the longer in the high 32, whichever end
        // of the set it came from.
        run.length = std::min(first, last) | (std::max(first, last) << 32);
    } else {
        run.length = first;
    }
    // Four records are the most needed: two legs, the run and the closing one.
    sys::RebarShapeVertex chain[4];
    int count = 0;
    if (startLeg != 0) chain[count++].length = std::abs(startLeg);
    chain[count++] = run;
    if (endLeg != 0) chain[count++].length = std::abs(endLeg);
    ++count; // the closing empty record
    visitor->Polyline(chain, count, startLeg != 0 ? 1 : 0, endLeg != 0 ? 1 : 0);
}

bool CPDB_GangJin::ApplyListEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    // The column sits in the second byte of the code, 0x0400 for column 4. A column other than the
    // two handled changes nothing and still answers true.
    const int column = (code >> 8) & 0xFF;
    if (column == kColumnGrade) {
        const sys::GradeDiameter typed = sys::GradeDiameter::FromText(text);
        if (!typed.IsValid()) return false;
        spec.SetSpec(typed.grade, typed.Diameter());
    } else if (column == kColumnName) {
        barName = sys::TrimBlanks(text);
    }
    return true;
}

} // namespace haldric
