// Segment: the straight edge from start to end (type code 2).
#pragma once

#include "plugins/pellimor/geometry/line.h"

namespace pellimor {

class Segment final : public Line {
public:
    Segment() = default;
    Segment(double sx, double sy, double ex, double ey) : start_(sx, sy), end_(ex, ey) {}
    Segment(const sys::Point2d& start, const sys::Point2d& end) : start_(start), end_(end) {}
    Segment(const Segment&) = default;

    int TypeCode() const override { return kSegment; }
    std::unique_ptr<Line> Clone() const override { return std::make_unique<Segment>(*this); }
    // All four coordinates exactly equal.
    bool IsEqual(const Line& other) const override;
    sys::Point2d GetStart(sys::Point2d& out) const override { return out = start_; }
    sys::Point2d GetEnd(sys::Point2d& out) const override { return out = end_; }
    void SetStart(const sys::Point2d& p) override { start_ = p; }
    void SetEnd(const sys::Point2d& p) override { end_ = p; }
    int IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const override;
    // |length - (|p - start| + |p - end|)| below the tolerance.
    bool ContainsPoint(const sys::Point2d& p, double tolerance) const override;

    double Length() const { return end_.Subtract(start_).Length(); }

private:
    sys::Point2d start_;
    sys::Point2d end_;
};

} // namespace pellimor
