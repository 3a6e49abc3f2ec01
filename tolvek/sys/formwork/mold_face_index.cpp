// sys::MoldFaceIndex: filing faces by plane and grid cell, and the candidate search.
#include "tolvek/sys/formwork/mold_face_index.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/loop_face_geometry.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/mold_member.h"

namespace sys {

namespace {

// Normals are filed in steps of 1/64 per coordinate, offsets in steps of 32 mm: a step larger
// than the tolerance keeps every query to one or two steps per coordinate.
constexpr double kNormalSteps = 64.0;
constexpr double kOffsetStep = 32.0;
// The contact test lets the normals of facing faces differ by a sine of sqrt(3e-7) (5.5e-4);
// the search takes twice that.
constexpr double kNormalReach = 1e-3;
constexpr double kOffsetReach = 10.0 + 1e-6;
// A normal this close to unit length keeps the contact test's angle within the reach.
constexpr double kUnitLength = 1e-6;
constexpr double kCell = 4000.0;
// Numbers beyond this (mm) are not filed in the grid; their faces are answered always.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 256;

std::int64_t Step(double value, double step) {
    return static_cast<std::int64_t>(std::floor(value / step));
}

bool Finite(const Point3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Within(const Bound3d& box) {
    for (const Point3d& p : {box.min, box.max})
        if (!Finite(p) || std::fabs(p.x) > kGridLimit || std::fabs(p.y) > kGridLimit ||
            std::fabs(p.z) > kGridLimit)
            return false;
    return true;
}

// A plane the index can file: unit normal and finite offset within the grid.
bool Regular(const Plane3d& plane) {
    const double length = plane.normal.Length();
    return Finite(plane.normal) && std::fabs(length - 1.0) <= kUnitLength && std::isfinite(plane.d) &&
           std::fabs(plane.d) <= kGridLimit;
}

Bound3d BoxOf(const std::vector<std::vector<Point3d>>& loops) {
    Bound3d box;
    for (const auto& loop : loops)
        for (const Point3d& p : loop)
            box.Extend(p);
    return box;
}

// The two coordinates of the plane a face is flattened onto (sys::ProjectionAxis).
void PlaneCoordinates(int axis, const Point3d& p, double& u, double& v) {
    const Point2d uv = Project2d(p, axis);
    u = uv.x;
    v = uv.y;
}

bool Overlap(const Bound3d& a, const Bound3d& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

} // namespace

std::size_t MoldFaceIndex::GroupKeyHash::operator()(const GroupKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t part : {k.nx, k.ny, k.nz, k.d}) {
        h ^= static_cast<std::uint64_t>(part);
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

MoldFaceIndex::MoldFaceIndex(const std::vector<std::unique_ptr<MoldMember>>& members) {
    std::size_t count = 0;
    for (const auto& member : members)
        for (const auto& piece : member->pieces)
            count += piece->faces.size();
    faces_.reserve(count);
    for (const auto& member : members) {
        const std::uint64_t owner = member->entity ? member->entity->Handle() : 0;
        for (const auto& piece : member->pieces)
            for (const auto& face : piece->faces)
                faces_.push_back({face.get(), BoxOf(face->loops), owner});
    }
    // The cells are counted before they are filed: a storey's list runs to millions of entries,
    // and growing it step by step costs more than filing it.
    std::vector<CellRange> ranges(faces_.size());
    std::size_t entries = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        ranges[i] = File(static_cast<std::uint32_t>(i));
        if (ranges[i].group != kNoGroup)
            entries += static_cast<std::size_t>(ranges[i].u1 - ranges[i].u0 + 1) *
                       static_cast<std::size_t>(ranges[i].v1 - ranges[i].v0 + 1);
    }
    cells_.reserve(entries);
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const CellRange& r = ranges[i];
        if (r.group == kNoGroup) continue;
        for (std::int32_t u = r.u0; u <= r.u1; ++u)
            for (std::int32_t v = r.v0; v <= r.v1; ++v)
                cells_.push_back({r.group, u, v, static_cast<std::uint32_t>(i)});
    }
    std::sort(cells_.begin(), cells_.end());
}

MoldFaceIndex::CellRange MoldFaceIndex::File(std::uint32_t number) {
    const Face& entry = faces_[number];
    const Plane3d& plane = entry.face->plane;
    // Without a normal or a point a face covers nothing.
    if (plane.normal.LengthSquared() == 0.0 || entry.box.IsEmpty()) return {};
    if (!Regular(plane) || !Within(entry.box)) {
        strays_.push_back(number);
        return {};
    }
    const Point3d n = plane.normal.Multiply(1.0 / plane.normal.Length());
    const GroupKey key{Step(n.x, 1.0 / kNormalSteps), Step(n.y, 1.0 / kNormalSteps),
                       Step(n.z, 1.0 / kNormalSteps), Step(plane.d, kOffsetStep)};
    const auto [at, made] = groupNumbers_.try_emplace(key, static_cast<std::uint32_t>(groups_.size()));
    if (made) groups_.push_back({ProjectionAxis(n), {}, {}});
    const std::uint32_t g = at->second;
    Group& group = groups_[g];
    group.faces.push_back(number);

    double u0, v0, u1, v1;
    PlaneCoordinates(group.axis, entry.box.min, u0, v0);
    PlaneCoordinates(group.axis, entry.box.max, u1, v1);
    const std::int64_t cu0 = Step(u0, kCell), cu1 = Step(u1, kCell);
    const std::int64_t cv0 = Step(v0, kCell), cv1 = Step(v1, kCell);
    if ((cu1 - cu0 + 1) * (cv1 - cv0 + 1) > kMaxCells) {
        group.large.push_back(number);
        return {};
    }
    // Within the grid's limit a cell number fits 32 bits.
    return {g, static_cast<std::int32_t>(cu0), static_cast<std::int32_t>(cu1), static_cast<std::int32_t>(cv0),
            static_cast<std::int32_t>(cv1)};
}

void MoldFaceIndex::Search(std::uint32_t g, const Bound3d& box, std::vector<std::uint32_t>& found) const {
    const Group& group = groups_[g];
    auto take = [&](std::uint32_t number) {
        if (Overlap(faces_[number].box, box)) found.push_back(number);
    };
    for (std::uint32_t number : group.large)
        take(number);
    double u0, v0, u1, v1;
    PlaneCoordinates(group.axis, box.min, u0, v0);
    PlaneCoordinates(group.axis, box.max, u1, v1);
    const std::int64_t cu0 = Step(u0, kCell), cu1 = Step(u1, kCell);
    const std::int64_t cv0 = Step(v0, kCell), cv1 = Step(v1, kCell);
    if ((cu1 - cu0 + 1) * (cv1 - cv0 + 1) > static_cast<std::int64_t>(group.faces.size())) {
        // A query larger than the group: its faces one by one (the large ones again, which the
        // caller's sort removes).
        for (std::uint32_t number : group.faces)
            take(number);
        return;
    }
    // No face lies in a cell beyond 32 bits; the query's range is cut to those.
    const auto clamp = [](std::int64_t c) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, INT32_MIN, INT32_MAX));
    };
    const std::int32_t qu0 = clamp(cu0), qu1 = clamp(cu1), qv0 = clamp(cv0), qv1 = clamp(cv1);
    for (std::int64_t cu = qu0; cu <= qu1; ++cu) {
        // The cells of one column of the query lie next to each other in the sorted list.
        const auto u = static_cast<std::int32_t>(cu);
        auto cell = std::lower_bound(cells_.begin(), cells_.end(), CellEntry{g, u, qv0, 0});
        for (; cell != cells_.end() && cell->group == g && cell->u == u && cell->v <= qv1; ++cell)
            take(cell->face);
    }
}

