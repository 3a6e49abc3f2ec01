/*
 * Lays the reinforcement of a pile cap afresh from its sizes and bar specs, and fits an unplaced
 * second tier around the columns standing on the cap. ComputeRebar drives it: the old bars are
 * erased, the step is found, then sloped top bars go through LaySlopedTopBars and straight rows
 * through LayStraightRow. The ids of the straight bars are kept in rebarIds, through which the
 * drawing, the grips and the leg edits later find them. A locked cap keeps the bars and the step
 * it has.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/sloped_top_bars.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

constexpr int kBottomX = 1;
constexpr int kBottomY = 2;
constexpr int kTopX = 3;
constexpr int kTopY = 4;
// The columns' extremes are widened by this on every side to make the step.
constexpr double kStepMargin = 50.0;

sys::Point3d Vector(const sys::Point2d& v) {
    return sys::Point3d(v.x, v.y, 0.0);
}

} // namespace

void ZrdPile::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                           sys::PartitionObj* partitions, int) {
    if (IsLocked()) return;
    // The entities are erased while rebarIds still names them; cleared first, the list could no
    // longer tell which bars to remove and they would stay beside the new ones.
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    if (params.IsRectangular()) {
        if (!params.topBarsX.IsEmpty()) LayStraightRow(transaction, kTopX);
        if (!params.topBarsY.IsEmpty()) LayStraightRow(transaction, kTopY);
    } else if (params.IsSecondTierUnplaced()) {
        // Only a tier not yet placed is derived from the columns. This runs before the sloped bars
        // are laid, so they are laid on a cap whose step is already set.
        StepFromColumns(transaction);
    }
    if (params.SectionKind() == FootingBlock::kSloped &&
        (!params.topBarsX.IsEmpty() || !params.topBarsY.IsEmpty()))
        LaySlopedTopBars(*this, transaction, partitions);
    if (!params.bottomBarsX.IsEmpty()) LayStraightRow(transaction, kBottomX);
    if (!params.bottomBarsY.IsEmpty()) LayStraightRow(transaction, kBottomY);
}

void ZrdPile::LayStraightRow(sys::Transaction* transaction, int kind) {
    const AltBarSpec& bars = kind == kBottomX   ? params.bottomBarsX
                             : kind == kBottomY ? params.bottomBarsY
                             : kind == kTopX    ? params.topBarsX
                                                : params.topBarsY;
    const int s = bars.spacing;
    if (s == 0) return;
    const FoundationOptions& options = FoundationOptionsOfModule();
    // Bar ends and the top row ask for their cover with zero, the bottom row's level with the
    // cap's own cover. The cap's cover therefore bears on the height of the bottom bars, not on
    // their length.
    const std::int32_t none = 0;
    const std::int32_t own = cover;
    const int pc = CoverOrProjectDefault(&none);
    const int bottomCover = CoverOrProjectDefault(&own);
    const int sd = options.FlatStartDistance(s);
    const double zTop = params.TopLevel(BlockId());
    // The bottom level is cut to whole millimetres towards zero: -1800.6 becomes -1800.
    const double zBottom = static_cast<int>(zTop - params.TotalHeight());
    const bool bottom = kind == kBottomX || kind == kBottomY;
    const bool alongX = kind == kBottomX || kind == kTopX;
    const sys::Point2d dirX = params.LengthDirection();
    const sys::Point2d dirY = params.WidthDirection();
    // An X row runs along the length and repeats across the width, a Y row the other way round.
    // For an X row on a 3000 by 2000 cap with pc 50 and sd 75, the bars are 2900 long and spread
    // over 1850.
    const sys::Point2d along = alongX ? dirX : dirY;
    const sys::Point2d spread = alongX ? dirY : dirX;
    const double sideAlong = alongX ? params.tiers[0].length : params.tiers[0].width;
    const double sideAcross = alongX ? params.tiers[0].width : params.tiers[0].length;
    const int barLength = static_cast<int>(sideAlong - 2.0 * pc);
    const int distribution = static_cast<int>(sideAcross - 2.0 * sd);
    // The count is narrowed to 16 bits when the group is built, so a larger one is turned away
    // here instead of wrapping round.
    const int n = PileCapBarCount(distribution, s);
    // A cap narrower than its start distances lays no row.
    if (n <= 0 || barLength <= 0 || n > std::numeric_limits<std::uint16_t>::max()) return;
    const sys::Point2d p0(params.tiers[0].x, params.tiers[0].y);
    const sys::Point3d start =
        PointAtLevel(p0 + along * pc + spread * sd, bottom ? zBottom + bottomCover : zTop - pc);
    const std::uint64_t owner = Handle();

    struct Part {
        RebarSpec spec;
        sys::Point3d start;
        int count;
        int pitch;
        int length;
    };
    std::vector<Part> parts;
    if (!bars.HasSecond()) {
        parts.push_back({bars.FirstSpec(), start, n, s, distribution});
    } else {
        // Two specs alternate, each at twice the spacing, the second starting one spacing later.
        // With n = 7 and s = 150 the first takes 4 bars over the whole distribution and the second
        // 3 bars over 600; with n = 6 each takes 3, the first over 600 and the second over the
        // distribution less 150.
        const int na = (n + 1) / 2;
        const int nb = n - na;
        const bool firstHoldsLast = n % 2 == 1;
        parts.push_back({bars.FirstSpec(), start, na, 2 * s, firstHoldsLast ? distribution : (na - 1) * 2 * s});
        if (nb > 0)
            parts.push_back({bars.SecondSpec(), start + Vector(spread) * s, nb, 2 * s,
                             firstHoldsLast ? (nb - 1) * 2 * s : distribution - s});
    }
    for (const Part& part : parts) {
        ZrdPileRebar entity(&owner, bottom ? ZrdPileRebar::kBottomSpaced : ZrdPileRebar::kTopSpaced,
                            static_cast<std::uint16_t>(s));
        PileBarGroup group(part.start, Vector(spread), {Vector(along) * barLength},
                           static_cast<std::uint16_t>(part.count),
                           RebarSpecN::FromSpec(part.spec, static_cast<std::uint16_t>(part.pitch)), part.length);
        // Hooks point into the concrete: up from the bottom row, down from the top row. Both ends
        // get the same leg, and a length of zero or less leaves the bar straight.
        const int h = params.HookLength(kind, part.spec);
        if (h > 0) {
            const sys::Point3d leg(0.0, 0.0, bottom ? h : -h);
            group.SetStartLeg(leg);
            group.SetEndLeg(leg);
        }
        entity.AddGroup(group);
        const std::uint64_t id = AppendEntityToFloor(&entity, transaction);
        // A zero id is not kept, so rebarIds lists only bars that were appended.
        if (id != 0) rebarIds.push_back(id);
    }
}

// Finds the box around the columns in the cap's own axes, widens it and writes it to tiers[1]. The
// step's x and y are offsets from the base corner, whereas tiers[0] holds that corner in plan
// coordinates.
void ZrdPile::StepFromColumns(sys::Transaction* transaction) {
    BeamSupportList supports;
    CollectColumnsOnMember(this, transaction, &supports);
    const sys::Point2d p0(params.tiers[0].x, params.tiers[0].y);
    const sys::Point2d dirX = params.LengthDirection();
    const sys::Point2d dirY = params.WidthDirection();
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    bool any = false;
    for (const auto& support : supports) {
        if (support == nullptr || support->parts.empty()) continue;
        for (const sys::Point2d& v : support->parts.front().vertices) {
            const sys::Point2d d = v - p0;
            // Dot products with the two directions turn a plan point into distances along the
            // length and the width, so the box fits a rotated cap too.
            const double x = d.x * dirX.x + d.y * dirX.y;
            const double y = d.x * dirY.x + d.y * dirY.y;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            any = true;
        }
    }
    // The extremes are already copied out as numbers, so nothing below may read the supports.
    FreeBeamSupports(supports);
    FootingTier& step = params.tiers[1];
    const double height = static_cast<int>(step.height);
    if (!any) {
        // Without a column the step shrinks to nothing but keeps its height, which a later run
        // with columns reads back from here.
        step = FootingTier{0.0, 0.0, 0.0, 0.0, height};
        return;
    }
    solidDirty = true;
    // Columns reaching from 1000 to 1500 along the length give 950 to 1550, hence an offset of 950
    // and a length of 600. The limits keep the widened box from running past the edges of the
    // base.
    minX = std::max(minX - kStepMargin, 0.0);
    minY = std::max(minY - kStepMargin, 0.0);
    maxX = std::min(maxX + kStepMargin, params.tiers[0].length);
    maxY = std::min(maxY + kStepMargin, params.tiers[0].width);
    step = FootingTier{static_cast<double>(static_cast<int>(minX)), static_cast<double>(static_cast<int>(minY)),
                       static_cast<double>(static_cast<int>(maxX - minX)),
                       static_cast<double>(static_cast<int>(maxY - minY)), height};
}

} // namespace korvath
