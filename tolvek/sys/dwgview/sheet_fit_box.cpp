// SheetFitBox: the whole box of a sheet, or that of its main body when the whole cannot be shown.
#include "tolvek/sys/dwgview/sheet_fit_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tolvek/sys/gl/view_transform.h"
#include "tolvek/sys/pick/in_world_measure.h"

namespace {

// The middle of a sorted run of values: from its tenth to its ninth tenth (all of a run of
// fewer than ten values).
std::pair<double, double> MiddleRange(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const std::size_t cut = values.size() / 10;
    return {values[cut], values[values.size() - 1 - cut]};
}

} // namespace

sys::Bound2d SheetFitBox(const sys::CadEntityList& objects, int width, int height) {
    std::vector<sys::Bound2d> boxes;
    boxes.reserve(objects.size());
    sys::Bound2d whole;
    for (const sys::CadEntry& entry : objects) {
        if (!entry.entity) continue;
        sys::InWorldMeasure measure;
        entry.entity->Draw(&measure);
        sys::Bound3d measured;
        measure.TakeBound(measured);
        if (measured.IsEmpty()) continue;
        boxes.emplace_back(sys::Point2d(measured.min.x, measured.min.y), sys::Point2d(measured.max.x, measured.max.y));
        whole.ExtendBox(boxes.back());
    }
    if (boxes.empty() || sys::ViewTransform::FitScale(width, height, whole) <= sys::ViewTransform::kCoarsestFit)
        return whole;

    std::vector<double> xs, ys;
    xs.reserve(boxes.size());
    ys.reserve(boxes.size());
    for (const sys::Bound2d& box : boxes) {
        const sys::Point2d centre = box.Center();
        xs.push_back(centre.x);
        ys.push_back(centre.y);
    }
    const auto [x0, x1] = MiddleRange(xs);
    const auto [y0, y1] = MiddleRange(ys);
    const double reach = std::max(x1 - x0, y1 - y0);
    const sys::Bound2d body(sys::Point2d(x0 - reach, y0 - reach), sys::Point2d(x1 + reach, y1 + reach));
    sys::Bound2d fitted;
    for (const sys::Bound2d& box : boxes)
        if (body.Contains(box.Center())) fitted.ExtendBox(box);
    return fitted;
}
