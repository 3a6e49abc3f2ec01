/*
 * Copies computed bars into two kinds of record, RebarShapeEdit for straight bars and GroupBarSet
 * for bars with bulges. In both, the first bar of the row supplies spec, kind, joints and end
 * shapes for the whole record, while the remaining bars add geometry alone. The turning axes come
 * from EndAxes, fed by vertex directions in the straight case and by the flattened display path in
 * the arc case. FillGroupFromRow can also write back to the row, through the filter.
 */
#include "plugins/korvath/beamcalc/fill_group_from_row.h"

#include <vector>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/bars/group_bar_set.h"
#include "plugins/korvath/beamcalc/row_context.h"

namespace korvath {

namespace {

// A zero vector stays zero instead of being normalized, so coincident vertices or a vertical bar
// crossed with z give a zero axis.
sys::Point3d Unit(const sys::Point3d& v) {
    return v.Length() > 0.0 ? v.Normalized() : sys::Point3d{};
}

// The axes about which the end shapes turn, from the bar's directions d at its start and e
// at its end: top bars bend down, bottom bars up, side bars inwards (to the side the row's
// axis points to).
bool EndAxes(int category, const sys::Point3d& d, const sys::Point3d& e, const sys::Point3d& rowAxis,
             sys::Point3d* start, sys::Point3d* end) {
    const sys::Point3d z{0.0, 0.0, 1.0};
    switch (category) {
    case 1:
        *start = Unit(z.Multiply(-1.0).Cross(d));
        *end = Unit(z.Multiply(-1.0).Cross(e));
        return true;
    case 2:
        *start = Unit(z.Cross(d));
        *end = Unit(z.Cross(e));
        return true;
    case 3: {
        // This is the direction turned 90 degrees left in plan: d = (1,0,0) gives l = (0,1,0), and
        // d x l = (0,0,1). A row axis with z of zero or less takes the opposite sign, (0,0,-1).
        const sys::Point3d l = Unit(sys::Point3d{-d.y, d.x, 0.0});
        const sys::Point3d o = Unit(sys::Point3d{-e.y, e.x, 0.0});
        if (rowAxis.z > 0.0) {
            *start = Unit(d.Cross(l));
            *end = Unit(e.Cross(o));
        } else {
            *start = Unit(l.Cross(d));
            *end = Unit(o.Cross(e));
        }
        return true;
    }
    default:
        // Other categories leave both outputs untouched, so the caller's record keeps the axes it
        // had.
        return false;
    }
}

// The directions at the start and the end of the bar's main part, between the vertices of
// its end shapes.
void MainDirections(const BeamBar& bar, sys::Point3d* d, sys::Point3d* e) {
    const std::size_t n = bar.vertices.size();
    const std::size_t first = bar.leadingCount;
    const std::size_t trailing = bar.trailingCount;
    *d = {};
    *e = {};
    if (first + 1 < n) {
        *d = Unit(bar.vertices[first + 1].Subtract(bar.vertices[first]));
    }
    // Tested before the subtraction because the indices are unsigned and would wrap. With 6
    // vertices and one trailing, last is 4 and e runs from vertex 3 to vertex 4.
    if (trailing + 2 <= n) {
        const std::size_t last = n - 1 - trailing;
        if (last >= 1) {
            *e = Unit(bar.vertices[last].Subtract(bar.vertices[last - 1]));
        }
    }
}

} // namespace

void FillGroupFromRow(BarRun& row, RebarShapeEdit& item, int category, const SegmentFilter* filter,
                      const RowContext* context) {
    if (row.bars.empty() || row.bars.front() == nullptr) {
        return;
    }
    const BeamBar& first = *row.bars.front();
    item.Init(first.kindSpec.spec, row.direction, first.kindSpec.kind);

    // A bar without a start calculation or beam counts as having no shape options, so its axes
    // stay as Init left them.
    const ZrdFoucs* beam = first.startCalc != nullptr ? first.startCalc->beam : nullptr;
    const std::uint8_t options = beam != nullptr ? beam->shapeMode : 0;
    const bool contextFlag = context != nullptr && context->flagByte != 0;
    if ((options & ZrdFoucs::kShapeFolded) != 0 ||
        ((options & ZrdFoucs::kShapeTopProfile) != 0 && contextFlag)) {
        sys::Point3d d;
        sys::Point3d e;
        MainDirections(first, &d, &e);
        EndAxes(category, d, e, row.direction, &item.startAxis, &item.endAxis);
    }

    item.startShape = first.startShape;
    item.endShape = first.endShape;
    item.joints = first.joints;
    item.lines.clear();
    item.lines.reserve(row.bars.size());
    for (const BeamBar* bar : row.bars) {
        if (bar != nullptr) {
            item.AddLineFromPoints(bar->vertices, &bar->jointVertices);
        }
    }

    // A std::function can be present yet empty, and calling it would throw, so both cases end
    // here.
    if (filter == nullptr || !*filter) {
        return;
    }
    std::vector<std::vector<sys::Point3d>> stretches;
    item.StretchPolylines(stretches, false, {}, {});
    for (const std::vector<sys::Point3d>& stretch : stretches) {
        // A stretch of 4 points gives 3 calls; writing the bound as i + 1 keeps an empty stretch
        // from wrapping. Answers are added behind those already in row.points, so filling twice
        // from one row repeats them.
        for (std::size_t i = 0; i + 1 < stretch.size(); ++i) {
            const int result = (*filter)(stretch[i], stretch[i + 1]);
            if (result != 0) {
                row.points.push_back(result);
            }
        }
    }
}

void FillGroupFromArcBar(const BarRun& row, GroupBarSet& record, int category) {
    if (row.bars.empty() || row.bars.front() == nullptr) {
        return;
    }
    const BeamBar& first = *row.bars.front();
    record.SetSpec(first.kindSpec.spec, first.kindSpec.kind);
    record.joints = first.joints;
    record.startShape = first.startShape;
    record.endShape = first.endShape;
    for (const BeamBar* bar : row.bars) {
        if (bar == nullptr) {
            continue;
        }
        // The last bulge belongs to no segment.
        std::vector<double> bulges = bar->bulges;
        if (!bulges.empty()) {
            bulges.pop_back();
        }
        // Leaves one bulge per segment: 4 vertices with 4 bulges keep 3, and 4 vertices with none
        // get three zeros, meaning straight segments. The size test stops an empty bar from
        // wrapping to a huge count.
        bulges.resize(bar->vertices.size() > 0 ? bar->vertices.size() - 1 : 0, 0.0);
        GroupBarPath path(bar->vertices, bulges);
        std::vector<std::vector<sys::Point3d>> flat;
        path.BuildDisplay(flat);
        // The end directions need two points at both ends of the flattened path; a shorter path is
        // still stored, without axes from EndAxes.
        if (!flat.empty() && flat.front().size() >= 2 && flat.back().size() >= 2) {
            const std::vector<sys::Point3d>& head = flat.front();
            const std::vector<sys::Point3d>& tail = flat.back();
            const sys::Point3d d = Unit(head[1].Subtract(head[0]));
            const sys::Point3d e = Unit(tail[tail.size() - 1].Subtract(tail[tail.size() - 2]));
            EndAxes(category, d, e, row.direction, &path.startDirection, &path.endDirection);
        }
        record.paths.push_back(std::move(path));
    }
}

} // namespace korvath
