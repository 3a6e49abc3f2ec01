// Brushes: their colours and the geometry of linear gradients.
#include "platform/gdiplus/brush.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

// Each constructor fixes the brush type and its colours, and a linear gradient also gets a matrix
// that takes gradient space to world space. FromPoints builds that matrix from two points and
// FromRect from a rectangle and an angle, falling back to FromPoints when the rectangle is empty.
// Constructors cannot return a status, so bad arguments are replaced by usable ones and the error
// is kept in lastStatus_, which the caller collects through GetLastStatus.
Brush::~Brush() = default;

// Records failures only, so a later success does not hide an earlier error. It is const over a
// mutable field so that the const getters can report a bad pointer.
Status Brush::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

// Reading the status also clears it: a second call returns Ok unless something failed in between.
Status Brush::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

SolidBrush::SolidBrush(const Color& color) : Brush(BrushTypeSolidColor), color_(color) {}

// The caller owns the copy. The copy constructor also carries over lastStatus_, so an uncollected
// error shows up on the clone too.
Brush* SolidBrush::Clone() const { return new SolidBrush(*this); }

Status SolidBrush::GetColor(Color* color) const {
    if (!color)
        return SetStatus(InvalidParameter);
    *color = color_;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
    color_ = color;
    return Ok;
}

HatchBrush::HatchBrush(HatchStyle hatchStyle, const Color& foreColor, const Color& backColor)
    : Brush(BrushTypeHatchFill), style_(hatchStyle), fore_(foreColor), back_(backColor) {
    // style_ must stay within the known range, so an unknown style becomes horizontal lines and
    // the error is left for GetLastStatus.
    if (hatchStyle < HatchStyleMin || hatchStyle > HatchStyleMax) {
        style_ = HatchStyleHorizontal;
        lastStatus_ = InvalidParameter;
    }
}

Brush* HatchBrush::Clone() const { return new HatchBrush(*this); }

Status HatchBrush::GetForegroundColor(Color* color) const {
    if (!color)
        return SetStatus(InvalidParameter);
    *color = fore_;
    return Ok;
}

Status HatchBrush::GetBackgroundColor(Color* color) const {
    if (!color)
        return SetStatus(InvalidParameter);
    *color = back_;
    return Ok;
}

LinearGradientBrush::LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2)
    : Brush(BrushTypeLinearGradient), colors_{c1, c2} {
    // The bounding box of the two points, whatever their order: (10, 20) and (4, 50) give X 4, Y
    // 20, width 6, height 30. A horizontal or vertical gradient has a zero height or width here.
    rect_ = RectF(std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::fabs(p2.X - p1.X), std::fabs(p2.Y - p1.Y));
    FromPoints(p1.X, p1.Y, p2.X, p2.Y);
}

LinearGradientBrush::LinearGradientBrush(const Point& p1, const Point& p2, const Color& c1, const Color& c2)
    : LinearGradientBrush(PointF(p1), PointF(p2), c1, c2) {}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2,
                                         LinearGradientMode mode)
    : Brush(BrushTypeLinearGradient), colors_{c1, c2}, rect_(rect) {
    static const double angles[] = {0, 90, 45, 135};
    // The mode indexes the angle table, so a value outside it is turned into 0, the horizontal
    // gradient, first.
    int m = (mode >= LinearGradientModeHorizontal && mode <= LinearGradientModeBackwardDiagonal) ? mode : 0;
    FromRect(rect, angles[m], true);
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& c1, const Color& c2, LinearGradientMode mode)
    : LinearGradientBrush(RectF(rect), c1, c2, mode) {}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2, REAL angle,
                                         BOOL isAngleScalable)
    : Brush(BrushTypeLinearGradient), colors_{c1, c2}, rect_(rect) {
    FromRect(rect, angle, isAngleScalable != FALSE);
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& c1, const Color& c2, REAL angle,
                                         BOOL isAngleScalable)
    : LinearGradientBrush(RectF(rect), c1, c2, angle, isAngleScalable) {}

Brush* LinearGradientBrush::Clone() const { return new LinearGradientBrush(*this); }

void LinearGradientBrush::FromPoints(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    // Equal points would give a matrix of zeros that cannot be inverted. A unit step along x keeps
    // it invertible, and the error is recorded.
    if (dx * dx + dy * dy == 0 || !std::isfinite(dx) || !std::isfinite(dy)) {
        lastStatus_ = InvalidParameter;
        dx = 1;
        dy = 0;
    }
    // u runs along the points, v across them.
    double m[6] = {dx, dy, -dy, dx, x1, y1};
    space_.SetDouble(m);
}

void LinearGradientBrush::FromRect(const RectF& rect, double angle, bool scalable) {
    // Written as a negated test so that a NaN width or height is rejected along with zero and
    // negative ones.
    if (!(rect.Width > 0 && rect.Height > 0)) {
        lastStatus_ = InvalidParameter;
        FromPoints(rect.X, rect.Y, rect.X + 1, rect.Y);
        return;
    }
    double rad = angle * M_PI / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    // The boundary lines are perpendicular to (c, s) through the corners that lie furthest
    // back and furthest ahead along it.
    double w = scalable ? 1.0 : rect.Width, h = scalable ? 1.0 : rect.Height;
    double corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    // Starting at 0 is right because the corner (0, 0) projects to 0.
    double lo = 0, hi = 0;
    for (auto& p : corners) {
        double t = p[0] * c + p[1] * s;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // Scalable, 45 degrees, 200 x 100 at the origin: the unit square's corners project to 0,
    // 0.707, 0.707 and 1.414, so len is 1.414 and u = 1 lands on (1, 1), which the box below
    // stretches to (200, 100).
    double len = hi - lo;
    // gradient space -> box space: u along (c, s) from lo to hi, v along the perpendicular.
    double g[6] = {c * len, s * len, -s, c, c * lo, s * lo};
    space_.SetDouble(g);
    Matrix box(scalable ? rect.Width : 1.0f, 0, 0, scalable ? rect.Height : 1.0f, rect.X, rect.Y);
    // Appended, so the stretch and the move to the rectangle's corner come after the rotation; the
    // other order would skew the boundary lines off the corners.
    space_.Multiply(&box, MatrixOrderAppend);
}

Status LinearGradientBrush::SetLinearColors(const Color& c1, const Color& c2) {
    colors_[0] = c1;
    colors_[1] = c2;
    return Ok;
}

// The array must have room for two colours.
Status LinearGradientBrush::GetLinearColors(Color* colors) const {
    if (!colors)
        return SetStatus(InvalidParameter);
    colors[0] = colors_[0];
    colors[1] = colors_[1];
    return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
    if (!rect)
        return SetStatus(InvalidParameter);
    *rect = rect_;
    return Ok;
}

// A value out of range leaves the current mode in place.
Status LinearGradientBrush::SetWrapMode(WrapMode wrapMode) {
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp)
        return SetStatus(InvalidParameter);
    wrap_ = wrapMode;
    return Ok;
}

} // namespace Gdiplus
