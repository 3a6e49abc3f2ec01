// Pen: its attributes and the dash patterns of the dash styles.
#include "platform/gdiplus/pen.h"

#include <cmath>

namespace Gdiplus {

// Holds a pen's brush and stroke attributes for the drawing code to read. The pen owns its brush:
// brushes are cloned on the way in and out, so no caller shares it. Setters that validate leave
// the old value in place on bad input and record the error, which GetLastStatus returns once and
// clears. DashLengths turns the dash style into actual lengths, and the pattern getters go through
// it too.
Pen::Pen(const Color& color, REAL width) : brush_(std::make_unique<SolidBrush>(color)), width_(width) {
    if (!(width >= 0) || !std::isfinite(width)) {
        width_ = 1;
        lastStatus_ = InvalidParameter;
    }
}

Pen::Pen(const Brush* brush, REAL width) : width_(width) {
    if (brush) {
        brush_.reset(brush->Clone());
    } else {
        // A substitute brush is installed even on failure, because GetPenType, FillBrush and the
        // copy constructor dereference brush_ without a check.
        brush_ = std::make_unique<SolidBrush>(Color());
        lastStatus_ = InvalidParameter;
    }
    // Width 0 is accepted. A negative, infinite or NaN width leaves a usable pen of width 1 with
    // the error recorded.
    if (!(width >= 0) || !std::isfinite(width)) {
        width_ = 1;
        lastStatus_ = InvalidParameter;
    }
}

// lastStatus_ is not copied, so the new pen starts at Ok even if the source has a pending error.
Pen::Pen(const Pen& other)
    : brush_(other.brush_->Clone()), width_(other.width_), dashStyle_(other.dashStyle_),
      dashPattern_(other.dashPattern_), dashOffset_(other.dashOffset_), dashCap_(other.dashCap_),
      startCap_(other.startCap_), endCap_(other.endCap_), lineJoin_(other.lineJoin_),
      miterLimit_(other.miterLimit_), alignment_(other.alignment_) {}

Pen& Pen::operator=(const Pen& other) {
    if (this != &other) {
        // The steps that allocate, cloning the brush and copying the dash pattern, happen in this
        // temporary. If one throws, the pen being assigned to is still intact.
        Pen copy(other);
        brush_ = std::move(copy.brush_);
        width_ = copy.width_;
        dashStyle_ = copy.dashStyle_;
        dashPattern_ = std::move(copy.dashPattern_);
        dashOffset_ = copy.dashOffset_;
        dashCap_ = copy.dashCap_;
        startCap_ = copy.startCap_;
        endCap_ = copy.endCap_;
        lineJoin_ = copy.lineJoin_;
        miterLimit_ = copy.miterLimit_;
        alignment_ = copy.alignment_;
    }
    return *this;
}

Pen::~Pen() = default;

Status Pen::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status Pen::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Pen* Pen::Clone() const { return new Pen(*this); }

Status Pen::SetWidth(REAL width) {
    if (!(width >= 0) || !std::isfinite(width))
        return SetStatus(InvalidParameter);
    width_ = width;
    return Ok;
}

Status Pen::SetColor(const Color& color) {
    brush_ = std::make_unique<SolidBrush>(color);
    return Ok;
}

Status Pen::GetColor(Color* color) const {
    // Only a solid brush has a single colour to return, and the type check is what makes the cast
    // below valid.
    if (!color || brush_->GetType() != BrushTypeSolidColor)
        return SetStatus(InvalidParameter);
    return static_cast<const SolidBrush&>(*brush_).GetColor(color);
}

Status Pen::SetBrush(const Brush* brush) {
    if (!brush)
        return SetStatus(InvalidParameter);
    brush_.reset(brush->Clone());
    return Ok;
}

Brush* Pen::GetBrush() const { return brush_->Clone(); }

PenType Pen::GetPenType() const {
    switch (brush_->GetType()) {
    case BrushTypeSolidColor:
        return PenTypeSolidColor;
    case BrushTypeHatchFill:
        return PenTypeHatchFill;
    case BrushTypeLinearGradient:
        return PenTypeLinearGradient;
    default:
        return PenTypeUnknown;
    }
}

Status Pen::SetDashStyle(DashStyle dashStyle) {
    // The range test relies on solid being the lowest enum value and custom the highest.
    if (dashStyle < DashStyleSolid || dashStyle > DashStyleCustom)
        return SetStatus(InvalidParameter);
    dashStyle_ = dashStyle;
    // Custom style needs at least one length, or DashLengths would return nothing and the pen
    // would draw solid. A pattern set earlier is kept.
    if (dashStyle == DashStyleCustom && dashPattern_.empty())
        dashPattern_ = {1.0f};
    return Ok;
}

Status Pen::SetDashPattern(const REAL* dashArray, INT count) {
    if (!dashArray || count <= 0)
        return SetStatus(InvalidParameter);
    // Checked in a local copy first, so one zero, negative or non-finite entry rejects the whole
    // array and leaves the current pattern and style alone.
    std::vector<REAL> pattern(dashArray, dashArray + count);
    for (REAL d : pattern)
        if (!(d > 0) || !std::isfinite(d))
            return SetStatus(InvalidParameter);
    dashPattern_ = std::move(pattern);
    dashStyle_ = DashStyleCustom;
    return Ok;
}

INT Pen::GetDashPatternCount() const { return static_cast<INT>(DashLengths().size()); }

Status Pen::GetDashPattern(REAL* dashArray, INT count) const {
    std::vector<REAL> d = DashLengths();
    // The caller's array may be larger than needed; the extra entries are not written. A solid pen
    // has no lengths, so a count of 0 is enough for it.
    if (!dashArray || count < static_cast<INT>(d.size()))
        return SetStatus(InvalidParameter);
    for (size_t i = 0; i < d.size(); ++i)
        dashArray[i] = d[i];
    return Ok;
}

Status Pen::SetDashOffset(REAL dashOffset) {
    if (!std::isfinite(dashOffset))
        return SetStatus(InvalidParameter);
    dashOffset_ = dashOffset;
    return Ok;
}

Status Pen::SetDashCap(DashCap dashCap) {
    dashCap_ = dashCap;
    return Ok;
}

Status Pen::SetStartCap(LineCap startCap) {
    startCap_ = startCap;
    return Ok;
}

Status Pen::SetEndCap(LineCap endCap) {
    endCap_ = endCap;
    return Ok;
}

Status Pen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap) {
    startCap_ = startCap;
    endCap_ = endCap;
    dashCap_ = dashCap;
    return Ok;
}

Status Pen::SetLineJoin(LineJoin lineJoin) {
    lineJoin_ = lineJoin;
    return Ok;
}

Status Pen::SetMiterLimit(REAL miterLimit) {
    // Values below 1 are raised to 1 rather than refused, so 0.5 is stored as 1 and the call
    // returns Ok.
    miterLimit_ = miterLimit < 1 ? 1 : miterLimit;
    return Ok;
}

Status Pen::SetAlignment(PenAlignment penAlignment) {
    alignment_ = penAlignment;
    return Ok;
}

// Lengths alternate dash and gap, starting with a dash. Dash-dot at width 2 draws 6 on, 2 off, 2
// on, 2 off.
std::vector<REAL> Pen::DashLengths() const {
    switch (dashStyle_) {
    case DashStyleDash:
        return {3, 1};
    case DashStyleDot:
        return {1, 1};
    case DashStyleDashDot:
        return {3, 1, 1, 1};
    case DashStyleDashDotDot:
        return {3, 1, 1, 1, 1, 1};
    case DashStyleCustom:
        return dashPattern_;
    default:
        return {};
    }
}

} // namespace Gdiplus
