// SlabBarGroupView: what the slab commands read of a bar group (面筋, 盖筋, 温度筋 ...): its
// group kind and its representative bar in plan. The bar-group classes answer it once their
// own class lands with the slab rebar; the held-record classes that stand in for them until
// then answer nothing, so commands that read bars see none.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

class SlabBarGroupView {
public:
    virtual ~SlabBarGroupView() = default;
    // 1 bottom, 2 top, 3 support top, 4 distribution, 5 temperature, 6 strengthening, 7 hidden beam.
    virtual int GroupKind() const = 0;
    virtual sys::Point2d RepresentativeStart() const = 0;
    virtual sys::Point2d RepresentativeEnd() const = 0;

protected:
    SlabBarGroupView() = default;
    SlabBarGroupView(const SlabBarGroupView&) = default;
    SlabBarGroupView& operator=(const SlabBarGroupView&) = default;
};

} // namespace gravik
