// sys::ViewFitBox: the whole box of a scene, or that of its main body when the whole cannot
// be shown.
#include "tolvek/sys/gl/view_fit_box.h"

#include <algorithm>
#include <utility>

#include "tolvek/sys/gl/view_transform.h"

namespace sys {

namespace {

// The middle of a sorted run of values: from its tenth to its ninth tenth (all of a run of
// fewer than ten values).
std::pair<double, double> MiddleRange(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const std::size_t cut = values.size() / 10;
    return {values[cut], values[values.size() - 1 - cut]};
}

} // namespace

Bound2d ViewFitBox(const Bound2d& whole, int width, int height,
                   const std::function<std::vector<Bound2d>()>& objectBoxes) {
    if (whole.IsEmpty() || ViewTransform::FitScale(width, height, whole) <= ViewTransform::kCoarsestFit)
        return whole;
    std::vector<Bound2d> boxes = objectBoxes ? objectBoxes() : std::vector<Bound2d>();
    std::erase_if(boxes, [](const Bound2d& box) { return box.IsEmpty(); });
    if (boxes.empty()) return whole;

    std::vector<double> xs, ys;
    xs.reserve(boxes.size());
    ys.reserve(boxes.size());
    for (const Bound2d& box : boxes) {
        const Point2d centre = box.Center();
        xs.push_back(centre.x);
        ys.push_back(centre.y);
    }
    const auto [x0, x1] = MiddleRange(xs);
    const auto [y0, y1] = MiddleRange(ys);
    const double reach = std::max(x1 - x0, y1 - y0);
    const Bound2d body(Point2d(x0 - reach, y0 - reach), Point2d(x1 + reach, y1 + reach));
    Bound2d fitted;
    for (const Bound2d& box : boxes)
        if (body.Contains(box.Center())) fitted.ExtendBox(box);
    return fitted;
}

} // namespace sys
