/*
 * Converts one circle, polyline or line into a stirrup path and moves the corners of straight
 * shapes onto nearby bars. Each kind fills the path and barIndices in step, one index per vertex,
 * and the shared end builds the stirrup with the detail's notation. Any other kind leaves the path
 * empty and gives null.
 */
#include "plugins/pellimor/library/stirrup_from_shape.h"

#include <limits>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// Ends closer than this (squared drawing units) already close a path.
constexpr double kClosedGapSquared = 10;

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) { return a.Subtract(b).LengthSquared(); }

// The vertex moves onto the nearest bar within StirrupBarSnap (bulge 0) and records it.
void Snap(sys::PolyVertex& v, const DaYang& detail, std::vector<int>& barIndices) {
    const double snap = CurrentRecognitionTolerances().StirrupBarSnap;
    int best = -1;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < detail.barDots.size(); ++i) {
        const double d = SquaredDistance(detail.barDots[i]->Position(), v.point);
        // The strict comparison lets the first of two equally near bars win. The limit is strict
        // too: at the initial snap of 200, a bar exactly 200 away is not taken.
        if (d < least) {
            least = d;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0 && least < snap * snap) {
        v = sys::PolyVertex(detail.barDots[static_cast<std::size_t>(best)]->Position(), 0.0F);
        barIndices.push_back(best);
    } else {
        // The -1 keeps barIndices aligned with the path; the vertex stays where it is, with its
        // bulge.
        barIndices.push_back(-1);
    }
}

} // namespace

std::unique_ptr<GuJin_Base> StirrupFromShape(const sys::CadEntity& shape, const DaYang& detail,
                                             std::vector<int>& barIndices) {
    const double L = CurrentRecognitionTolerances().StirrupMinLength;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    std::vector<sys::PolyVertex> path;
    int hook = kStirrupHookedEnd;

    if (shape.HasTag("cile")) {
        const auto& circle = static_cast<const sys::CadCircle&>(shape);
        const sys::Point2d c = offset.TransformPoint2d(circle.Center());
        const double r = circle.Radius();
        // Two half circles, bulge 1 each, from the lowest point to the top and back: centre (100,
        // 100) and radius 50 give (100, 50), (100, 150), (100, 50). None of the three vertices
        // follows a bar.
        path = {sys::PolyVertex(sys::Point2d(c.x, c.y - r), 1.0F), sys::PolyVertex(sys::Point2d(c.x, c.y + r), 1.0F),
                sys::PolyVertex(sys::Point2d(c.x, c.y - r), 0.0F)};
        barIndices.insert(barIndices.end(), 3, -1);
        hook = kStirrupPlainEnd;
    } else if (shape.HasTag("poly")) {
        const auto& poly = static_cast<const sys::CadPolyline&>(shape);
        const int n = poly.VertexCount();
        // The first and the last edge are often the hooks' short legs: they need 50 more.
        const double longEnd = (L + 50) * (L + 50);
        for (int j = 0; j + 1 < n; ++j) {
            const sys::PolyVertex a = poly.GetVertex(j, &offset), b = poly.GetVertex(j + 1, &offset);
            const double t = SquaredDistance(a.point, b.point);
            const bool inner = j != 0 && j != n - 2;
            // With L at its initial 220, an inner edge must be longer than 220 and an end edge at
            // least 270. Each kept edge adds both its ends, so neighbouring edges A-B and B-C give
            // A, B, B, C until the merge below.
            if (t > L * L && (inner || t >= longEnd)) {
                path.push_back(a);
                path.push_back(b);
            }
        }
        // Doubled vertices merge; a dropped short inner edge collapses into its far end.
        for (std::size_t i = 0; i + 1 < path.size();) {
            if (SquaredDistance(path[i].point, path[i + 1].point) < L * L) {
                // The earlier vertex of a close pair goes, and the index steps back because the
                // vertex before it now has a new neighbour to be compared with.
                path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
                if (i > 0) --i;
            } else {
                ++i;
            }
        }
        // The caller's list may already hold indices of other stirrups, so the start of this
        // path's share is remembered for the closing vertex.
        const std::size_t firstIndex = barIndices.size();
        for (sys::PolyVertex& v : path) Snap(v, detail, barIndices);
        // Checked after snapping: ends moved onto the same bar are already together and need no
        // extra vertex. Otherwise the first vertex is repeated along with its bar index.
        if (poly.IsClosed() && !path.empty() &&
            SquaredDistance(path.back().point, path.front().point) > kClosedGapSquared) {
            path.push_back(path.front());
            barIndices.push_back(barIndices[firstIndex]);
        }
    } else if (shape.HasTag("line")) {
        const auto& line = static_cast<const sys::CadLine&>(shape);
        sys::PolyVertex a(line.StartPoint(&offset)), b(line.EndPoint(&offset));
        // Rejected before snapping, so a short line adds nothing to barIndices.
        if (SquaredDistance(a.point, b.point) < L * L) return nullptr;
        Snap(a, detail, barIndices);
        Snap(b, detail, barIndices);
        path = {a, b};
    }

    if (path.size() < 2) return nullptr;
    return std::make_unique<GuJin_Base>(path.data(), static_cast<int>(path.size()), detail.stirrupSpec, hook, hook,
                                        nullptr);
}

} // namespace pellimor
