/*
 * Keeps a group of equal bars as one polyline with a count and a spacing; the further bars exist
 * only as offsets along x, worked out while drawing. Write and ReadRecord must agree field by
 * field, and Read reaches ReadRecord through the staged reader. WorldDraw needs the owning stair,
 * looked up by ownerId_, to place the bars, while DescribeShape lays out its sketch from the
 * points alone. ApplyListEdit changes the same fields that the drawing, the sketch and the record
 * use.
 */
#include "plugins/mirvale/stair/catlt_gang_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "plugins/mirvale/stair/bar_list_edit.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/stair_bar_owner.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// Compared with a squared distance, so no root is taken: points 3 mm apart (9) still match, points
// 4 mm apart (16) do not.
constexpr double kCatltGangJinSameSquaredDistance = 10.0;

// Throws instead of wrapping: 65536 points would be stored as a count of 0 with the coordinates
// still following it, and whatever reads on would take them for other fields.
std::uint16_t Count16(std::size_t n) {
    if (n > 0xFFFF) throw "err";
    return static_cast<std::uint16_t>(n);
}

// Adds a half and truncates, which rounds to nearest only for lengths of 0 or more: 2999.5 gives
// 3000, 2999.4 gives 2999.
std::int64_t Rounded(double length) {
    return static_cast<std::int64_t>(length + 0.5);
}

// The x every point shares, truncated toward zero; a coordinate beyond an int is held at its end.
std::int32_t BarX(double x) {
    // Only a NaN differs from itself. It has to be caught here because std::clamp would let it
    // through, and converting it to an integer is undefined.
    if (!(x == x)) return 0;
    return static_cast<std::int32_t>(std::clamp(x, -2147483647.0, 2147483647.0));
}

} // namespace

const sys::ClassDescriptor CATLT_GangJin::ClassDesc{"CATLT_GangJin", &sys::ZrRebar::ClassDesc,
                                                    &CATLT_GangJin::Create};

sys::HandledObject* CATLT_GangJin::Create() {
    return new (std::nothrow) CATLT_GangJin();
}

sys::HandledObject* CATLT_GangJin::Clone(sys::HandledObject* target) const {
    // The copy keeps ownerId_, so it looks up the same stair as its source. A field added to the
    // class has to be added here too, and in IsEqual, Write and ReadRecord.
    return sys::CloneWith(*this, target, [this](CATLT_GangJin& bar) {
        bar.ownerId_ = ownerId_;
        bar.barSpec = barSpec;
        bar.spacing = spacing;
        bar.count = count;
        bar.name = name;
        bar.points = points;
    });
}

bool CATLT_GangJin::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // The class is told by the address of its descriptor, which is what makes the static_cast
    // below valid.
    if (other->GetClassDesc() != &ClassDesc || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CATLT_GangJin*>(other);
    if (points.size() != o.points.size()) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].x - o.points[i].x;
        const double dy = points[i].y - o.points[i].y;
        const double dz = points[i].z - o.points[i].z;
        // Written as a negated <= so that a NaN coordinate makes the bars differ; a plain > would
        // let it pass as equal.
        if (!(dx * dx + dy * dy + dz * dz <= kCatltGangJinSameSquaredDistance)) return false;
    }
    return barSpec.grade == o.barSpec.grade && barSpec.diameter == o.barSpec.diameter && spacing == o.spacing &&
           count == o.count && name == o.name;
}

void CATLT_GangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteUInt16(spacing);
    s.WriteUInt16(count);
    s.WriteByte(barSpec.grade);
    s.WriteByte(barSpec.diameter);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteUInt16(Count16(points.size()));
    // One x for the whole bar: it runs in a plane across the flight.
    const double x = points.empty() ? 0.0 : points.front().x;
    // The fraction of x is dropped, so 1234.7 comes back as 1234, and the x of the points after
    // the first is not stored.
    s.WriteVarInt(BarX(x));
    for (const sys::Point3d& p : points) {
        // A float holds whole millimetres exactly up to 16,777,216; finer fractions of y and z may
        // be rounded on the way to the record.
        s.WriteFloat(static_cast<float>(p.y));
        s.WriteFloat(static_cast<float>(p.z));
    }
}

void CATLT_GangJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CATLT_GangJin::ReadRecord);
}

