// GraphicsPath: building figures, arcs as Beziers, bounds and hit tests.
#include "platform/gdiplus/graphics_path.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/pen.h"

namespace Gdiplus {
namespace {

bool FiniteRect(const RectF& r) {
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

bool FinitePoint(const PointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Callers check count first: a negative one would turn into a huge size in reserve.
std::vector<PointF> ToF(const Point* points, INT count) {
    std::vector<PointF> v;
    v.reserve(static_cast<size_t>(count));
    for (INT i = 0; i < count; ++i)
        v.emplace_back(points[i]);
    return v;
}

} // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : fillMode_(fillMode) {}
GraphicsPath::~GraphicsPath() = default;

// Success does not erase an earlier error, so a failure in a run of calls stays readable until
// GetLastStatus is called.
Status GraphicsPath::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

// Reading the status also resets it to Ok, so a second call in a row returns Ok. lastStatus_ can
// change in these const methods.
Status GraphicsPath::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

// The caller owns the returned path and has to delete it.
GraphicsPath* GraphicsPath::Clone() const { return new GraphicsPath(*this); }

// The fill mode goes back to alternate too, even for a path constructed with winding. A recorded
// error status is kept.
Status GraphicsPath::Reset() {
    points_.clear();
    types_.clear();
    newFigure_ = true;
    fillMode_ = FillModeAlternate;
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode) {
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding)
        return SetStatus(InvalidParameter);
    fillMode_ = fillMode;
    return Ok;
}

// Brings the path to p before a segment is added. points_ and types_ grow together, one type for
// each point, and newFigure_ tells whether the next point opens a figure. In an open figure p is
// joined by a line, unless it equals the last point: after a line to (10, 0), a line from (10, 0)
// to (10, 10) adds just its end.
void GraphicsPath::Continue(const PointF& p) {
    if (newFigure_ || points_.empty()) {
        points_.push_back(p);
        types_.push_back(PathPointTypeStart);
        newFigure_ = false;
        return;
    }
    const PointF& last = points_.back();
    if (last.X == p.X && last.Y == p.Y)
        return;
    points_.push_back(p);
    types_.push_back(PathPointTypeLine);
}

// ctrl holds a start point followed by three points for each curve, so its size is 3n + 1 and it
// must not be empty. The start may be dropped by Continue when the path is already there, but the
// Bezier points are appended in full, which keeps them in threes.
void GraphicsPath::AppendBeziers(const std::vector<PointF>& ctrl) {
    Continue(ctrl[0]);
    for (size_t i = 1; i < ctrl.size(); ++i) {
        points_.push_back(ctrl[i]);
        types_.push_back(PathPointTypeBezier);
    }
}

Status GraphicsPath::AddLine(const PointF& pt1, const PointF& pt2) {
    if (!FinitePoint(pt1) || !FinitePoint(pt2))
        return SetStatus(InvalidParameter);
    Continue(pt1);
    // The end point is added even when it equals pt1, so a line of zero length still leaves a
    // segment in the path.
    points_.push_back(pt2);
    types_.push_back(PathPointTypeLine);
    return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }
Status GraphicsPath::AddLine(const Point& pt1, const Point& pt2) { return AddLine(PointF(pt1), PointF(pt2)); }
Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) {
    return AddLine(PointF(static_cast<REAL>(x1), static_cast<REAL>(y1)),
                   PointF(static_cast<REAL>(x2), static_cast<REAL>(y2)));
}

Status GraphicsPath::AddLines(const PointF* points, INT count) {
    if (!points || count < 1)
        return SetStatus(InvalidParameter);
    // The points are checked before the first one is added, so a failed call leaves the path as it
    // was.
    for (INT i = 0; i < count; ++i)
        if (!FinitePoint(points[i]))
            return SetStatus(InvalidParameter);
    Continue(points[0]);
    for (INT i = 1; i < count; ++i) {
        points_.push_back(points[i]);
        types_.push_back(PathPointTypeLine);
    }
    return Ok;
}

Status GraphicsPath::AddLines(const Point* points, INT count) {
    if (!points || count < 1)
        return SetStatus(InvalidParameter);
    std::vector<PointF> f = ToF(points, count);
    return AddLines(f.data(), count);
}

// Turns an arc into Bezier control points, a start and then three points per piece, for AddArc,
// AddEllipse and AddPie. On bad input it returns false before touching out, and the callers set
// the status. A negative sweep runs the other way round.
bool GraphicsPath::ArcPoints(const RectF& rect, REAL startAngle, REAL sweepAngle, std::vector<PointF>* out) {
    if (!FiniteRect(rect) || !(rect.Width > 0) || !(rect.Height > 0) || !std::isfinite(startAngle) ||
        !std::isfinite(sweepAngle))
        return false;
    // More than a full turn would only retrace the ellipse, so the sweep is held to 360 degrees
    // either way.
    double sweep = std::clamp(static_cast<double>(sweepAngle), -360.0, 360.0);
    double a = rect.Width / 2.0, b = rect.Height / 2.0;
    double cx = rect.X + a, cy = rect.Y + b;
    // Angles are those of rays from the centre; the ellipse's parameter differs from them
    // unless it is a circle.
    auto param = [&](double deg) {
        // For half axes a = 2 and b = 1, the ray at 45 degrees gives t of about 63.4 degrees, and
        // the point (2 cos t, sin t) is about (0.894, 0.894), which does lie on that ray.
        double th = deg * M_PI / 180.0;
        double t = std::atan2(a * std::sin(th), b * std::cos(th));
        // atan2 answers within half a turn of zero, so the result is moved by whole turns to lie
        // next to th. Without this, a piece crossing 180 degrees would see its parameter jump and
        // curve the wrong way.
        return th + std::remainder(t - th, 2 * M_PI);
    };
    // A piece covers at most 90 degrees, where one cubic follows an ellipse closely: a sweep of
    // 100 takes 2 pieces, 360 takes 4 and so 13 points. The small subtraction keeps rounding from
    // adding a piece at exact multiples of 90, and a sweep of 0 still gets one.
    int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
    out->clear();
    for (int i = 0; i < n; ++i) {
        double t1 = param(startAngle + sweep * i / n);
        double t2 = param(startAngle + sweep * (i + 1) / n);
        // The handle length, as a fraction of the tangent vector, for the piece from t1 to t2. For
        // a quarter turn it is 4/3 * tan(22.5 degrees), about 0.552; it is negative for a negative
        // sweep, which turns the handles round as well.
        double k = 4.0 / 3.0 * std::tan((t2 - t1) / 4.0);
        double x1 = cx + a * std::cos(t1), y1 = cy + b * std::sin(t1);
        double x2 = cx + a * std::cos(t2), y2 = cy + b * std::sin(t2);
        // Later pieces start where the one before ended, so the start point is written once.
        if (i == 0)
            out->emplace_back(static_cast<REAL>(x1), static_cast<REAL>(y1));
        out->emplace_back(static_cast<REAL>(x1 - k * a * std::sin(t1)), static_cast<REAL>(y1 + k * b * std::cos(t1)));
        out->emplace_back(static_cast<REAL>(x2 + k * a * std::sin(t2)), static_cast<REAL>(y2 - k * b * std::cos(t2)));
        out->emplace_back(static_cast<REAL>(x2), static_cast<REAL>(y2));
    }
    return true;
}

// The arc continues an open figure: Continue draws a line from the last point to the arc's start
// if they differ.
Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle) {
    std::vector<PointF> ctrl;
    if (!ArcPoints(rect, startAngle, sweepAngle, &ctrl))
        return SetStatus(InvalidParameter);
    AppendBeziers(ctrl);
    return Ok;
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle) {
    return AddArc(RectF(rect), startAngle, sweepAngle);
}

