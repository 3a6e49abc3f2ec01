// Circle_Bj: the full circle about a centre (type code 4). Its start and end value is the
// centre, its bulge the radius.
#pragma once

#include "plugins/pellimor/geometry/line.h"

namespace pellimor {

class Circle_Bj final : public Line {
public:
    Circle_Bj() = default;
    Circle_Bj(double cx, double cy, double radius) : centre_(cx, cy), radius_(radius) {}
    // The circle that carries the arc from p to q with that bulge, its radius grown by the
    // offset (the offset circle of an arc edge).
    Circle_Bj(const sys::Point2d& p, const sys::Point2d& q, double bulge, double offset);
    Circle_Bj(const Circle_Bj&) = default;

    int TypeCode() const override { return kCircle; }
    std::unique_ptr<Line> Clone() const override { return std::make_unique<Circle_Bj>(*this); }
    // Centre and radius each within 0.1.
    bool IsEqual(const Line& other) const override;
    sys::Point2d GetStart(sys::Point2d& out) const override { return out = centre_; }
    sys::Point2d GetEnd(sys::Point2d& out) const override { return out = centre_; }
    double GetBulge() const override { return radius_; }
    void SetStart(const sys::Point2d& p) override { centre_ = p; }
    void SetEnd(const sys::Point2d&) override {}
    void SetBulge(double radius) override { radius_ = radius; }
    int IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const override;
    // The squared distance from the centre within 0.1 mm^2 of the squared radius.
    bool ContainsPoint(const sys::Point2d& p, double tolerance) const override;

    // The bulge of the counter-clockwise arc from p to q on this circle.
    double BulgeBetween(const sys::Point2d& p, const sys::Point2d& q) const;

private:
    sys::Point2d centre_;
    double radius_ = 0;
};

} // namespace pellimor