// Assigns the fields as it goes, so it relies on Read's staging to keep a failed record away from
// the bar.
void CATLT_GangJin::ReadRecord(sys::ReadStream& s) {
    const std::uint8_t version = s.ReadByte();
    if (version > kVersion) throw "err";
    ownerId_ = s.ReadUInt64();
    spacing = s.ReadUInt16();
    count = s.ReadUInt16();
    // Newer versions are refused above, so this means version 3 exactly. Both tests follow
    // kVersion: if it is raised, version 3 records need a number of their own here, or they would
    // be read in the older layout.
    if (version >= kVersion) {
        barSpec.grade = s.ReadByte();
        barSpec.diameter = s.ReadByte();
    } else {
        barSpec = sys::ReadSpacingSpec(s).Spec();
    }
    s.ReadWString(name);
    const int n = s.ReadUInt16();
    // Grows point by point, so the count in the record does not reserve memory before the data for
    // it has been read.
    std::vector<sys::Point3d> read;
    if (version >= kVersion) {
        const double x = s.ReadVarInt();
        for (int i = 0; i < n; ++i) {
            const double y = s.ReadFloat();
            const double z = s.ReadFloat();
            read.push_back({x, y, z});
        }
    } else {
        for (int i = 0; i < n; ++i) read.push_back(s.ReadPoint3d());
    }
    points = std::move(read);
}

void CATLT_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetBarColour(draw, colorMode, 0, 255, 0);
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr) return;
    sys::Matrix44 m;
    // Both early returns come before PushMatrix, which keeps each push paired with the pop at the
    // end.
    if (!FlightFrameOfBar(*stair, Handle(), m)) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    std::vector<sys::Point3d> bar = points;
    for (int k = 0; k < count; ++k) {
        // Each bar is set from the stored points, not from the bar before it: at a spacing of 150
        // the third bar (k = 2) lies 300 along x. A count of 0 draws nothing.
        for (std::size_t i = 0; i < bar.size(); ++i) bar[i].x = points[i].x + double(k) * spacing;
        draw->DrawTube(6.0, 15.0, bar.data(), static_cast<int>(bar.size()), 10, false);
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CATLT_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barSpec;
    return out;
}

int CATLT_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return count;
}

void CATLT_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CATLT_GangJin::DescribeShape(Perform* visitor, int width, int height) const {
    if (visitor == nullptr || points.size() < 2) return;
    const std::size_t n = points.size();
    if (n == 2) {
        sys::RebarShapeVertex v[2];
        // A straight bar carries just its length, on the first vertex; no coordinates are laid out
        // for it.
        v[0].length = Rounded((points[0] - points[1]).Length());
        visitor->Polyline(v, 2, 0, 0);
        return;
    }
    // The bar in its own (y, z) plane, scaled into the box; segments too short to read are
    // drawn longer, the rest of the bar following them, and the whole fitted again.
    std::vector<std::int64_t> lengths(n, 0);
    // Real lengths are taken before the sketch is distorted, so the labels stay true. The last
    // entry stays 0, as no segment starts at the last point.
    for (std::size_t i = 0; i + 1 < n; ++i)
        lengths[i] = Rounded(std::hypot(points[i].z - points[i + 1].z, points[i].y - points[i + 1].y));
    // Leaves a margin of 50 at the left and right and of 2 at the top and bottom: a box of 300 by
    // 104 gives W = 200 and H = 100.
    const double W = width - 100.0;
    const double H = height - 4.0;
    sys::Bound2d plane(sys::Point2d{points[0].y, points[0].z});
    for (const sys::Point3d& p : points)
        plane.Extend({p.y, p.z});
    const double minY = plane.min.x, maxY = plane.max.x, minZ = plane.min.y, maxZ = plane.max.y;
    // An axis without extent gets an infinite scale, so the minimum below picks the other one; if
    // both are flat, the scale falls back to 1.
    const double sy = maxY > minY ? W / (maxY - minY) : HUGE_VAL;
    const double sz = maxZ > minZ ? H / (maxZ - minZ) : HUGE_VAL;
    double s = std::min(sy, sz);
    if (!std::isfinite(s)) s = 1.0;
    std::vector<sys::Point2d> q(n);
    for (std::size_t j = 0; j < n; ++j) q[j] = {(points[j].y - minY) * s, (points[j].z - minZ) * s};
    for (std::size_t j = 0; j + 1 < n; ++j) {
        // Earlier passes moved both ends of this segment by the same amount, so d0 is still its
        // undistorted vector.
        const sys::Point2d d0{q[j + 1].x - q[j].x, q[j + 1].y - q[j].y};
        sys::Point2d d = d0;
        // With W = 200 and H = 100, an upright segment of 20 becomes 40 and a level one of 30
        // becomes 60, keeping their signs. The third case takes what is small on either axis and
        // sets its length to 40 along its real direction, so a level segment of 8 ends there. A
        // segment of 2 or less on both axes stays as it is.
        if (std::fabs(d.y) > 0.05 * H && std::fabs(d.y) < 0.3 * H && std::fabs(d.x) < 2) {
            d.y = d.y > 0 ? 0.4 * H : -0.4 * H;
        } else if (std::fabs(d.x) > 0.05 * W && std::fabs(d.x) < 0.2 * W && std::fabs(d.y) < 2) {
            d.x = d.x > 0 ? 0.3 * W : -0.3 * W;
        } else if ((std::fabs(d.x) > 2 && std::fabs(d.x) < 0.2 * W) || (std::fabs(d.y) > 2 && std::fabs(d.y) < 0.3 * H)) {
            const double uy = points[j + 1].y - points[j].y;
            const double uz = points[j + 1].z - points[j].z;
            const double len = std::hypot(uy, uz);
            if (len > 0) d = {0.4 * H * uy / len, 0.4 * H * uz / len};
        }
        // The whole tail moves by the change, so the later segments keep their length and
        // direction.
        for (std::size_t k = j + 1; k < n; ++k) {
            q[k].x += d.x - d0.x;
            q[k].y += d.y - d0.y;
        }
    }
    const sys::Bound2d shown(q.data(), static_cast<int>(n));
    const double minX = shown.min.x, maxX = shown.max.x, minQ = shown.min.y, maxQ = shown.max.y;
    const double X = maxX - minX;
    const double Y = maxQ - minQ;
    // Only ever shrinks: a sketch grown to Y = 125 in H = 100 gets at most 0.8, and one that fits
    // keeps 1.
    const double t = std::min(Y > 0 ? std::min(1.0, H / Y) : 1.0, X > 0 ? std::min(1.0, W / X) : 1.0);
    const double o = (W - X) / 2;
    std::vector<sys::RebarShapeVertex> v(n);
    for (std::size_t j = 0; j < n; ++j) {
        const double x = (q[j].x - minX) * t;
        const double y = (q[j].y - minQ) * t;
        v[j].x = static_cast<float>(50 + o + x);
        // Sketch y runs downwards while z runs upwards, hence the subtraction; the lowest point
        // lands 2 above the bottom edge.
        v[j].y = static_cast<float>((height - 2) - y);
        v[j].length = lengths[j];
        if (std::fabs(v[j].y) < 4) v[j].flags |= 0x100;
    }
    // The list draws a free shape with the line width it is given, as a whole number.
    visitor->FreeShape(v.data(), static_cast<int>(n), 0, 2);
}

