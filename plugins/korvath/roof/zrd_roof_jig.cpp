/*
 * Builds a roof's outline click by click, directly in the roof that the command owns. AddPoint
 * fixes a corner and appends a fresh moving entry, Draw drags that entry along with the cursor,
 * and Finish takes it off. Until Finish has run, a started outline therefore holds one entry more
 * than the corners placed.
 */
#include "plugins/korvath/roof/zrd_roof_jig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

constexpr double kPreviewWidth = 15.0;
// A plane whose normal has less upward part than this has no height at a plan point: the
// first three corners lie on one line in plan.
constexpr double kVerticalPlane = 1e-9;

} // namespace

bool ZrdRoof::ZrdRoofJig::GetBasePoint(sys::Point3d& out) {
    const std::vector<sys::Point3d>& o = roof_.outline;
    if (o.empty()) return false;
    const sys::Point3d& last = o.size() >= 2 ? o[o.size() - 2] : o.back();
    out = sys::Point3d(last.x, last.y, 0.0);
    return true;
}

void ZrdRoof::ZrdRoofJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    std::vector<sys::Point3d>& o = roof_.outline;
    if (o.empty() || draw == nullptr) return;
    // Only the plan position follows the cursor; the height stays as AddPoint left it and is
    // replaced when the entry is fixed.
    o.back().x = cursor.point.x;
    o.back().y = cursor.point.y;
    std::vector<sys::Point2d> plan;
    roof_.GetPlanOutline(&plan);
    draw->DrawPolyline(plan.data(), static_cast<int>(plan.size()), kPreviewWidth, true);
}

int ZrdRoof::ZrdRoofJig::FixedCount() const {
    return roof_.outline.empty() ? 0 : static_cast<int>(roof_.outline.size()) - 1;
}

void ZrdRoof::ZrdRoofJig::AddPoint(const sys::Point2d& p, int height) {
    std::vector<sys::Point3d>& o = roof_.outline;
    if (o.size() >= kMaxCorners) return;
    if (o.empty()) {
        o.emplace_back(p.x, p.y, height);
    } else {
        // The loop stops short of the moving entry, which Draw keeps under the cursor and which
        // would otherwise match the click itself.
        for (std::size_t i = 0; i + 1 < o.size(); ++i) {
            if (std::abs(o[i].x - p.x) < kSameCorner && std::abs(o[i].y - p.y) < kSameCorner) return;
        }
        o.back() = sys::Point3d(p.x, p.y, height);
    }
    // The size counts just the fixed corners here, because the new moving entry is appended last.
    // Size 3 is thus the moment when the plane becomes known.
    if (o.size() == 3) {
        const sys::Point3d a = o[0].Subtract(o[1]).Normalized();
        const sys::Point3d b = o[2].Subtract(o[1]).Normalized();
        roof_.normal = a.Cross(b).Normalized();
    } else if (o.size() > 3) {
        roof_.PlaneHeightAt(o.back());
    }
    o.emplace_back(p.x, p.y, height);
}

bool ZrdRoof::ZrdRoofJig::Finish() {
    std::vector<sys::Point3d>& o = roof_.outline;
    // Three fixed corners and the moving entry make four.
    if (o.size() < 4) return false;
    o.pop_back();
    // The negated comparison also refuses a normal that is not a number.
    if (!(std::abs(roof_.normal.z) > kVerticalPlane)) return false;
    std::size_t b = 0;
    double smallestX = 1.79769e+308;
    double smallestY = 1.79769e+308;
    for (std::size_t i = 0; i < o.size(); ++i) {
        if (o[i].x < smallestX) {
            b = i;
            smallestX = o[i].x;
        } else if (o[i].y < smallestY) {
            b = i;
            smallestY = o[i].y;
        }
    }
    const std::size_t n = o.size();
    const sys::Point3d& next = o[(b + 1) % n];
    const sys::Point3d& before = o[(b + n - 1) % n];
    const double nx = next.x - o[b].x, ny = next.y - o[b].y;
    const double qx = before.x - o[b].x, qy = before.y - o[b].y;
    if (nx * qy - ny * qx < 0) std::reverse(o.begin(), o.end());
    if (roof_.normal.z < 0) {
        std::reverse(o.begin(), o.end());
        roof_.normal = roof_.normal.Multiply(-1.0);
    }
    return true;
}

} // namespace korvath
