/*
 * Holds the ramp slab's data side: its defaults, copying, comparison, storage and the answers to
 * property queries. Write and Read mirror each other field by field, and Read gathers a whole
 * record in a temporary ramp before it changes this one. Levels are worked out on demand from the
 * track points' elevations and the floor's heights, so they follow a change of floor levels
 * without being stored. The query for a single plan point cuts the slab into the same pieces that
 * the drawing uses and interpolates along the slope line.
 */
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"

#include <cmath>
#include <new>
#include <utility>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/pilecap/handle_list.h"
#include "plugins/haldric/ramp/ramp_geometry.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kTrackPointVersion = 3;

void WriteVertices(sys::WriteStream& s, const std::vector<sys::PolyVertex>& vertices) {
    // The count is stored in 16 bits, so at most 65535 vertices are written. The loop uses the
    // same limited n, which keeps the count and the data that follows in step.
    const std::size_t n = vertices.size() < 0xFFFF ? vertices.size() : 0xFFFF;
    s.WriteUInt16(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        s.WriteDouble(vertices[i].point.x);
        s.WriteDouble(vertices[i].point.y);
        s.WriteFloat(vertices[i].bulge);
    }
}

// Takes the fields in the order WriteVertices puts them; a change to one needs the same change in
// the other.
std::vector<sys::PolyVertex> ReadVertices(sys::ReadStream& s) {
    const std::uint16_t n = s.ReadUInt16();
    std::vector<sys::PolyVertex> vertices;
    vertices.reserve(n);
    for (std::uint16_t i = 0; i < n; ++i) {
        sys::PolyVertex v;
        v.point.x = s.ReadDouble();
        v.point.y = s.ReadDouble();
        v.bulge = s.ReadFloat();
        vertices.push_back(v);
    }
    return vertices;
}

// Compares the stored fields, not the formatted text.
bool SameSpec(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

// The size check makes indexing b by a's positions valid. Order counts: the same outline started
// from another vertex is a different one.
bool SameVertices(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].Equals(b[i])) return false;
    return true;
}

} // namespace

const sys::ClassDescriptor CPaoDao_GouJian::ClassDesc{"CPaoDao_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                      &CPaoDao_GouJian::Create};

// A failed allocation gives null instead of an exception.
sys::HandledObject* CPaoDao_GouJian::Create() { return new (std::nothrow) CPaoDao_GouJian(); }

CPaoDao_GouJian::CPaoDao_GouJian() {
    // These defaults also fill the temporary ramp in Read, which is why Read has to overwrite the
    // ones an older record lacks.
    SetColor(sys::Color::FromRgb(128, 255, 255));
    topDistributionBar.Parse(L"C12@200");
    bottomDistributionBar.Parse(L"C12@200");
    topMainBar.Parse(L"C8@200");
    bottomMainBar.Parse(L"C8@200");
    sys::RebarTieSpec::Parse(L"C6@400x400矩", chairSpec);
    sys::RebarTieSpec::Parse(L"C6@400x400矩", tieSpec);
}

sys::HandledObject* CPaoDao_GouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CPaoDao_GouJian& o) {
        o.name = name;
        o.number = number;
        o.locked = locked;
        // The target may hold a hatch made for its earlier outline, so it is dropped and not
        // copied; the next locked draw builds it anew.
        o.hatchCache.Free();
        o.thickness = thickness;
        o.outline = outline;
        o.centreLine = centreLine;
        o.trackPoints = trackPoints;
        o.topDistributionBar = topDistributionBar;
        o.bottomDistributionBar = bottomDistributionBar;
        o.topMainBar = topMainBar;
        o.bottomMainBar = bottomMainBar;
        o.chairSpec = chairSpec;
        o.tieSpec = tieSpec;
        // The handles are copied as numbers, so the copy lists the same bars as its source.
        o.rebarIds = rebarIds;
    });
}

