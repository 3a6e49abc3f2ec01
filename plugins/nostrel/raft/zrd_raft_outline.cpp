// The raft's plan outline: cleaning, the cached plan outline, the label point, the bar angle
// from two points and the vertical relation of two rafts.
#include <cmath>

#include "plugins/nostrel/raft/orient_outline.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/polygon.h"

namespace nostrel {

namespace {
constexpr double kSamePoint = 10.0;  // vertices this close in x and in y are one
constexpr double kCollinear = 5.0;   // a vertex this close to the line of its neighbours goes
// For a unit normal this allows a tilt of about 1.4 degrees from vertical.
constexpr double kUpwardFace = 0.9997;
} // namespace

// The first pass merges vertices anywhere in the outline, not just neighbours, and keeps the
// earlier one. The second drops vertices on a straight run. An index stays put after an erase
// because the next vertex has moved into its place.
void ZrdRaft::NormalizeOutline() {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = i + 1; j < outline.size();) {
            const sys::Point2d d = outline[i].point - outline[j].point;
            if (std::fabs(d.x) < kSamePoint && std::fabs(d.y) < kSamePoint)
                outline.erase(outline.begin() + static_cast<long>(j));
            else
                ++j;
        }
    }
    for (std::size_t j = 0; outline.size() > 2 && j < outline.size();) {
        const std::size_t n = outline.size();
        const sys::Point2d& previous = outline[(j + n - 1) % n].point;
        const sys::Point2d& vertex = outline[j].point;
        const sys::Point2d& next = outline[(j + 1) % n].point;
        const sys::Point2d s = (vertex - previous).Normalized();
        // With s of unit length this is the distance of next from the line through previous and
        // vertex. For (0, 0), (5000, 0), (10000, 4) it is 4, so the middle vertex goes.
        if (std::fabs(s.Perpendicular().Dot(next - vertex)) < kCollinear)
            outline.erase(outline.begin() + static_cast<long>(j));
        else
            ++j;
    }
}

int ZrdRaft::GetOutline(std::vector<sys::Point2d>* out) const {
    out->clear();
    for (const RaftOutlineVertex& v : outline) out->push_back(v.point);
    return static_cast<int>(out->size());
}

void ZrdRaft::SetOutline(const std::vector<sys::Point2d>& points) {
    // Fewer than three points leave the old outline as it was.
    if (points.size() < 3) return;
    outline.clear();
    for (const sys::Point2d& p : points) outline.push_back({p});
    OrientOutline(outline);
    NormalizeOutline();
}

void ZrdRaft::GetPlanOutline(std::vector<sys::Point2d>* out) const { GetOutline(out); }

// Fills the cache once, from the upward faces of a built model or else from the vertices. Loops
// count when their area comes out positive. A model without such a face leaves the cache empty.
void ZrdRaft::EnsurePlanOutline() const {
    if (!planOutline.empty()) return;
    if (model != nullptr && !model->empty()) {
        for (const RaftModelFace& face : *model) {
            if (face.plane.normal.z < kUpwardFace) continue;
            for (const auto& loop : face.loops) {
                std::vector<sys::Point2d> plan;
                for (const sys::Point3d& p : loop) plan.emplace_back(p.x, p.y);
                if (sys::PolygonArea(plan.data(), static_cast<int>(plan.size())) > 0)
                    planOutline.insert(planOutline.end(), plan.begin(), plan.end());
            }
        }
        return;
    }
    GetOutline(&planOutline);
}

sys::Bound2d ZrdRaft::OutlineBounds() const {
    sys::Bound2d box;
    for (const RaftOutlineVertex& v : outline) box.Extend(v.point);
    return box;
}

// The inverse of the label branch in MoveGrip: a labelPosition of 0x3232 holds 50 in both bytes
// and gives the middle of the box.
sys::Point2d ZrdRaft::LabelPoint() const {
    EnsurePlanOutline();
    sys::Bound2d box;
    for (const sys::Point2d& p : planOutline) box.Extend(p);
    if (planOutline.empty()) return sys::Point2d(0, 0);
    const double width = box.max.x - box.min.x;
    const double height = box.max.y - box.min.y;
    return sys::Point2d(box.min.x + width * (labelPosition & 0xFF) * 0.01,
                        box.min.y + height * (labelPosition >> 8) * 0.01);
}

// Sets the bar angle in whole degrees: from (0, 0) to (-100, 100) it is 135. Points closer than 1
// have no usable direction and leave the angle alone; the returned length lets the caller tell.
double ZrdRaft::SetAngleFromPoints(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b - a;
    const double length = d.Length();
    if (length >= 1) {
        const sys::Point2d u = d.Normalized();
        barAngle = static_cast<std::int16_t>(std::lround(std::atan2(u.y, u.x) * 57.295780181884766));
    }
    return length;
}

// Returns 1 for the same top and thickness, 0 for no overlap in height, 2 when the other raft is
// thicker and 3 otherwise, equal thickness included. Rafts that merely touch do not overlap: -600
// to 0 and -1000 to -600 give 0.
int ZrdRaft::VerticalRelation(const ZrdRaft& other) const {
    if (topOffset == other.topOffset && thickness == other.thickness) return 1;
    const long top = topOffset;
    const long bottom = top - thickness;
    const long otherTop = other.topOffset;
    const long otherBottom = otherTop - other.thickness;
    const bool overlap = (bottom >= otherBottom && bottom < otherTop) || (otherBottom >= bottom && otherBottom < top);
    if (!overlap) return 0;
    return other.thickness > thickness ? 2 : 3;
}

} // namespace nostrel
