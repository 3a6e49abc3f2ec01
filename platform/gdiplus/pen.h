// Pen: a brush, a width in world units (0: one device pixel), dashes, caps and joins.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdiplus/brush.h"

namespace Gdiplus {

class PLATFORM_API Pen {
public:
    explicit Pen(const Color& color, REAL width = 1.0f);
    // The brush is copied: it may be deleted afterwards.
    explicit Pen(const Brush* brush, REAL width = 1.0f);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    ~Pen();

    Pen* Clone() const;
    Status SetWidth(REAL width);
    REAL GetWidth() const { return width_; }
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetBrush(const Brush* brush);
    Brush* GetBrush() const; // a copy the caller deletes
    PenType GetPenType() const;

    // Dash lengths are multiples of the pen width.
    Status SetDashStyle(DashStyle dashStyle);
    DashStyle GetDashStyle() const { return dashStyle_; }
    Status SetDashPattern(const REAL* dashArray, INT count);
    INT GetDashPatternCount() const;
    Status GetDashPattern(REAL* dashArray, INT count) const;
    Status SetDashOffset(REAL dashOffset);
    REAL GetDashOffset() const { return dashOffset_; }
    Status SetDashCap(DashCap dashCap);
    DashCap GetDashCap() const { return dashCap_; }

    Status SetStartCap(LineCap startCap);
    Status SetEndCap(LineCap endCap);
    Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
    LineCap GetStartCap() const { return startCap_; }
    LineCap GetEndCap() const { return endCap_; }
    Status SetLineJoin(LineJoin lineJoin);
    LineJoin GetLineJoin() const { return lineJoin_; }
    Status SetMiterLimit(REAL miterLimit);
    REAL GetMiterLimit() const { return miterLimit_; }
    Status SetAlignment(PenAlignment penAlignment);
    PenAlignment GetAlignment() const { return alignment_; }

    Status GetLastStatus() const;

    // The layer's drawing code reads these.
    const Brush& FillBrush() const { return *brush_; }
    // The dash lengths in pen widths for the style; empty for a solid pen.
    std::vector<REAL> DashLengths() const;

private:
    Status SetStatus(Status s) const;

    std::unique_ptr<Brush> brush_;
    REAL width_;
    DashStyle dashStyle_ = DashStyleSolid;
    std::vector<REAL> dashPattern_;
    REAL dashOffset_ = 0;
    DashCap dashCap_ = DashCapFlat;
    LineCap startCap_ = LineCapFlat;
    LineCap endCap_ = LineCapFlat;
    LineJoin lineJoin_ = LineJoinMiter;
    REAL miterLimit_ = 10.0f;
    PenAlignment alignment_ = PenAlignmentCenter;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
