/*
 * Recomputes the bottom bars of an isolated footing. LayOutRebar erases the bars it made before,
 * places a still unplaced second tier around the columns, settles which sides get shortened bars,
 * and then lays out the X and the Y direction in the footing's own frame. Each resulting set is
 * turned into the floor's axes and appended as one bar entity, whose id is kept in rebarIds for
 * the next run to erase.
 */
#include <cstdint>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/footingcalc/footing_bar_layout.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

// The outline of each column standing on the footing.
std::vector<std::vector<sys::Point2d>> ColumnOutlines(ZrdFoot* foot, sys::Transaction* transaction) {
    BeamSupportList supports;
    CollectColumnsOnMember(foot, transaction, &supports);
    std::vector<std::vector<sys::Point2d>> outlines;
    for (const auto& support : supports)
        if (support != nullptr && !support->parts.empty())
            outlines.push_back(support->parts.front().vertices);
    // The outlines hold their own copies of the vertices, so the supports can be freed here;
    // freeing them before the loop would leave nothing to copy.
    FreeBeamSupports(supports);
    return outlines;
}

} // namespace

void ZrdFoot::LayOutRebar(sys::Transaction* transaction) {
    // A locked footing keeps the bars it has, so this test must come before the erasing.
    if (IsLocked()) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();

    bool tierFromColumns = false;
    // The tier is written into params itself, and the solid is marked dirty since its shape has
    // changed. tierFromColumns is true only in a run that places the tier, and it switches
    // FootingReductions to the rule based on the distance to the columns.
    if (!params.IsRectangular() && params.IsSecondTierUnplaced()) {
        tierFromColumns = PlaceSecondTierAroundColumns(&params, ColumnOutlines(this, transaction));
        if (tierFromColumns) solidDirty = true;
    }
    int modes[kFootingSideCount];
    for (int side = 0; side < kFootingSideCount; ++side)
        modes[side] = ReductionMode(side);
    const FootingReduceFlags reduce = FootingReductions(params, modes, tierFromColumns);

    // The resolved cover stays in a local, so the footing's stored cover is not overwritten by a
    // project default.
    const std::int32_t ownCover = cover;
    const int c = CoverOrProjectDefault(&ownCover);
    const FoundationOptions& options = FoundationOptionsOfModule();
    const double z = params.BottomLevel(BlockId()) + c;
    const sys::Point2d origin(params.tiers[0].x, params.tiers[0].y);
    const sys::Point2d u = params.LengthDirection();
    const sys::Point2d v = params.WidthDirection();
    // Only turns a vector, without moving it, which is why it serves for steps as well as points;
    // the base corner is added to start points alone.
    const auto world = [&](const sys::Point2d& local) { return u * local.x + v * local.y; };

    for (const bool alongLength : {true, false}) {
        const RebarSpecN& bars = alongLength ? params.barsX : params.barsY;
        FootingBarDirection direction;
        direction.alongLength = alongLength;
        direction.sizeAlong = alongLength ? params.tiers[0].length : params.tiers[0].width;
        direction.sizeAcross = alongLength ? params.tiers[0].width : params.tiers[0].length;
        direction.spacing = bars.number;
        direction.startDistance = options.FlatStartDistance(bars.number);
        direction.startCover = c;
        direction.endCover = c;
        direction.reduceStart = alongLength ? reduce.xStart : reduce.yStart;
        direction.reduceEnd = alongLength ? reduce.xEnd : reduce.yEnd;
        // With cover 40 and start distance 25, the X bars start at (40, 25) and the Y bars at (25,
        // 40).
        direction.start =
            alongLength ? sys::Point2d(c, direction.startDistance) : sys::Point2d(direction.startDistance, c);
        for (const FootingBarSet& set : LayOutFootingBars(direction)) {
            const sys::Point2d start = origin + world(set.start);
            ZrdRebarFoot bar(Handle(), sys::Point3d(start.x, start.y, z), world(set.step), set.count,
                             bars.spec, set.kindFlags, set.barLength, set.extent, set.explicitSpacing, c);
            // The tail and the joints are set before the bar is appended, because only its id is
            // kept afterwards.
            bar.tail = static_cast<std::uint16_t>(set.tail);
            bar.PlaceJoints();
            const std::uint64_t id = AppendEntityToFloor(&bar, transaction);
            if (id != 0) rebarIds.push_back(id);
        }
    }
}

} // namespace korvath
