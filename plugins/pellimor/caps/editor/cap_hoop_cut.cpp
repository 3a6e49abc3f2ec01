// The hoops' and radial bars' side of the cap editor's cut: the first edge (or plan segment)
// the cut line meets is where the piece ends, the editor's side cover short of the line.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/caps/editor/zhu_mao_shape.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {
namespace {

struct CutPlace {
    std::size_t k = 0;     // the piece runs from point k to point k + 1 there
    sys::Point2d x;        // where the line crosses it
    sys::Point2d u;        // its unit plan direction
    double clearance = 0;  // the cover measured along it
};

// The first of the n - 1 pieces from point(k) to point(k + 1) that the segment P-Q meets.
template <typename PointAt>
std::optional<CutPlace> FindCut(std::size_t n, PointAt point, const sys::Point2d& p, const sys::Point2d& q,
                                double cover) {
    const sys::Point2d m = q.Subtract(p).Normalized().Perpendicular();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        CutPlace place;
        if (sys::Segment2d(p, q).Intersect(sys::Segment2d(point(k), point(k + 1)), place.x) != 1) continue;
        place.k = k;
        place.u = point(k + 1).Subtract(point(k)).Normalized();
        // A crossed piece does not run along the line, so u·m is not 0.
        place.clearance = std::fabs(cover / place.u.Dot(m));
        return place;
    }
    return std::nullopt;
}

void CutOutline(std::vector<sys::PolyVertex>& outline, const sys::Point2d& p, const sys::Point2d& q,
                const sys::Point2d& s, ZhuMao_Quick* sketch, ZhuMao_Shape* shape) {
    if (outline.empty() || sketch == nullptr) return;
    const bool keep = Cross2d(p, q, s) > 0;
    const auto place = FindCut(outline.size(), [&](std::size_t i) { return outline[i].point; }, p, q,
                               sketch->SideCover());
    if (!place) return;
    sketch->RecordModify(shape);
    const std::size_t k = place->k;
    if ((Cross2d(p, q, outline[k].point) > 0) == keep) {
        outline.resize(k + 1);
        outline.emplace_back(place->x.Subtract(place->u.Multiply(place->clearance)), 0.0f);
    } else {
        outline.erase(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(k + 1));
        outline.insert(outline.begin(), sys::PolyVertex(place->x.Add(place->u.Multiply(place->clearance)), 0.0f));
    }
}

} // namespace

void CZM_TBGuJin::CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                            ZhuMao_Shape* shape) {
    if (outlines.empty()) return;
    CutOutline(outlines.front(), p, q, s, sketch, shape);
}

void CZM_QJGuJin::CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                            ZhuMao_Shape* shape) {
    CutOutline(outline, p, q, s, sketch, shape);
}

void CZM_XieJin::CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                           ZhuMao_Shape* shape) {
    if (bars.empty() || bars.front().empty() || sketch == nullptr) return;
    std::vector<sys::Point3d>& bar = bars.front();
    const auto plan = [&](std::size_t i) { return sys::Point2d(bar[i].x, bar[i].y); };
    const bool side = Cross2d(p, q, s) > 0;
    const auto place = FindCut(bar.size(), plan, p, q, sketch->SideCover());
    if (!place) return;
    const std::size_t k = place->k;
    const bool e = Cross2d(p, q, plan(k)) > 0;
    sketch->RecordModify(shape);
    const auto levelAt = [&](const sys::Point2d& at) {
        const double run = plan(k + 1).Subtract(plan(k)).Length();
        const double t = run > 0 ? at.Subtract(plan(k)).Length() / run : 0.0;
        return bar[k].z + (bar[k + 1].z - bar[k].z) * t;
    };
    if (side != e) {
        const sys::Point2d at = place->x.Add(place->u.Multiply(place->clearance));
        const double z = levelAt(at);
        bar.erase(bar.begin(), bar.begin() + static_cast<std::ptrdiff_t>(k + 1));
        bar.insert(bar.begin(), sys::Point3d(at.x, at.y, z));
        topHook.clear();
    } else {
        const sys::Point2d at = place->x.Subtract(place->u.Multiply(place->clearance));
        const double z = levelAt(at);
        bar.resize(k + 1);
        bar.emplace_back(at.x, at.y, z);
        bottomHook.clear();
    }
}

} // namespace pellimor
