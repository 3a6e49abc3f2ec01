/*
 * Turns typed text, picked points and cap dimensions into bars and levels for the cap editor.
 * TypedMainBarEnd finds the ends of a main bar, and NewMainBar builds a one-row group from such a
 * line and two points that set its spread. SlopeAtPoint picks the bottom, top and run of the slope
 * under a point, the same three values that RadialBarsOnFace and SlopeHoopElevation take. Those
 * two expect at least four face corners, with 0 and 1 on the bottom edge, 2 and 3 on the top edge,
 * and 3 above 0.
 */
#include "plugins/pellimor/caps/editor/cap_editor_bar_building.h"

#include <cmath>
#include <cstdint>
#include <regex>

#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

bool TypedMainBarEnd(const std::wstring& text, const sys::Point2d& cursor, sys::Point2d& start,
                     sys::Point2d& end) {
    const sys::Point2d u = (cursor - start).Normalized();
    static const std::wregex kBehindAhead(L"(\\d+),(\\d+)");
    std::wsmatch parts;
    if (std::regex_match(text, parts, kBehindAhead)) {
        const std::int32_t behind = sys::ReadTypedLeadingInt32(parts[1].str().c_str());
        const std::int32_t ahead = sys::ReadTypedLeadingInt32(parts[2].str().c_str());
        if (behind == 0 || ahead == 1) return false;
        // The end is worked out before the start moves, since both are measured from the picked
        // start. With the start at (0,0), the cursor to the right and "200,3000" typed, the bar
        // runs from (-200,0) to (3000,0).
        end = start + u * ahead;
        start = start - u * behind;
        return true;
    }
    const std::int32_t length = sys::ReadTypedLeadingInt32(text.c_str());
    if (length == 0) return false;
    end = start + u * length;
    return true;
}

CZM_SpJin NewMainBar(const sys::Point2d& s, const sys::Point2d& f, const sys::Point2d& r, const sys::Point2d& a,
                     const MainBarFrame& frame, double* t) {
    CZM_SpJin bar;
    bar.barSpec = frame.spec;
    // With cap top 0, panel 300, slab 200, bottom cover 40 and top cover 20, the run lies at -260
    // and the legs are 440, so they end at 180, the top cover below the slab top at 200.
    bar.elevation = frame.capTop + frame.bottomCover - frame.panelHeight;
    bar.startLeg = bar.endLeg =
        frame.slabThickness + frame.panelHeight - frame.bottomCover - frame.topCover;
    bar.startReturn = bar.endReturn = 15 * frame.spec.Spec().DiameterInt();
    const sys::Point2d n = (f - s).Normalized().Perpendicular();
    // The row is the drawn line shifted sideways to pass through r, and the spread is the signed
    // distance from there to a. For o = -400 and spread 1000 the drawn bar sits at t = 0.4 of the
    // spread.
    const double o = (r - s).Dot(n);
    const auto spread = static_cast<std::int32_t>((a - r).Dot(n));
    bar.rows.push_back({s + n * o, f + n * o, spread});
    // A zero spread leaves the drawn bar at the row itself.
    if (t != nullptr) *t = spread != 0 ? -o / spread : 0.0;
    // The normal of a bar along y points along x. The 0.9 limit allows about 25 degrees off the y
    // axis; any other direction, diagonals included, gets the X name.
    bar.name = std::fabs(n.x) > 0.9 ? L"Y向" : L"X向";
    return bar;
}

double SlopeAtPoint(const ZhuMao_CeShi_FuShi_Shape& data, int capTop, const sys::Point2d& point, double* bottom,
                    double* top) {
    const ZhuMao_Data& p = data.parameters;
    const auto& middle = data.middleOutline;
    double b = 0, t = 0, run = 0;
    // The middle outline is tested before the kind. With cap top 0, panel height 300 and slope
    // height 400, a point in it gets top -300 and bottom -700.
    if (middle.size() >= 3 && PointInOutline(middle.data(), static_cast<int>(middle.size()), point) != 0) {
        t = capTop - p.panelHeight;
        b = t - p.slopeHeight;
        run = p.slopeWidth;
    } else if (p.kind != SingleSlope) {
        t = capTop;
        b = capTop - p.panelHeight;
        run = p.panelWidth;
    } else {
        t = capTop;
        b = capTop - p.slopeHeight;
        run = p.slopeWidth;
    }
    if (bottom != nullptr) *bottom = b;
    if (top != nullptr) *top = t;
    return run;
}

namespace {

// The first crossing along the plan segment b → q with the polygon's edges, ignoring those
// within √10 of b.
bool FirstCrossing(const sys::Point2d& b, const sys::Point2d& q, const std::vector<sys::PolyVertex>& polygon,
                   sys::Point2d& at) {
    const std::size_t n = polygon.size();
    bool found = false;
    double best = 0;
    const sys::Point2d r = q - b;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d c = polygon[i].point, d = polygon[(i + 1) % n].point;
        const sys::Point2d s = d - c;
        const double den = r.Cross(s);
        if (std::fabs(den) < 1e-12) continue;
        // t is the position along b to q and u along the edge, both from 0 to 1. For b (0,0), q
        // (100,0) and an edge from (40,-50) to (40,50), t is 0.4 and u is 0.5. Parallel edges were
        // skipped above, as den would be about zero.
        const double t = (c - b).Cross(s) / den, u = (c - b).Cross(r) / den;
        if (t < 0 || t > 1 || u < 0 || u > 1) continue;
        const sys::Point2d x = b + r * t;
        if ((x - b).LengthSquared() <= 10.0) continue;
        if (!found || t < best) {
            best = t;
            at = x;
            found = true;
        }
    }
    return found;
}

} // namespace

