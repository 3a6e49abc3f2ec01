/*
 * Stores, compares and draws a set of distribution bars whose figures lie in the section plane.
 * Write and ReadRecord put the hooks and shapes behind the base class's record, so the two must
 * change together, field for field. DrawBars repeats the whole list of shapes at each position in
 * the flight's frame, while DescribeShape works from the first shape alone. Both take their hook
 * codes from StartCode and EndCode, which turn a stored byte of 0 or 1 into 0 and a byte of 3 into
 * 2.
 */
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/nearly_same_paths.h"
#include "tolvek/sys/plugin/stirrup_path_kind.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// The straight distance between two vertices; a bulge is not counted, so an arc gives its chord.
double Gap(const sys::PolyVertex& a, const sys::PolyVertex& b) {
    return std::hypot(b.point.x - a.point.x, b.point.y - a.point.y);
}

} // namespace

const sys::ClassDescriptor CTc_FB_GangJin::ClassDesc{"CTc_FB_GangJin", &sys::ZrRebar::ClassDesc,
                                                     &CTc_FB_GangJin::Create};

sys::HandledObject* CTc_FB_GangJin::Create() {
    return new (std::nothrow) CTc_FB_GangJin();
}

sys::HandledObject* CTc_FB_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CTc_FB_GangJin& bar) {
        CopyBaseTo(bar);
        bar.startHook = startHook;
        bar.endHook = endHook;
        bar.shapes = shapes;
    });
}

bool CTc_FB_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CTc_FB_GangJin& o) {
        return SameFirstGap(o) && sys::NearlySamePaths(shapes, o.shapes) && BaseEquals(o) &&
               startHook == o.startHook && endHook == o.endHook;
    });
}

void CTc_FB_GangJin::Write(sys::WriteStream* stream) const {
    CATLT_FB_GangJin::Write(stream);
    sys::WriteStream& s = *stream;
    // The count is stored in 16 bits: 65536 shapes would go out as 0, and a reader would take the
    // vertices for whatever comes next. The same holds for the vertex count of each shape.
    if (shapes.size() > 0xFFFF) throw "err";
    s.WriteByte(kOwnVersion);
    s.WriteByte(startHook);
    s.WriteByte(endHook);
    s.WriteUInt16(static_cast<std::uint16_t>(shapes.size()));
    for (const auto& shape : shapes) {
        if (shape.size() > 0xFFFF) throw "err";
        s.WriteUInt16(static_cast<std::uint16_t>(shape.size()));
        for (const sys::PolyVertex& v : shape) {
            s.WritePoint2d(v.point);
            s.WriteFloat(v.bulge);
        }
    }
}

void CTc_FB_GangJin::ReadRecord(sys::ReadStream& s) {
    CATLT_FB_GangJin::ReadRecord(s);
    const std::uint8_t version = s.ReadByte();
    if (version > kOwnVersion) throw "err";
    startHook = s.ReadByte();
    endHook = s.ReadByte();
    // Collected apart from the member; for a version without shapes the empty list still replaces
    // what the object held.
    std::vector<std::vector<sys::PolyVertex>> read;
    if (version >= kOwnVersion) {
        for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
            std::vector<sys::PolyVertex> shape;
            for (int k = 0, m = s.ReadUInt16(); k < m; ++k) {
                const sys::Point2d p = s.ReadPoint2d();
                const float bulge = s.ReadFloat();
                shape.emplace_back(p, bulge);
            }
            read.push_back(std::move(shape));
        }
    }
    shapes = std::move(read);
}

void CTc_FB_GangJin::DrawBars(sys::WorldDraw* draw) const {
    sys::Matrix44 m;
    int w = 0;
    // Left before the first PushMatrix, so the matrix stack stays balanced.
    if (!FlightFrame(m, w)) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const sys::Point2d u = DirectionAt(i);
        // A push and pop for each position makes its move start from the flight's frame and not
        // from the bar before.
        draw->PushMatrix();
        draw->Translate(0, positions[i].x, positions[i].y);
        // The quarter turn stands the figure up: for a direction of (1, 0) the angle is 0, and 90
        // degrees about x takes the shape's y to the frame's z. A slope adds its own angle.
        draw->Rotate(u.Angle() + std::numbers::pi / 2, {1, 0, 0});
        for (const auto& shape : shapes)
            draw->DrawBulgeTube(shape.data(), static_cast<int>(shape.size()), 4.0, 6.0, StartCode(), EndCode(), 10,
                                false);
        draw->PopMatrix();
    }
    draw->PopMatrix();
}

void CTc_FB_GangJin::DescribeShape(Perform* visitor, int width, int) const {
    if (visitor == nullptr || shapes.empty() || shapes.front().empty()) return;
    const std::vector<sys::PolyVertex>& v = shapes.front();
    const int a = StartCode(), b = EndCode();
    switch (sys::ClassifyStirrupPath(v)) {
    case sys::kRectangularHoop:
        visitor->Stirrup(static_cast<std::uint64_t>(Gap(v[1], v[2])), static_cast<std::uint64_t>(Gap(v[0], v[1])), a,
                         b, sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    case sys::kStraightTie:
        visitor->StraightBar(static_cast<std::uint64_t>(Gap(v[0], v[1])), a, b, 90);
        return;
    default:
        break;
    }
    // One factor taken from the width scales both axes, so no largest y is needed.
    double minX = v[0].point.x, maxX = minX, minY = v[0].point.y;
    for (const sys::PolyVertex& p : v) {
        minX = std::min(minX, p.point.x);
        maxX = std::max(maxX, p.point.x);
        minY = std::min(minY, p.point.y);
    }
    // A shape without breadth is drawn at its own size.
    const double f = maxX > minX ? width / (maxX - minX) : 1.0;
    std::vector<sys::RebarShapeVertex> records(v.size());
    for (std::size_t j = 0; j < v.size(); ++j) {
        // With width 200 and x from -50 to 350, f is 0.5 and a vertex at x 150 lands at 100. The
        // lowest vertex gets y 0 and higher ones go negative.
        records[j].x = static_cast<float>((v[j].point.x - minX) * f);
        records[j].y = static_cast<float>(-(v[j].point.y - minY) * f);
        // Lengths come from the unscaled vertices, rounded: 149.6 gives 150. The last vertex
        // starts no segment.
        if (j + 1 < v.size()) records[j].length = static_cast<std::int64_t>(Gap(v[j], v[j + 1]) + 0.5);
    }
    // Hook codes take bits 3 to 6 (15 << 3 is 0x78), clear of 0x80, so the last record can hold
    // both. With a single vertex, first and last are the same record, hence the or.
    records.back().flags |= 0x80;
    records.front().flags |= static_cast<std::uint16_t>((std::abs(a) & 15) << 3);
    records.back().flags |= static_cast<std::uint16_t>((std::abs(b) & 15) << 3);
    visitor->Polyline(records.data(), static_cast<int>(records.size()), 255, 255);
}

} // namespace mirvale
