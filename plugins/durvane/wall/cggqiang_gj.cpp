// The column-wall's class descriptor, construction, stored record and queries.
//
// Record (version 3); var is the signed var-int, text a counted UTF-8 block:
//   byte 3 | text name | byte locked | byte layer | var bottomOffset | var topOffset |
//   var n | n x {point (2 doubles), float bulge} | text material | text spec |
//   byte memberType | uint32 colour word (from 2) | point labelOffset (from 3)
// A field that an older record lacks keeps its current value.
#include "plugins/durvane/wall/cggqiang_gj.h"

#include <cmath>
#include <new>
#include <utility>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// Keys other modules ask a column-wall besides the base's.
constexpr int kPlanBoxKey = 2;
constexpr int kBoxKey = 3;
// Both outline keys give the same answer.
constexpr int kOutlinesKey = 4;
constexpr int kOutlinesAltKey = 26;

// An edge is an arc above this bulge; a circle's bulges lie this close to 1.
constexpr double kArcBulge = 0.01;
constexpr double kCircleTolerance = 0.01;

} // namespace

// The name here is also the one that CollectColumnWallsOverlapping searches a floor by.
const sys::ClassDescriptor CGGQiangGj::ClassDesc{"CGGQiangGj", &sys::ZrRebarOwner::ClassDesc, &CGGQiangGj::Create};

sys::HandledObject* CGGQiangGj::Create() {
    // Gives null instead of throwing when the memory for the object cannot be had.
    return new (std::nothrow) CGGQiangGj();
}

CGGQiangGj::CGGQiangGj() = default;

CGGQiangGj::CGGQiangGj(const std::vector<sys::PolyVertex>& vertices) : CGGQiangGj() {
    outline = vertices;
}

CGGQiangGj::CGGQiangGj(const sys::Point2d* points, int count) : CGGQiangGj() {
    // A null array or a count of zero or less leaves the outline empty.
    for (int i = 0; points != nullptr && i < count; ++i) outline.emplace_back(points[i]);
}

sys::HandledObject* CGGQiangGj::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CGGQiangGj& wall) {
        // The base copies the fields it holds; the outline and the member type are this class's
        // own and have to be added here, as must any new field.
        CopyWallFieldsTo(wall);
        wall.outline = outline;
        wall.memberType = memberType;
    });
}

bool CGGQiangGj::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CGGQiangGj& o) -> bool {
        if (outline.size() != o.outline.size()) return false;
        // Coordinates and bulges are compared exactly and index by index, so the same shape
        // started from another vertex is not equal. The size test above keeps the index valid in
        // both lists.
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (!(outline[i].point == o.outline[i].point) || outline[i].bulge != o.outline[i].bulge) return false;
        return SameWallFields(o) && memberType == o.memberType;
    });
}

void CGGQiangGj::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    WriteWallHead(s);
    // The count goes before the vertices because the reader needs it to know where the outline
    // ends.
    s.WriteVarInt(static_cast<std::int32_t>(outline.size()));
    for (const sys::PolyVertex& v : outline) {
        s.WritePoint2d(v.point);
        s.WriteFloat(v.bulge);
    }
    WriteWallMaterial(s);
    s.WriteByte(memberType);
    WriteWallTail(s);
}

void CGGQiangGj::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    // A newer record may have another layout, so it is refused before anything of the member
    // changes.
    if (version > kVersion) throw "err";
    // Read apart, so that a record that does not read changes nothing.
    WallFields r;
    ReadWallHead(s, r);
    const std::int32_t n = ReadVarCount(s);
    std::vector<sys::PolyVertex> readOutline;
    for (std::int32_t i = 0; i < n; ++i) {
        sys::PolyVertex v;
        v.point = s.ReadPoint2d();
        v.bulge = s.ReadFloat();
        readOutline.push_back(v);
    }
    ReadWallMaterial(s, r);
    const std::uint8_t readType = s.ReadByte();
    // Colour came with version 2 and the label offset with version 3, so a version 1 record keeps
    // this wall's present values for both.
    ReadWallTail(s, version, 2, 3, r);

    // All reading is done by now; the steps from here on only move the results into the member,
    // which frees the old outline's hatch as well.
    TakeWallFields(std::move(r));
    outline = std::move(readOutline);
    memberType = readType;
}