bool CPaoDao_GouJian::IsEqual(const sys::HandledObject* other) const {
    // The hatch is left out because it is derived from the outline. Lists are compared in order,
    // rebarIds and track points included.
    return sys::EqualAs(this, other, [this](const CPaoDao_GouJian& o) {
        return name == o.name && number == o.number && locked == o.locked && thickness == o.thickness &&
               SameVertices(outline, o.outline) && SameVertices(centreLine, o.centreLine) &&
               trackPoints == o.trackPoints && SameSpec(topDistributionBar, o.topDistributionBar) &&
               SameSpec(bottomDistributionBar, o.bottomDistributionBar) &&
               SameSpec(topMainBar, o.topMainBar) && SameSpec(bottomMainBar, o.bottomMainBar) &&
               chairSpec.Equals(o.chairSpec) && tieSpec.Equals(o.tieSpec) &&
               chairSpec.pattern == o.chairSpec.pattern && tieSpec.pattern == o.tieSpec.pattern &&
               rebarIds == o.rebarIds;
    });
}

void CPaoDao_GouJian::Write(sys::WriteStream* s) const {
    // Read decides by this byte which trailing fields exist. A new field goes at the end, with
    // kVersion raised and a matching version test in Read, so that older records stay readable.
    s->WriteByte(kVersion);
    s->WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s->WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s->WriteByte(locked);
    s->WriteVarUInt(static_cast<std::uint32_t>(thickness));
    WriteVertices(*s, outline);
    WriteVertices(*s, centreLine);
    const std::size_t n = trackPoints.size() < 0xFFFF ? trackPoints.size() : 0xFFFF;
    s->WriteUInt16(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const RampTrackPoint& p = trackPoints[i];
        // Each track point carries its own version, so its layout can grow without a change to the
        // ramp's version.
        s->WriteByte(kTrackPointVersion);
        s->WriteVarInt(p.elevation);
        s->WriteDouble(p.position);
        sys::WriteSpacingSpec(*s, p.topBar);
        sys::WriteSpacingSpec(*s, p.bottomBar);
    }
    sys::WriteSpacingSpec(*s, topMainBar);
    sys::WriteSpacingSpec(*s, topDistributionBar);
    sys::WriteSpacingSpec(*s, bottomMainBar);
    sys::WriteSpacingSpec(*s, bottomDistributionBar);
    WriteHandles(*s, rebarIds);
    // Colour, then ties and chairs, follow the handles because Read expects them only from
    // versions 3 and 4 on.
    s->WriteUInt32(GetColor().Value());
    sys::WriteTieSpec(*s, tieSpec);
    sys::WriteTieSpec(*s, chairSpec);
}

