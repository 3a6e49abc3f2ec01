// GraphicsPath: figures of lines and Bezier curves (arcs and ellipses become Beziers), with
// a fill mode.
#pragma once

#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Graphics;
class Matrix;
class Pen;

class PLATFORM_API GraphicsPath {
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
    GraphicsPath(const GraphicsPath&) = default;
    GraphicsPath& operator=(const GraphicsPath&) = default;
    ~GraphicsPath();

    GraphicsPath* Clone() const;
    Status Reset();
    Status SetFillMode(FillMode fillMode);
    FillMode GetFillMode() const { return fillMode_; }

    // Lines, arcs and Beziers continue the open figure (joined to its last point);
    // rectangles, ellipses, pies and polygons are closed figures of their own.
    Status AddLine(const PointF& pt1, const PointF& pt2);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(const Point& pt1, const Point& pt2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLines(const PointF* points, INT count);
    Status AddLines(const Point* points, INT count);
    // Angles in degrees, clockwise from the x axis on a y-down surface.
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status AddBeziers(const PointF* points, INT count);
    Status AddRectangle(const RectF& rect);
    Status AddRectangle(const Rect& rect);
    Status AddRectangles(const RectF* rects, INT count);
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    Status AddEllipse(const Rect& rect);
    Status AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddPolygon(const PointF* points, INT count);
    Status AddPolygon(const Point* points, INT count);
    Status AddPath(const GraphicsPath* addingPath, BOOL connect);
    Status StartFigure();
    Status CloseFigure();
    Status CloseAllFigures();

    Status Transform(const Matrix* matrix);
    INT GetPointCount() const { return static_cast<INT>(points_.size()); }
    Status GetPathPoints(PointF* points, INT count) const;
    Status GetPathTypes(BYTE* types, INT count) const;
    Status GetLastPoint(PointF* lastPoint) const;
    // The bounds of the points (control points included), after the matrix when given.
    Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
    BOOL IsVisible(const PointF& point, const Graphics* g = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
    Status GetLastStatus() const;

    const std::vector<PointF>& Points() const { return points_; }
    const std::vector<BYTE>& Types() const { return types_; }

private:
    Status SetStatus(Status s) const;
    // Adds a point that continues the open figure (or starts one).
    void Continue(const PointF& p);
    void AppendBeziers(const std::vector<PointF>& ctrl);
    bool ArcPoints(const RectF& rect, REAL startAngle, REAL sweepAngle, std::vector<PointF>* out);

    std::vector<PointF> points_;
    std::vector<BYTE> types_;
    FillMode fillMode_;
    bool newFigure_ = true;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