bool CGGQiangGj::IsCircle() const {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle and two of
    // them close a full one. The sign matters: bulges of -1 do not pass.
    return outline.size() == 2 && std::fabs(outline[0].bulge - 1.0) < kCircleTolerance &&
           std::fabs(outline[1].bulge - 1.0) < kCircleTolerance;
}

void CGGQiangGj::TessellateOutline(std::vector<sys::Point2d>& out) const {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline[i];
        // Flatter edges count as straight: at a bulge of 0.01 an edge 1000 long rises only 5 from
        // its chord. The index wraps round so that the last edge closes on the first vertex.
        if (std::fabs(v.bulge) > kArcBulge)
            TessellateBulgeEdge2d(v, outline[(i + 1) % n].point, out);
        else
            out.push_back(v.point);
    }
}

sys::Bound2d CGGQiangGj::PlanBox() const {
    std::vector<sys::Point2d> ring;
    // The box needs the arc points, not just the vertices: a circle with vertices (0,0) and
    // (1000,0) reaches about 500 to either side, while its vertices alone span no height.
    TessellateOutline(ring);
    sys::Bound2d box;
    for (const sys::Point2d& p : ring) box.Extend(p);
    return box;
}

sys::Point2d CGGQiangGj::NumberingPoint() const {
    return outline.empty() ? sys::Point2d() : outline[0].point;
}

int CGGQiangGj::ConcreteGrade() const {
    // The base uses this grade for its grade query and material texts, so changing the member type
    // changes those answers too.
    return FloorConcreteGrade(BlockId(), memberType != 0 ? kFamilyColumn : kFamilyWall);
}

bool CGGQiangGj::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    // The base's keys are tried first, so a key added below must not repeat one of them.
    if (WallQuery(key, out)) return true;
    switch (key) {
    case kPlanBoxKey: {
        const sys::Bound2d box = PlanBox();
        if (box.IsEmpty()) return false;
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    case kBoxKey: {
        const sys::Bound2d box = PlanBox();
        // An empty outline has no box, and `out` is then left untouched.
        if (box.IsEmpty()) return false;
        *static_cast<sys::Bound3d*>(out) =
            sys::Bound3d(sys::Point3d(box.min.x, box.min.y, bottomOffset),
                         sys::Point3d(box.max.x, box.max.y, static_cast<double>(StoreyHeight()) + topOffset));
        return true;
    }
    case kOutlinesKey:
    case kOutlinesAltKey: {
        auto& list = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        // The list is emptied even when the answer is false, so nothing from an earlier call
        // remains in it.
        list.clear();
        if (outline.empty()) return false;
        list.push_back(outline);
        return true;
    }
    default: return false;
    }
}

void CollectColumnWallsOverlapping(const sys::Bound2d& box, std::vector<CGGQiangGj*>& out) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    std::vector<sys::HandledObject*> found;
    // Walls are appended to `out` without clearing it, so earlier contents stay.
    CollectFloorEntities(database->CurrentFloorId(), CGGQiangGj::ClassDesc.name, found);
    for (sys::HandledObject* object : found) {
        auto* wall = dynamic_cast<CGGQiangGj*>(object);
        if (wall == nullptr) continue;
        sys::Bound2d extent;
        // A wall with an empty outline has no plan box and is passed over here.
        if (wall->GetProperty(kPlanBoxKey, &extent) && sys::Bound2d::IntersectsStrictly(extent, box))
            out.push_back(wall);
    }
}

} // namespace durvane