void CPaoDao_GouJian::Read(sys::ReadStream* s) {
    // Freed before anything is read, even if the read then fails; nothing is lost, since it can be
    // rebuilt from the outline.
    hatchCache.Free();
    const std::uint8_t v = s->ReadByte();
    // The layout of a newer record is unknown, so it is refused before any further field is taken.
    // The thrown value is a string literal and is caught as const char*.
    if (v > kVersion) throw "err";
    // Everything from the stream goes into this temporary. The members are assigned only after the
    // last stream call, so an exception halfway leaves them untouched.
    CPaoDao_GouJian read;
    s->ReadWString(read.name);
    s->ReadWString(read.number);
    // Any nonzero byte becomes 1, so IsEqual, which compares the raw byte, sees two locked ramps
    // as the same.
    read.locked = s->ReadByte() != 0 ? 1 : 0;
    read.thickness = static_cast<std::int32_t>(s->ReadVarUInt());
    read.outline = ReadVertices(*s);
    read.centreLine = ReadVertices(*s);
    const std::uint16_t n = s->ReadUInt16();
    for (std::uint16_t i = 0; i < n; ++i) {
        RampTrackPoint p;
        const std::uint8_t own = s->ReadByte();
        p.elevation = s->ReadVarInt();
        p.position = s->ReadDouble();
        // An older track point has no bar specs in the stream; reading them anyway would shift
        // every later field.
        if (own >= 3) {
            p.topBar = sys::ReadSpacingSpec(*s);
            p.bottomBar = sys::ReadSpacingSpec(*s);
        }
        read.trackPoints.push_back(p);
    }
    read.topMainBar = sys::ReadSpacingSpec(*s);
    read.topDistributionBar = sys::ReadSpacingSpec(*s);
    read.bottomMainBar = sys::ReadSpacingSpec(*s);
    read.bottomDistributionBar = sys::ReadSpacingSpec(*s);
    read.rebarIds = ReadHandles(*s);
    // Colour, ties and chairs start from this ramp's present values and not from the temporary's
    // defaults. A version 2 record replaces none of them, version 3 only the colour, version 4 all
    // three.
    sys::Color color = GetColor();
    read.tieSpec = tieSpec;
    read.chairSpec = chairSpec;
    if (v >= 3) color.Set(s->ReadUInt32());
    if (v >= 4) {
        read.tieSpec = sys::ReadTieSpec(*s);
        read.chairSpec = sys::ReadTieSpec(*s);
    }
    // From here on the stream is no longer touched.
    name = std::move(read.name);
    number = std::move(read.number);
    locked = read.locked;
    thickness = read.thickness;
    outline = std::move(read.outline);
    centreLine = std::move(read.centreLine);
    trackPoints = std::move(read.trackPoints);
    topMainBar = read.topMainBar;
    topDistributionBar = read.topDistributionBar;
    bottomMainBar = read.bottomMainBar;
    bottomDistributionBar = read.bottomDistributionBar;
    rebarIds = std::move(read.rebarIds);
    tieSpec = read.tieSpec;
    chairSpec = read.chairSpec;
    SetColor(color);
}

// Gives the same value as property 1002.
int CPaoDao_GouJian::ConcreteGrade() const {
    return FloorFoundationGrade(BlockId());
}

bool CPaoDao_GouJian::GetProperty(int key, void* out) const {
    // out is untyped, so the caller must pass the type that belongs to the key: two int32 values
    // for 1, a Bound2d for 2, a Bound3d for 3, a list of vertex lists for 4, one int32 for 5, 1001
    // and 1002, and two doubles for 9.
    if (out == nullptr) return false;
    switch (key) {
    case 1: {
        if (trackPoints.empty()) return false;
        // With a storey height of 3000, a floor bottom of -100, a first elevation of -50 and a
        // thickness of 500, the levels are 2850 and 2350.
        const int top = FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId()) + trackPoints.front().elevation;
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = top;
        levels[1] = top - thickness;
        return true;
    }
    case 2:
    case 3: {
        if (trackPoints.empty()) return false;
        sys::Bound2d box;
        sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
        // The corners as the box is handed on: in single precision.
        const sys::Point2d low(static_cast<float>(box.min.x), static_cast<float>(box.min.y));
        const sys::Point2d high(static_cast<float>(box.max.x), static_cast<float>(box.max.y));
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d(low, high);
            return true;
        }
        std::int32_t levels[2] = {};
        // Cannot fail here: the track points were checked above and levels is not null.
        GetProperty(1, levels);
        *static_cast<sys::Bound3d*>(out) =
            sys::Bound3d(sys::Point3d(low.x, low.y, levels[1]), sys::Point3d(high.x, high.y, levels[0]));
        return true;
    }
    case 4: {
        auto& lists = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        // Whatever the caller's list held is replaced by a single copy of the outline, which is
        // why FindRampAt reads only the front entry.
        lists.clear();
        lists.push_back(outline);
        return true;
    }
    case 5: *static_cast<std::int32_t*>(out) = thickness; return true;
    // The array is input and output at once; on false it still holds the plan point.
    case 9: return ElevationAt(*static_cast<double(*)[2]>(out));
    case 1001: *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId()); return true;
    case 1002: *static_cast<std::int32_t*>(out) = FloorFoundationGrade(BlockId()); return true;
    default: return false;
    }
}