void MoldFaceIndex::Candidates(const LoopFace& f, std::vector<const MoldFace*>& out,
                               std::vector<std::uint64_t>* owners) const {
    out.clear();
    if (owners != nullptr) owners->clear();
    const Plane3d& plane = f.plane;
    if (plane.normal.LengthSquared() == 0.0) return; // a face without a normal faces nothing
    const Bound3d box = BoxOf(f.loops);
    if (box.IsEmpty()) return; // nor does one without points
    if (!Regular(plane) || !Within(box)) {
        for (const Face& entry : faces_) {
            out.push_back(entry.face);
            if (owners != nullptr) owners->push_back(entry.owner);
        }
        return;
    }

    // Where a face g facing f may lie: lifting a point p of f along f's main axis onto g's plane
    // moves it by at most (10 + |g.n + f.n| |p|) / |g.n| on that axis, |g.n| on it being above
    // 1/sqrt(3) less the normals' difference; the outline Boolean snaps within 2 mm more.
    double reach = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double c = std::max(std::fabs(box.min.Coordinate(i)), std::fabs(box.max.Coordinate(i)));
        reach += c * c;
    }
    const double margin = 5.0 + 1.75 * (10.0 + kNormalReach * std::sqrt(reach));
    const Bound3d search = box.Inflate(margin, margin, margin);

    const Point3d target = plane.normal.Multiply(-1.0 / plane.normal.Length());
    std::int64_t lo[4], hi[4];
    for (int i = 0; i < 3; ++i) {
        lo[i] = Step(target.Coordinate(i) - kNormalReach, 1.0 / kNormalSteps);
        hi[i] = Step(target.Coordinate(i) + kNormalReach, 1.0 / kNormalSteps);
    }
    lo[3] = Step(-plane.d - kOffsetReach, kOffsetStep);
    hi[3] = Step(-plane.d + kOffsetReach, kOffsetStep);

    std::vector<std::uint32_t> found = strays_;
    for (std::int64_t nx = lo[0]; nx <= hi[0]; ++nx)
        for (std::int64_t ny = lo[1]; ny <= hi[1]; ++ny)
            for (std::int64_t nz = lo[2]; nz <= hi[2]; ++nz)
                for (std::int64_t d = lo[3]; d <= hi[3]; ++d) {
                    const auto group = groupNumbers_.find(GroupKey{nx, ny, nz, d});
                    if (group != groupNumbers_.end()) Search(group->second, search, found);
                }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    out.reserve(found.size());
    if (owners != nullptr) owners->reserve(found.size());
    for (std::uint32_t number : found) {
        out.push_back(faces_[number].face);
        if (owners != nullptr) owners->push_back(faces_[number].owner);
    }
}

} // namespace sys
