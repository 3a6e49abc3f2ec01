// The cap's plan outlines: the kind's standard outlines offset from the column's outline
// (the outer one, and for the two-part kinds the middle one), or the outline cut in the cap
// editor; and the cap's plan box from them.
#include <cmath>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace pellimor {

namespace {

sys::Point2d Unit(const sys::Point2d& from, const sys::Point2d& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? sys::Point2d(dx / length, dy / length) : sys::Point2d();
}

// The offset direction at a vertex between the incoming and the outgoing edge: its part
// across either edge is 1, to the right of the edges (outward for a counter-clockwise
// outline); the edge normal where the edges run on straight.
sys::Point2d Miter(const sys::Point2d& in, const sys::Point2d& out) {
    const sys::Point2d a(in.y, -in.x), b(out.y, -out.x);
    const double d = 1 + a.x * b.x + a.y * b.y;
    if (d < 1e-9) return b;
    return {(a.x + b.x) / d, (a.y + b.y) / d};
}

std::vector<sys::PolyVertex> Offset(const std::vector<sys::PolyVertex>& c, double distance) {
    const std::size_t n = c.size();
    std::vector<sys::PolyVertex> out;
    for (std::size_t j = 0; j < n; ++j) {
        const sys::Point2d in = Unit(c[(j + n - 1) % n].point, c[j].point);
        const sys::Point2d next = Unit(c[j].point, c[(j + 1) % n].point);
        const sys::Point2d m = Miter(in, next);
        out.push_back(sys::PolyVertex(c[j].point.x + m.x * distance, c[j].point.y + m.y * distance));
    }
    return out;
}

} // namespace

void CZhuMao_ZuJian::GetOutlines(std::vector<sys::PolyVertex>* outer, std::vector<sys::PolyVertex>* middle,
                                 std::vector<sys::PolyVertex>* columnOutline, const sys::Solid2* section,
                                 bool forceStandard) const {
    if (owner_ == nullptr) return;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    owner_->GetProperty(4, &outlines);
    const std::vector<sys::PolyVertex> c =
        outlines.empty() ? std::vector<sys::PolyVertex>() : outlines.front();
    if (columnOutline != nullptr) *columnOutline = c;
    if (!cutOutline.empty() && !forceStandard) {
        if (outer != nullptr) *outer = cutOutline;
        if (middle != nullptr && section != nullptr && (data.kind == VariableSlope || data.kind == SlopeAndPanel))
            SectionAtLevel(*section, TopLevel() - data.panelHeight, *middle);
        return;
    }
    if (c.size() < 2) return;
    switch (data.kind) {
    case SingleSlope:
        if (outer != nullptr) *outer = Offset(c, data.slopeWidth);
        break;
    case DropPanel:
    case Cage:
        if (outer != nullptr) *outer = Offset(c, data.panelWidth);
        break;
    case VariableSlope:
    case SlopeAndPanel:
        if (middle != nullptr) *middle = Offset(c, data.slopeWidth);
        if (outer != nullptr) *outer = Offset(c, static_cast<double>(data.slopeWidth) + data.panelWidth);
        break;
    default:
        break;
    }
}

void TrialOuterOutline(const CZhuMao_ZuJian& edited, const ZhuMao_Data& trial, std::vector<sys::PolyVertex>& out) {
    CZhuMao_ZuJian copy(edited);
    copy.data = trial;
    out.clear();
    copy.GetOutlines(&out, nullptr, nullptr, true);
}

void CleanOutline(std::vector<sys::PolyVertex>& outline) {
    const auto agree = [](const sys::Point2d& a, const sys::Point2d& b) {
        return std::abs(a.x - b.x) <= 0.01 && std::abs(a.y - b.y) <= 0.01;
    };
    const auto zero = [](const sys::Point2d& v) { return v.x == 0 && v.y == 0; };
    // Each removal shortens the outline, and the same index is tested again. A removal near
    // the end can make the first vertices removable (the outline wraps), so the walk is made
    // again until it removes nothing: an outline cleaned once stays as it is, and a saved cap
    // reads back to the same record.
    for (bool removed = true; removed;) {
        removed = false;
        std::size_t i = 0;
        while (i < outline.size()) {
            const std::size_t n = outline.size();
            const sys::PolyVertex& v = outline[i];
            const sys::Point2d u = Unit(v.point, outline[(i + n - 1) % n].point);
            const sys::Point2d w = Unit(outline[(i + 1) % n].point, v.point);
            if (std::abs(v.bulge) < 0.001 && (agree(u, w) || zero(u) || zero(w))) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            } else {
                ++i;
            }
        }
    }
}

bool CZhuMao_ZuJian::PlanBox(sys::Bound2d* box) const {
    std::vector<sys::PolyVertex> outer;
    GetOutlines(&outer, nullptr, nullptr, false);
    if (outer.empty()) return false;
    std::vector<sys::Point2d> points;
    sys::TessellateBulgePolyline(outer.data(), static_cast<int>(outer.size()), true, points);
    for (const sys::PolyVertex& v : outer)
        points.push_back(v.point);
    *box = sys::Bound2d(points.data(), static_cast<int>(points.size()));
    return true;
}

} // namespace pellimor
