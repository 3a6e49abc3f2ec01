// Arc_Tudu: the arc from start to end with a bulge (type code 3): tan of a quarter of the
// included angle, positive counter-clockwise, 1 a half circle.
#pragma once

#include "plugins/pellimor/geometry/line.h"

namespace pellimor {

class Arc_Tudu final : public Line {
public:
    Arc_Tudu() = default;
    Arc_Tudu(double sx, double sy, double ex, double ey, double bulge)
        : start_(sx, sy), end_(ex, ey), bulge_(bulge) {}
    Arc_Tudu(const sys::Point2d& start, const sys::Point2d& end, double bulge)
        : start_(start), end_(end), bulge_(bulge) {}
    Arc_Tudu(const Arc_Tudu&) = default;

    int TypeCode() const override { return kArc; }
    std::unique_ptr<Line> Clone() const override { return std::make_unique<Arc_Tudu>(*this); }
    // Coordinates and bulge exactly equal.
    bool IsEqual(const Line& other) const override;
    sys::Point2d GetStart(sys::Point2d& out) const override { return out = start_; }
    sys::Point2d GetEnd(sys::Point2d& out) const override { return out = end_; }
    double GetBulge() const override { return bulge_; }
    void SetStart(const sys::Point2d& p) override { start_ = p; }
    void SetEnd(const sys::Point2d& p) override { end_ = p; }
    void SetBulge(double bulge) override { bulge_ = bulge; }
    int IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const override;
    // The squared distance from the centre lies within 5 % of the squared radius and the
    // direction lies within the sweep. The tolerance is not used.
    bool ContainsPoint(const sys::Point2d& p, double tolerance) const override;

    void CentreAndRadius(sys::Point2d& centre, double& radius) const;

private:
    sys::Point2d start_;
    sys::Point2d end_;
    double bulge_ = 0;
};

} // namespace pellimor