Status GraphicsPath::AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4) {
    if (!FinitePoint(pt1) || !FinitePoint(pt2) || !FinitePoint(pt3) || !FinitePoint(pt4))
        return SetStatus(InvalidParameter);
    AppendBeziers({pt1, pt2, pt3, pt4});
    return Ok;
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
    return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddBeziers(const PointF* points, INT count) {
    // One start point and three more per curve: 4, 7, 10 and so on.
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        if (!FinitePoint(points[i]))
            return SetStatus(InvalidParameter);
    AppendBeziers(std::vector<PointF>(points, points + count));
    return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& rect) {
    if (!FiniteRect(rect))
        return SetStatus(InvalidParameter);
    // A rectangle without area adds nothing and succeeds. Negative sizes go through, and the
    // corners then run from the opposite side.
    if (rect.Width == 0 || rect.Height == 0)
        return Ok;
    PointF pts[4] = {{rect.X, rect.Y},
                     {rect.X + rect.Width, rect.Y},
                     {rect.X + rect.Width, rect.Y + rect.Height},
                     {rect.X, rect.Y + rect.Height}};
    // AddPolygon checks the corners again, which catches finite fields whose sum overflows to
    // infinity.
    return AddPolygon(pts, 4);
}

Status GraphicsPath::AddRectangle(const Rect& rect) { return AddRectangle(RectF(rect)); }

// Each rectangle becomes a closed figure of its own. The first invalid one ends the call, and
// those before it stay in the path.
Status GraphicsPath::AddRectangles(const RectF* rects, INT count) {
    if (!rects || count < 1)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        Status s = AddRectangle(rects[i]);
        if (s != Ok)
            return s;
    }
    return Ok;
}

Status GraphicsPath::AddEllipse(const RectF& rect) {
    std::vector<PointF> ctrl;
    if (!ArcPoints(rect, 0, 360, &ctrl))
        return SetStatus(InvalidParameter);
    // Set after the arc has been computed, so an invalid rectangle leaves an open figure open.
    newFigure_ = true;
    AppendBeziers(ctrl);
    return CloseFigure();
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
    return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddEllipse(const Rect& rect) { return AddEllipse(RectF(rect)); }

Status GraphicsPath::AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle) {
    std::vector<PointF> ctrl;
    if (!ArcPoints(rect, startAngle, sweepAngle, &ctrl))
        return SetStatus(InvalidParameter);
    newFigure_ = true;
    // The centre opens the figure, AppendBeziers joins it by a line to the arc's start, and
    // closing adds the second straight side.
    Continue(PointF(rect.X + rect.Width / 2, rect.Y + rect.Height / 2));
    AppendBeziers(ctrl);
    return CloseFigure();
}

