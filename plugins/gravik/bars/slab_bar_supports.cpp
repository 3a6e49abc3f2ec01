/*
 * Finds what a bar's end rests on by walking the current floor's entities in index order and
 * stopping at the first that fits, which need not be the nearest. FindSupport reports the kind and
 * hands over the outline that was crossed, ProbeSupport measures along the bar between the faces
 * of that outline, and SupportWidth turns a failed measurement into a negative fallback. A slab is
 * recognised by the bar's end point lying in it and hands over no outline, so it sets a type yet
 * has no width.
 */
#include "plugins/gravik/bars/slab_bar_supports.h"

#include <cmath>
#include <cstring>
#include <string>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace gravik {

namespace {

constexpr int kOutlineKey = 4;

// Exact class names choose the kind; anything else gives −1 and is skipped. 4 is absent because
// FindSupport derives it from a slab.
int SupportType(const std::string& name) {
    if (name == "ZrdFoucs") return 1;
    if (name == "CQiangGouJian") return 2;
    if (name == "CZhuGouJian") return 3;
    if (name == "Gravik") return 5;
    if (name == "CMenLiangGouJian") return 6;
    return -1;
}

bool BoxesOverlap(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& a, const sys::Point2d& b) {
    if (outline.empty()) return false;
    double x0 = outline[0].point.x, x1 = x0, y0 = outline[0].point.y, y1 = y0;
    for (const sys::PolyVertex& v : outline) {
        x0 = std::min(x0, v.point.x), x1 = std::max(x1, v.point.x);
        y0 = std::min(y0, v.point.y), y1 = std::max(y1, v.point.y);
    }
    return !(std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 ||
             std::min(a.y, b.y) > y1);
}

// The modulo closes the outline from its last vertex to its first. A probe wholly inside the
// outline crosses no edge and so finds nothing.
bool CrossesAnEdge(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& a, const sys::Point2d& b) {
    for (std::size_t k = 0; k < outline.size(); ++k)
        if (SegmentsCross(a, b, outline[k].point, outline[(k + 1) % outline.size()].point, nullptr)) return true;
    return false;
}

} // namespace

void FindSupport(std::vector<std::vector<sys::PolyVertex>>& outlines, const sys::Point2d& from, const sys::Point2d& to,
                 int& type, int& value, bool anyOffset) {
    type = -1;
    sys::Database* db = OpenDatabase();
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    if (db == nullptr || document == nullptr || floor == nullptr) return;
    const std::int64_t layer = document->CurrentLayer();
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const sys::HandledObject* object = db->GetObject(floor->EntityAt(i));
        if (object == nullptr) continue;
        const int kind = SupportType(object->GetClassDesc()->name);
        if (kind < 0) continue;
        const auto* entity = static_cast<const sys::Entity*>(object);
        // Beams and slabs count only on the current layer, while walls, columns and lintels count
        // on any.
        if ((kind == 1 || kind == 5) && entity->Layer() != layer) continue;
        std::vector<std::vector<sys::PolyVertex>> own;
        if (!object->GetProperty(kOutlineKey, &own)) continue;
        for (const std::vector<sys::PolyVertex>& outline : own) {
            if (outline.size() < 2) continue;
            if (kind == 5) {
                if (sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), to) == 0) continue;
                const auto* slab = static_cast<const Gravik*>(object);
                // value is written only in this branch; for other types it keeps what the caller
                // put in.
                if (anyOffset || slab->Lowered()) {
                    type = 4;
                    value = slab->TopOffset();
                } else {
                    type = 5;
                }
                return;
            }
            if (BoxesOverlap(outline, from, to) && CrossesAnEdge(outline, from, to)) {
                outlines.push_back(outline);
                type = kind;
                return;
            }
        }
    }
}

int ProbeSupport(const sys::Point2d& from, const sys::Point2d& to, int& type, int& value, bool anyOffset) {
    std::vector<std::vector<sys::PolyVertex>> outlines;
    FindSupport(outlines, from, to, type, value, anyOffset);
    if (type < 0 || outlines.empty()) return -1;
    const sys::Point2d along = (to - from).Normalized();
    // A short probe may end inside the support, so one under 1000 is lengthened by 1700 to reach
    // for the far face: 300 becomes 2000.
    const sys::Point2d mEnd = (to - from).Length() < 1000 ? to + along * 1700 : to;
    const sys::Point2d middle = sys::Point2d::MidPoint(from, mEnd);
    std::vector<sys::Point2d> crossings;
    const std::vector<sys::PolyVertex>& outline = outlines.front();
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const sys::Point2d a = outline[k].point, b = outline[(k + 1) % outline.size()].point;
        sys::Point2d p;
        if (!SegmentsCross(from, mEnd, a, b, &p)) {
            // An uncrossed edge still counts if it runs nearly parallel to the probe, within 800
            // of its middle and alongside it, with 1 of slack at each end. Its p is reset to (0,
            // 0), which sends it to LinesMeet below.
            const sys::Point2d kd = (b - a).Normalized();
            if (!IsParallel(kd, along, 0.35)) continue;
            const double t = (middle - a).Dot(kd);
            if (std::fabs(kd.Cross(middle - a)) > 800 || t < -1 || t > (b - a).Length() + 1) continue;
            p = sys::Point2d();
        }
        if (p.x == 0 || p.y == 0) {
            sys::Point2d q;
            if (LinesMeet(a, b, from, mEnd, &q)) p = q;
        }
        if (p.x != 0 || p.y != 0) crossings.push_back(p);
    }
    if (crossings.empty()) return -1;
    if (crossings.size() == 1) return WholeMm((crossings[0] - from).Length());
    // Crossings stand in outline order, so this spans the first and last edges found: faces 250
    // apart pass 250.501 to WholeMm.
    return WholeMm((crossings.back() - crossings.front()).Length() + 0.501);
}

int SupportWidth(const sys::Point2d& from, const sys::Point2d& to, int fallback, int& type, int& value,
                 bool anyOffset) {
    const int width = ProbeSupport(from, to, type, value, anyOffset);
    // A width of 0 is kept; with fallback 200 a slab gives −200 and type 4 or 5.
    return width < 0 ? -fallback : width;
}

} // namespace gravik
