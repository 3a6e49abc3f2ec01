/*
 * Gathers all straight rows of the list as unnamed bar items and places them together in a single
 * entity. The first usable row supplies the spec and length by which an entity already in groups
 * is sought; the items join the first one that fits, or a new entity is appended. The rows
 * themselves are only read and keep their bars.
 */
#include "plugins/korvath/beamcalc/build_side_bar_groups.h"

#include <cstdlib>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/rebar_shape_line.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/row_context.h"

namespace korvath {

void BuildSideBarGroups(const BarRunList& list, std::vector<std::unique_ptr<sys::Entity>>& groups,
                        std::uint64_t ownerId, const RowContext& context) {
    std::vector<RebarShapeEdit> items;
    items.reserve(list.runs.size());
    RebarSpec spec;
    for (const BarRun& row : list.runs) {
        if (row.bars.empty() || row.bars.front() == nullptr || row.bars.front()->HasArc()) {
            continue;
        }
        const BeamBar& first = *row.bars.front();
        // Later rows do not change the search spec, even if their own differs, though each item is
        // still initialised with its own row's spec.
        if (items.empty()) {
            spec = first.kindSpec.spec;
        }
        RebarShapeEdit item(L"", row.code, context.OwnerSpanIndex(first.startCalc));
        item.Init(first.kindSpec.spec, sys::Point3d{}, 0);
        item.lines.reserve(row.bars.size());
        for (const BeamBar* bar : row.bars) {
            if (bar != nullptr) {
                item.AddLineFromPoints(bar->vertices, nullptr);
            }
        }
        items.push_back(std::move(item));
    }
    if (items.empty()) {
        return;
    }
    // Whole millimetres, as the entity measures its first line.
    const int length =
        items.front().lines.empty() ? 0 : static_cast<int>(PolylineLength3d(items.front().lines.front()));
    for (const std::unique_ptr<sys::Entity>& entity : groups) {
        auto* group = dynamic_cast<ZrdGroupRebar*>(entity.get());
        if (group == nullptr) {
            continue;
        }
        RebarSpec groupSpec;
        group->FirstSpec(&groupSpec);
        // The entity's kind is not compared. With equal grade and diameter, a first line of 6003
        // mm accepts items of 5998 mm, but one of 6004 mm does not.
        if (groupSpec.grade == spec.grade && groupSpec.diameter == spec.diameter &&
            std::abs(group->FirstLineLength() - length) <= 5) {
            for (RebarShapeEdit& item : items) {
                group->records.push_back(std::move(item));
            }
            // The items have been moved out, so the search must end with the first match.
            return;
        }
    }
    auto group = std::make_unique<ZrdGroupRebar>(ownerId, static_cast<std::uint8_t>(list.kind), false);
    group->records = std::move(items);
    groups.push_back(std::move(group));
}

} // namespace korvath
