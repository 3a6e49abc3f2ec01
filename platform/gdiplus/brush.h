// Brushes: solid, hatched (8 x 8 device-pixel patterns) and linear gradients.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/matrix.h"

namespace Gdiplus {

class PLATFORM_API Brush {
public:
    virtual ~Brush();
    virtual Brush* Clone() const = 0;
    BrushType GetType() const { return type_; }
    Status GetLastStatus() const;

protected:
    explicit Brush(BrushType type) : type_(type) {}
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;
    Status SetStatus(Status s) const;

    BrushType type_;
    mutable Status lastStatus_ = Ok;
};

class PLATFORM_API SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color);
    Brush* Clone() const override;
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);

private:
    Color color_;
};

// Hatch lines in the fore colour over the back colour, aligned to device pixels.
class PLATFORM_API HatchBrush : public Brush {
public:
    HatchBrush(HatchStyle hatchStyle, const Color& foreColor, const Color& backColor = Color());
    Brush* Clone() const override;
    HatchStyle GetHatchStyle() const { return style_; }
    Status GetForegroundColor(Color* color) const;
    Status GetBackgroundColor(Color* color) const;

private:
    HatchStyle style_;
    Color fore_;
    Color back_;
};

// Colour 1 on one boundary line, colour 2 on the other, interpolated between them and
// repeated beyond by the wrap mode (tile at first).
class PLATFORM_API LinearGradientBrush : public Brush {
public:
    LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    // angle: degrees clockwise from the x axis; the boundary lines pass through the corners
    // of the rectangle. Scalable: the angle is taken in the rectangle stretched to a square.
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                        BOOL isAngleScalable = FALSE);
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, REAL angle,
                        BOOL isAngleScalable = FALSE);
    Brush* Clone() const override;

    Status SetLinearColors(const Color& color1, const Color& color2);
    Status GetLinearColors(Color* colors) const;
    Status GetRectangle(RectF* rect) const;
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return wrap_; }

    // Maps gradient space (colour 1 at x = 0, colour 2 at x = 1) to world space.
    const Matrix& GradientToWorld() const { return space_; }

private:
    void FromPoints(double x1, double y1, double x2, double y2);
    void FromRect(const RectF& rect, double angle, bool scalable);

    Color colors_[2];
    RectF rect_;
    WrapMode wrap_ = WrapModeTile;
    Matrix space_;
};

} // namespace Gdiplus
