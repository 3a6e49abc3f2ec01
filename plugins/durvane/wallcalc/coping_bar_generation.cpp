// A coping beam's stirrups stay only where they lie in one of the segment's plan outlines; a
// segment that has none keeps every stirrup.
#include "plugins/durvane/wallcalc/coping_bar_generation.h"

#include <cstdlib>

#include "plugins/durvane/horzbars/horizontal_bar_generation.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

// Turns the coping of each wall segment into bar and stirrup entities. The row tables are prepared
// first; each segment's rows and end records are then converted to the layout's input, and the
// layout returns plain records that the Make functions turn into entities. Stirrups go to their
// list while a segment is being laid, bars once its top and bottom copings are both done. Plain
// pointers to the new bars are kept beside the owning list, because a last pass over all segments
// still changes their end joints.
std::vector<sys::PolyVertex> Outline(const std::vector<sys::Point2d>& points) {
    std::vector<sys::PolyVertex> out;
    out.reserve(points.size());
    for (const sys::Point2d& p : points) out.emplace_back(p, 0.0f);
    return out;
}

// Copies field by field between two record types; the row points come from the end's row entries,
// so the row preparation has to run before this.
void CopyEnd(const WallEndInfo& from, QiangSegmentEnd& to) {
    to.kind = from.kind;
    to.endGap = from.endGap;
    to.rowPoints = from.rowEntry;
    to.rowEdge = from.rowEdge;
    to.outline = Outline(from.outline);
}

// The section the wall follows when its floor holds that section's lowest level: the one whose
// bottom coping the wall carries at its bottom.
const WallSectionRecord* LowestSectionOf(const CQiangGouJian& wall) {
    // Without a followed section the result is null, and the caller then lays no bottom coping.
    if (wall.fromSection == 0) return nullptr;
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    for (const WallSectionRecord& section : CurrentSectionList()) {
        // The first section with the wall's name decides: its level test returns at once, so a
        // later section of the same name is not looked at.
        if (section.name != wall.memberName) continue;
        const WallSectionLevel* level = section.LevelOfFloor(wall.BlockId(), floors);
        // Compares addresses, not values: the floor's level must be the very first element of the
        // section's levels. The returned pointer leads into the section list, which must stay
        // unchanged while the caller uses it.
        return level != nullptr && !section.levels.empty() && level == &section.levels.front() ? &section : nullptr;
    }
    return nullptr;
}

} // namespace

QiangSegmentRows CopingRowsOf(const WallRowTable& table) {
    QiangSegmentRows rows;
    // Clamps the count to 0..kMaxBarRows before it is used as an index; a count of -1 gives no
    // rows, and the caller then skips the segment.
    const int n = table.rowCount < 0 ? 0 : table.rowCount > kMaxBarRows ? kMaxBarRows : table.rowCount;
    for (int r = 0; r < n; ++r) {
        const WallRowLine& line = table.rows[static_cast<std::size_t>(r)];
        // The order is fixed by the layout, which reads elements 0 and 1 as the row line's ends
        // and 2 and 3 as those of the reference arc.
        rows.push_back({line.cutStart, line.cutEnd, line.lineStart, line.lineEnd});
    }
    return rows;
}

void CopingEndsOf(const WallEndPair& pair, QiangSegmentEnd ends[2]) {
    CopyEnd(pair.start, ends[0]);
    CopyEnd(pair.end, ends[1]);
}

std::unique_ptr<CQiang_YDJin> MakeCopingBar(const CQiangGouJian& wall, const CopingBar& bar) {
    auto entity = std::make_unique<CQiang_YDJin>(wall.Handle());
    entity->spec = bar.spec;
    // Flag 1 is passed for the section's bottom coping only, so those bars become dowels and the
    // wall's own coping bars do not.
    entity->isDowel = bar.sectionFlag != 0;
    entity->startLeg = bar.startHook;
    entity->endLeg = bar.endHook;
    entity->runs.push_back(bar.run);
    entity->joints = bar.joints;
    return entity;
}