std::vector<CZM_XieJin> RadialBarsOnFace(const CapFace& face, double bottom, double top, double run,
                                         const RadialFrame& frame) {
    std::vector<CZM_XieJin> bars;
    const sys::Point2d c0 = face.corners[0].point, c1 = face.corners[1].point, c2 = face.corners[2].point,
                       c3 = face.corners[3].point;
    int n = 0;
    if (frame.spec.IsSpacing()) {
        const int s = frame.spec.value;
        const double length = (c0 - c1).Length();
        n = static_cast<int>(length / s);
        // A remainder above the threshold, counted in tenths of the spacing, adds a bar: length
        // 1050 at 200 gives 5 and leaves 50, and a threshold of 2 allows 40, so n becomes 6.
        if (length - n * s > static_cast<int>(frame.roundingThreshold * s * 0.1)) ++n;
    } else {
        n = frame.spec.value;
    }
    if (n <= 0 || run <= 0 || top <= bottom) return bars;
    const double alpha = std::atan((top - bottom) / run);
    // The horizontal shift that puts the bar sideCover from the face at right angles: at 45
    // degrees a cover of 30 needs about 42.4. The guard above keeps the sine above zero.
    const double h = frame.sideCover / std::sin(alpha);
    // The first and last bars lie on the side edges of the face. A single bar avoids the division
    // by zero and lies on the edge from corner 0 to corner 3.
    const double step = n == 1 ? 1.0 : 1.0 / (n - 1);
    for (int i = 0; i < n; ++i) {
        const sys::Point2d vp = c3 + (c2 - c3) * (step * i);
        const sys::Point2d bp = c0 + (c1 - c0) * (step * i);
        sys::Point3d v(vp.x, vp.y, top), b(bp.x, bp.y, bottom);
        sys::Point3d g(v.x - b.x, v.y - b.y, v.z - b.z);
        const double gl = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
        if (gl <= 0) continue;
        g = sys::Point3d(g.x / gl, g.y / gl, g.z / gl);
        const sys::Point2d w = (vp - bp).Normalized();
        v = sys::Point3d(v.x - h * w.x, v.y - h * w.y, v.z);
        b = sys::Point3d(b.x - h * w.x, b.y - h * w.y, b.z);
        CZM_XieJin bar;
        bar.name = L"放射筋";
        bar.gradeDiameter = frame.spec.gradeDiameter;
        // Top end: into the slab as far as Lae, else up to the slab top less the cover.
        double m = frame.slabThickness;
        if (top != frame.capTop) m += frame.editedPanelHeight;
        // Dividing by g.z turns a height into a length along the bar: 180 of height at 45 degrees
        // gives about 254.6. If lae is 400, the bar stops there and gets the anchorage hook.
        const double a = (m - frame.topCover) / g.z;
        const double up = a < frame.lae ? a : frame.lae;
        bar.topHook = a < frame.lae ? frame.anchorage : L"Lae";
        v = sys::Point3d(v.x + up * g.x, v.y + up * g.y, v.z + up * g.z);
        // Bottom end: Lae on past the face, or where the bar leaves the inner polygon.
        sys::Point3d q(b.x - frame.lae * g.x, b.y - frame.lae * g.y, b.z - frame.lae * g.z);
        sys::Point2d x;
        const double planG = std::sqrt(g.x * g.x + g.y * g.y);
        if (planG > 0 && FirstCrossing({b.x, b.y}, {q.x, q.y}, face.inner, x)) {
            bar.bottomHook = frame.anchorage;
            // The crossing is found in plan, so its distance is divided by the plan part of the
            // unit vector to get the length along the bar.
            const double along = (x - sys::Point2d(b.x, b.y)).Length() / planG;
            q = sys::Point3d(b.x - along * g.x, b.y - along * g.y, b.z - along * g.z);
        } else {
            bar.bottomHook = L"Lae";
        }
        bar.bars.push_back({v, q});
        bars.push_back(std::move(bar));
    }
    return bars;
}

int SlopeHoopElevation(const CapFace& face, const sys::Point2d& p, double bottom, double top, double run,
                       int sideCover) {
    const double alpha = run > 0 ? std::atan((top - bottom) / run) : M_PI / 2;
    const sys::Point2d f = sys::Point2d::MidPoint(face.corners[0].point, face.corners[1].point);
    const sys::Point2d g = sys::Point2d::MidPoint(face.corners[2].point, face.corners[3].point);
    const double d = (g - f).Length();
    const double l = d > 0 ? (p - f).Dot((g - f) / d) : 0;
    // Interpolates along the line between the edge midpoints, without clamping beyond the face.
    // From -700 to -300 over 400, a point 100 along gives -600; a cover of 30 at 45 degrees adds
    // about 21.2, and the cast cuts -578.8 to -578.
    const double level = d > 0 ? bottom + l / d * (top - bottom) : bottom;
    return static_cast<int>(level + sideCover * std::cos(alpha));
}

} // namespace pellimor