// Finds the piece that holds the point, takes the point's fraction along that piece's stretch of
// the slope line, and interpolates between the elevations of the track points at its two ends.
bool CPaoDao_GouJian::ElevationAt(double (&point)[2]) const {
    std::vector<sys::PolyVertex> p;
    TrackPointsOnCentreLine(*this, p);
    std::vector<RampPiece> pieces;
    BuildRampPieces(*this, p, pieces);
    if (pieces.empty()) return false;
    const sys::Point2d at(point[0], point[1]);
    // The point itself is tried first, then shifts of 10 on both axes, so a point on an outline or
    // just outside it still finds a piece.
    const sys::Point2d nudges[5] = {{0, 0}, {10, 10}, {-10, 10}, {10, -10}, {-10, -10}};
    // The piece count stands for "not found" and also keeps the outer loop running until a hit.
    std::size_t index = pieces.size();
    for (std::size_t i = 0; i < pieces.size() && index == pieces.size(); ++i) {
        std::vector<sys::PolyVertex> plan;
        for (const RampVertex& v : pieces[i]) plan.push_back(v.vertex);
        for (const sys::Point2d& d : nudges) {
            if (sys::PointInBulgePolygon(plan.data(), static_cast<int>(plan.size()), at + d) != 0) {
                index = i;
                break;
            }
        }
    }
    // Piece i lies between track points i and i + 1, so both must exist. This catches the miss as
    // well: with three track points and two pieces, index stays 2, and 2 + 1 >= 3 returns false.
    if (index + 1 >= p.size() || index + 1 >= trackPoints.size()) return false;
    const sys::PolyVertex& a = p[index];
    const sys::PolyVertex& b = p[index + 1];
    const double e0 = trackPoints[index].elevation, e1 = trackPoints[index + 1].elevation;
    double elevation = 0.0;
    if (std::fabs(a.bulge) < 0.01) {
        const sys::Point2d chord = b.point - a.point;
        const double length = chord.Length();
        if (length < 0.01) return false;
        // Projects the point on the chord, so its distance to the side has no effect. From (0, 0)
        // to (4000, 0), the point (1000, 700) gives t = 0.25, and elevations 0 and -400 give -100.
        // t is not clamped: a point found through a shift may lie slightly beyond an end and is
        // then extrapolated.
        const double t = (at - a.point).Dot(sys::Point2d(chord.x / length, chord.y / length)) / length;
        elevation = e0 + (e1 - e0) * t;
    } else {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return false;
        const double sweep = arc.Sweep();
        // As with the chord length above, this keeps the division below away from zero.
        if (sweep < 0.01) return false;
        double phi = std::atan2(at.y - arc.center.y, at.x - arc.center.x);
        // atan2 ends at pi, while an arc may run past it. With a start of 3.0 and an angle of
        // -3.0, the turn added gives 3.283, which is 0.283 into the arc. The 0.01 of slack keeps a
        // point just before the start from being moved nearly a full turn on.
        if (phi < arc.startAngle - 0.01) phi += 6.283185307179586;
        // t grows counterclockwise from the arc's start angle. At t = 0.25 with elevations 0 and
        // 400, a positive bulge gives 100 and a negative one 300.
        const double t = (phi - arc.startAngle) / sweep;
        // A clockwise stretch runs its arc from the end point.
        elevation = a.bulge > 0.01 ? e0 + (e1 - e0) * t : e1 + (e0 - e1) * t;
    }
    const double top = elevation + FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId());
    // The coordinates are overwritten only now, after the last use of at and the last return of
    // false.
    point[0] = top;
    point[1] = top - thickness;
    return true;
}

void CPaoDao_GouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = name;
}

bool CPaoDao_GouJian::SetLocked(bool flag) {
    // Returns whether the state changed, so setting the state it already has gives false. The byte
    // is reduced to a bool before the comparison.
    if ((locked != 0) == flag) return false;
    locked = flag ? 1 : 0;
    return true;
}

} // namespace haldric