bool CATLT_GangJin::ApplyListEdit(int code, const wchar_t* text) {
    // Comes before every check, so the cached drawing is dropped even when the edit is then
    // refused.
    DropCachedDrawing(this);
    if (text == nullptr) return false;
    // The column sits in bits 8 to 15 of the code, so 0x600 selects case 6.
    switch ((code >> 8) & 0xFF) {
    case 1: {
        // A length of 0 or below would fold the bar back over its neighbouring segment.
        int value = 0;
        if (!ListNumberWithin(L"长度", text, 1, INT32_MAX, &value)) return false;
        const std::size_t i = ListEditItem(code);
        const std::size_t n = points.size();
        // The test for n < 2 must come first: with no points, n - 1 would wrap to a huge unsigned
        // value.
        if (n < 2 || i >= n - 1) return false;
        // The first segment moves its free end, point 0, so the rest of the bar stays put. Any
        // other segment moves its far end: editing segment 1 of four points moves point 2, which
        // also alters segment 2, since point 3 stays.
        if (i == 0) {
            points[0] = PointAtDistance(points[1], points[0], value);
        } else {
            points[i + 1] = PointAtDistance(points[i], points[i + 1], value);
        }
        return true;
    }
    case 4: {
        const sys::GradeDiameter spec = sys::GradeDiameter::FromText(text);
        // Text that gives no valid spec leaves the present grade and diameter in place.
        if (!spec.IsValid()) return false;
        barSpec = spec;
        return true;
    }
    case 5:
        name = sys::TrimBlanks(text);
        return true;
    case 6: {
        // 0, or no number, leaves the count; the bar keeps its count in 16 bits, so a count
        // past them, or below 0, would be stored as another.
        if (sys::ReadTypedLeadingInteger(text) == 0) return false;
        int value = 0;
        if (!ListNumberWithin(L"根数", text, 1, UINT16_MAX, &value)) return false;
        count = static_cast<std::uint16_t>(value);
        return true;
    }
    default:
        return false;
    }
}

} // namespace mirvale
