// SheetFitBox: the objects measured one by one, for the view's fit.
#include "tolvek/sys/dwgview/sheet_fit_box.h"

#include <utility>
#include <vector>

#include "tolvek/sys/gl/view_fit_box.h"
#include "tolvek/sys/pick/in_world_measure.h"

sys::Bound2d SheetFitBox(const sys::CadEntityList& objects, int width, int height) {
    // A sheet's objects are measured apart in the one pass that measures the whole.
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
        boxes.emplace_back(sys::Point2d(measured.min.x, measured.min.y),
                           sys::Point2d(measured.max.x, measured.max.y));
        whole.ExtendBox(boxes.back());
    }
    return sys::ViewFitBox(whole, width, height, [&boxes] { return std::move(boxes); });
}
