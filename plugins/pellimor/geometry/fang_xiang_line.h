// FangXiangLine: the infinite line through a point along a direction (type code 1). Its
// creators pass a unit direction; the class never normalises it.
#pragma once

#include "plugins/pellimor/geometry/line.h"

namespace pellimor {

class FangXiangLine final : public Line {
public:
    FangXiangLine() = default;
    FangXiangLine(double px, double py, double dx, double dy) : point_(px, py), direction_(dx, dy) {}
    FangXiangLine(const sys::Point2d& point, const sys::Point2d& direction)
        : point_(point), direction_(direction) {}
    FangXiangLine(const FangXiangLine&) = default;

    int TypeCode() const override { return kFangXiangLine; }
    std::unique_ptr<Line> Clone() const override { return std::make_unique<FangXiangLine>(*this); }
    // All four values within 0.01.
    bool IsEqual(const Line& other) const override;
    // The point.
    sys::Point2d GetStart(sys::Point2d& out) const override { return out = point_; }
    // The direction.
    sys::Point2d GetEnd(sys::Point2d& out) const override { return out = direction_; }
    void SetStart(const sys::Point2d& p) override { point_ = p; }
    void SetEnd(const sys::Point2d& d) override { direction_ = d; }
    int IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const override;
    // p lies within 0.001 of the point, or the unit vector from the point to p is the
    // direction or its opposite within 0.01. The tolerance is not used.
    bool ContainsPoint(const sys::Point2d& p, double tolerance) const override;

private:
    sys::Point2d point_;
    sys::Point2d direction_;
};

} // namespace pellimor