Status GraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
    return AddPie(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        if (!FinitePoint(points[i]))
            return SetStatus(InvalidParameter);
    // A polygon is a figure of its own and does not join one that is still open. The closing side
    // is a flag on the last point, so the first point need not be repeated.
    newFigure_ = true;
    Continue(points[0]);
    for (INT i = 1; i < count; ++i) {
        points_.push_back(points[i]);
        types_.push_back(PathPointTypeLine);
    }
    return CloseFigure();
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    std::vector<PointF> f = ToF(points, count);
    return AddPolygon(f.data(), count);
}

Status GraphicsPath::AddPath(const GraphicsPath* addingPath, BOOL connect) {
    if (!addingPath)
        return SetStatus(InvalidParameter);
    if (addingPath->points_.empty())
        return Ok;
    GraphicsPath other(*addingPath); // the path may be this one
    size_t first = points_.size();
    bool join = connect && !newFigure_ && !points_.empty() &&
                (other.types_.size() < 2 || (other.types_[0] & PathPointTypeCloseSubpath) == 0);
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    types_.insert(types_.end(), other.types_.begin(), other.types_.end());
    // The added path's start point becomes a line point, which links its first figure to the open
    // one. Its later figures keep their own starts.
    if (join)
        types_[first] = PathPointTypeLine;
    // The added path decides how drawing goes on: if its last figure is open, the next segment
    // continues it.
    newFigure_ = other.newFigure_ || (types_.back() & PathPointTypeCloseSubpath) != 0;
    return Ok;
}

Status GraphicsPath::StartFigure() {
    newFigure_ = true;
    return Ok;
}

// Closing marks the last point and adds none. The next point then opens a new figure, so segments
// added later do not extend the closed one. On an empty path there is nothing to mark.
Status GraphicsPath::CloseFigure() {
    if (!types_.empty())
        types_.back() = static_cast<BYTE>(types_.back() | PathPointTypeCloseSubpath);
    newFigure_ = true;
    return Ok;
}

Status GraphicsPath::CloseAllFigures() {
    for (size_t i = 0; i < types_.size(); ++i) {
        // A figure ends at the last point of the path or just before a start point. The mask is
        // needed because the close flag shares the byte with the point type.
        bool last = i + 1 == types_.size() || (types_[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (last)
            types_[i] = static_cast<BYTE>(types_[i] | PathPointTypeCloseSubpath);
    }
    newFigure_ = true;
    return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix) {
    if (!matrix)
        return SetStatus(InvalidParameter);
    if (!points_.empty())
        matrix->TransformPoints(points_.data(), static_cast<INT>(points_.size()));
    return Ok;
}

// The array may be larger than needed; entries past GetPointCount() are left untouched.
// GetPathTypes follows the same rule.
Status GraphicsPath::GetPathPoints(PointF* points, INT count) const {
    if (!points || count < GetPointCount())
        return SetStatus(InvalidParameter);
    std::copy(points_.begin(), points_.end(), points);
    return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const {
    if (!types || count < GetPointCount())
        return SetStatus(InvalidParameter);
    std::copy(types_.begin(), types_.end(), types);
    return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* lastPoint) const {
    if (!lastPoint || points_.empty())
        return SetStatus(InvalidParameter);
    *lastPoint = points_.back();
    return Ok;
}

// The box is taken over the stored points, Bezier handles included, so it can be larger than the
// curve itself.
Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
    if (!bounds)
        return SetStatus(InvalidParameter);
    // Without this case the infinite start values below would end up in the result.
    if (points_.empty()) {
        *bounds = RectF();
        return Ok;
    }
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const PointF& p : points_) {
        double x = p.X, y = p.Y;
        if (matrix)
            matrix->Apply(p.X, p.Y, &x, &y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Half the pen's width goes on each side: a 10 by 10 box with a pen of width 4 becomes 14 by
    // 14, starting 2 further left and up.
    double grow = pen ? pen->GetWidth() / 2.0 : 0;
    *bounds = RectF(static_cast<REAL>(x0 - grow), static_cast<REAL>(y0 - grow), static_cast<REAL>(x1 - x0 + 2 * grow),
                    static_cast<REAL>(y1 - y0 + 2 * grow));
    return Ok;
}

BOOL GraphicsPath::IsVisible(const PointF& point, const Graphics* g) const { return IsVisible(point.X, point.Y, g); }

// The path is flattened anew for each call, so many tests on one path repeat that work. The point
// is taken in the path's own coordinates, since the graphics argument is not used, and the fill
// mode decides what counts as inside where figures overlap.
BOOL GraphicsPath::IsVisible(REAL x, REAL y, const Graphics*) const {
    std::vector<platform::gdiplus::Polygon> polys = platform::gdiplus::FlattenPath(*this, nullptr, 0.05);
    return platform::gdiplus::PolygonsContain(polys, fillMode_, x, y) ? TRUE : FALSE;
}

} // namespace Gdiplus