std::unique_ptr<CQiang_YDLGuJin> MakeCopingStirrups(const CQiangGouJian& wall, const CopingStirrups& stirrups) {
    // The cast to unsigned relies on the layout, which makes no stirrup record for a spacing of 0
    // or less.
    auto entity = std::make_unique<CQiang_YDLGuJin>(wall.Handle(), static_cast<unsigned>(stirrups.spec.Spacing()));
    entity->spec = stirrups.spec;
    entity->height = stirrups.beamHeight;
    entity->isDowel = stirrups.sectionFlag != 0;
    entity->widthLines = stirrups.points;
    entity->positions = stirrups.offsets;
    return entity;
}

void GenerateCopingBars(CQiangGouJian& wall, const std::vector<SegmentBarRange>& ranges,
                        std::vector<WallEndInfo>& starts, std::vector<WallEndInfo>& ends, WallBarList& bars,
                        WallBarList& stirrups, const PartitionEdges* partitionEdges) {
    std::vector<WallRowTable> tables;
    // Takes the end records as non-const and fills the tables, so it precedes every read of either
    // below.
    PrepareSegmentRows(wall, starts, ends, tables);
    const QiangCopingSpec spec = wall.CopingSpecOf();
    const bool hasBars = !spec.topBars.Items().empty();
    const bool beam = hasBars && spec.stirrup.Spacing() > 0;
    const WallSectionRecord* section = LowestSectionOf(wall);
    std::vector<CQiang_YDJin*> made;
    // One index serves the tables, ranges, starts and ends; starts and ends must be at least as
    // long as the shorter of the other two.
    for (std::size_t i = 0; i < tables.size() && i < ranges.size(); ++i) {
        if (ranges[i].TopLevel - ranges[i].BottomLevel <= 0) continue;
        const QiangSegmentRows rows = CopingRowsOf(tables[i]);
        if (rows.empty()) continue;
        QiangSegmentEnd segmentEnds[2];
        CopingEndsOf(WallEndPair{starts[i], ends[i]}, segmentEnds);
        std::vector<CopingBar> laid;
        const auto segment = static_cast<std::int32_t>(i);
        auto layBeam = [&](std::uint8_t flag, double mode, const QiangCopingSpec& with) {
            LayoutCopingBeamBars(flag, mode, segment, wall, rows, segmentEnds, with, laid, partitionEdges);
            std::vector<CopingStirrups> sets;
            // Null tells the stirrup layout to keep every stirrup; an empty list of loops passed
            // on instead would drop them all on a straight segment.
            const std::vector<WallLoopVertices>* outlines =
                i < wall.segments.size() && !wall.segments[i].loops.empty() ? &wall.segments[i].loops : nullptr;
            LayoutCopingBeamStirrups(flag, segment, mode, wall, rows, segmentEnds, with, outlines, sets);
            for (const CopingStirrups& set : sets) stirrups.push_back(MakeCopingStirrups(wall, set));
        };
        if (beam)
            layBeam(0, -1, spec);
        else if (hasBars)
            LayoutCopingBars(0, -1, segment, wall, rows, segmentEnds, spec.topBars, laid, partitionEdges);
        // The section's bottom coping, at the bottom of its lowest floor, over a support.
        if (section != nullptr && ranges[i].FoundationDepth > 0) {
            const QiangCopingSpec& bottom = section->bottomCoping;
            // The stirrup spacing alone selects the beam form here; top bars are asked for only
            // when there is no spacing.
            if (bottom.stirrup.Spacing() > 0)
                layBeam(1, -2, bottom);
            else if (!bottom.topBars.Items().empty())
                LayoutCopingBars(1, -2, segment, wall, rows, segmentEnds, bottom.topBars, laid, partitionEdges);
        }
        for (const CopingBar& bar : laid) {
            auto entity = MakeCopingBar(wall, bar);
            // The pointer is taken before the move; moving the owner does not move the entity, so
            // it stays valid for the pass below.
            made.push_back(entity.get());
            bars.push_back(std::move(entity));
        }
    }
    const std::int32_t reverseAbove = ModuleWallSettings().ReverseThreadHookAbove;
    for (CQiang_YDJin* bar : made) {
        if (bar->joints.empty() || bar->joints.back().kind != 2) continue;
        // Hooks of a lower layer are negative, so the size is compared. For a bar of diameter 20
        // the leg is 300 or -300, and a setting of 300 already turns its last joint from kind 2
        // into 6.
        const long long leg = std::llabs(static_cast<long long>(bar->endLeg));
        if (leg >= reverseAbove) bar->joints.back().kind = 6;
    }
}

} // namespace durvane
