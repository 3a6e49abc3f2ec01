#include "plugins/korvath/forms/roof_di_jig.h"

#include <algorithm>
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

constexpr double kScale = 1000.0;
constexpr double kSmallest = 10.0;
constexpr double kOnLine = 3.0;

ClipperLib::IntPoint ToClipper(const sys::Point2d& p) {
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                                static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
}

bool StrictlyInside(const std::vector<sys::Point2d>& polygon, const sys::Point2d& p) {
    ClipperLib::Path path;
    for (const sys::Point2d& q : polygon)
        path.push_back(ToClipper(q));
    return ClipperLib::PointInPolygon(ToClipper(p), path) == 1;
}

void Outlined(sys::WorldDraw* draw, const std::vector<sys::Point2d>& polygon) {
    const int n = static_cast<int>(polygon.size());
    draw->FillPolygon2d(polygon.data(), n, 0, 0.3);
    draw->DrawPolyline(polygon.data(), n, 1.0, true);
}

double DistanceToLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b.Subtract(a);
    const double length = d.Length();
    if (length <= 0) return p.Subtract(a).Length();
    return std::abs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / length;
}

} // namespace

void OrientCounterClockwise(std::vector<sys::Point2d>* polygon) {
    double twice = 0;
    const std::size_t n = polygon->size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = (*polygon)[i == 0 ? n - 1 : i - 1];
        const sys::Point2d& b = (*polygon)[i];
        twice += a.x * b.y - b.x * a.y;
    }
    if (twice < 0) std::reverse(polygon->begin(), polygon->end());
}

bool ZrdRoofDiJin::RoofDiJig::PickRegion(const sys::Point2d& p) {
    if (regions_ == nullptr) return false;
    for (const std::vector<sys::Point2d>& region : *regions_) {
        if (StrictlyInside(region, p)) {
            points = region;
            return true;
        }
    }
    return false;
}

bool ZrdRoofDiJin::RoofDiJig::GetBasePoint(sys::Point3d& out) {
    if (points.size() < 2 || regions_ != nullptr) return false;
    const sys::Point2d& p = points[points.size() - 2];
    out = sys::Point3d(p.x, p.y, 0);
    return true;
}

void ZrdRoofDiJin::RoofDiJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d at(cursor.point.x, cursor.point.y);
    if (regions_ != nullptr) {
        points.clear();
        if (PickRegion(at)) {
            draw->SetColor(255, 255, 255);
            Outlined(draw, points);
        }
        return;
    }
    const std::size_t n = points.size();
    if (n < 2) return;
    if (n > 2) {
        if (n > 3)
            draw->SetColor(255, 255, 255);
        else
            draw->SetColor(0, 181, 247);
        points.back() = at;
        Outlined(draw, points);
    }
    if (n <= 3) {
        draw->SetColor(255, 255, 255);
        const sys::Point2d corner = n == 3 ? points[1] : at;
        const sys::Bound2d box(points.front(), corner);
        if (box.max.x - box.min.x >= kSmallest && box.max.y - box.min.y >= kSmallest) {
            Outlined(draw, {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}});
        } else {
            draw->DrawLine3d(sys::Point3d(points.front().x, points.front().y, 0), sys::Point3d(corner.x, corner.y, 0));
        }
    }
}

bool ZrdRoofDiJin::RoofDiJig::Finish(std::vector<sys::Point2d>* outline) {
    if (outline == nullptr) return false;
    if (regions_ != nullptr) {
        if (outline->size() != 1) return false;
        const sys::Point2d p = outline->front();
        outline->clear();
        if (!PickRegion(p)) return false;
        *outline = points;
    } else if (points.size() < 3) {
        return false;
    } else if (points.size() == 3) {
        const sys::Bound2d box(points[0], points[1]);
        if (box.max.x - box.min.x < kSmallest || box.max.y - box.min.y < kSmallest) return false;
        *outline = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
    } else {
        std::vector<sys::Point2d> list(points.begin(), points.end() - 1);
        // A point lying on the line from the previous kept point to the next one goes.
        std::vector<sys::Point2d> kept;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const sys::Point2d& previous = kept.empty() ? list.back() : kept.back();
            if (i + 1 < list.size() && DistanceToLine(list[i + 1], previous, list[i]) < kOnLine) continue;
            kept.push_back(list[i]);
        }
        *outline = std::move(kept);
    }
    OrientCounterClockwise(outline);
    return true;
}

} // namespace korvath
