// The opening bars of a wall: where each bar lies, and the opening-bar entities made of them.
#include "plugins/durvane/wallcalc/opening_bar_layout.h"

#include <cmath>

#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

// Bars are appended to out, which is not cleared first. The break skips the increment, so the
// segment it stops at is not counted: 3 segments on a path of 3 vertices give 2.
int LayoutOpeningBars(const CQiangGouJian& wall, std::vector<OpeningBarLayout>& out) {
    const int seismic = FloorSeismicGrade(wall.BlockId());
    const int concrete = wall.ConcreteGrade();
    const double cover = ModuleWallSettings().EndCover;
    int visited = 0;
    for (std::size_t i = 0; i < wall.segments.size(); ++i, ++visited) {
        if (i + 1 >= wall.path.size()) {
            break;
        }
        const sys::Point2d chord = wall.path[i + 1].point - wall.path[i].point;
        const double l2 = chord.x * chord.x + chord.y * chord.y;
        for (const WallOpening& o : wall.segments[i].openings) {
            if (!o.bars.IsValid()) {
                continue;
            }
            const sys::GradeDiameter spec = o.bars.Spec();
            const double lae = QueryLae(spec.grade, spec.DiameterInt(), seismic, concrete);
            const double top = double(o.bottom) + o.height;
            auto add = [&](sys::Point2d a, sys::Point2d b) {
                out.push_back({spec, static_cast<std::int32_t>(i), o.bars.count, a, b});
            };
            // Each bar lies cover + 10 outside the opening's edge and runs lae past both corners.
            // For an opening from 1000 to 2000 with bottom 900, height 1500, cover 20 and lae 400,
            // this bar lies at 870 from 600 to 2400, and the left one at 970 from 500 to 2800.
            add({o.from - lae, o.bottom - cover - 10}, {o.to + lae, o.bottom - cover - 10});
            // An opening that starts within 10 of the segment's start gets no left bar.
            if (o.from > 10) {
                add({o.from - cover - 10, o.bottom - lae}, {o.from - cover - 10, top + lae});
            }
            add({o.from - lae, top + cover + 10}, {o.to + lae, top + cover + 10});
            // Squared lengths: the segment's end is compared in mm², not mm.
            if (std::fabs(l2 - o.to * o.to) > 100) {
                add({o.to + cover + 10, o.bottom - lae}, {o.to + cover + 10, top + lae});
            }
        }
    }
    return visited;
}

// Each layout record becomes one entity with a single placement, appended in layout order after
// whatever out already holds. The count returned is of segments, not of bars made.
int GenerateOpeningBars(const CQiangGouJian& wall, std::vector<std::unique_ptr<WallBar>>& out) {
    std::vector<OpeningBarLayout> layout;
    const int visited = LayoutOpeningBars(wall, layout);
    for (const OpeningBarLayout& bar : layout) {
        auto made = std::make_unique<CDongK_GangJin>(wall.Handle());
        made->spec = bar.spec;
        made->placements.push_back({bar.segment, bar.count, bar.start, bar.end});
        out.push_back(std::move(made));
    }
    return visited;
}

} // namespace durvane
