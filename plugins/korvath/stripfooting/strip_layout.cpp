/*
 * Turns one strip footing into bar sets and then into rebar entities on the floor. Init fixes the
 * axis at the level of the bars and records what meets the footing along it and at its ends; a
 * stepped bottom skips the junction analysis. Run lays the sets, main and end-zone bars in
 * mainBars and distribution bars in distBars, then groups them into entities, parted at partition
 * boundaries where a partition map is given. The steps share startPoint, endPoint, junctions and
 * freeIntervals: distances count along the axis from startPoint, and offsets across it are
 * positive to its left.
 */
#include "plugins/korvath/stripfooting/strip_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {

namespace {

// Bars of one set differ in length by less than this to share an entity.
constexpr double kJoinTolerance = 6.0;
// Stretches and pieces shorter than this are not laid.
constexpr double kMinStretch = 50.0;
// Where distribution bars meet the end-zone bars they lap this far.
constexpr int kLap = 150;

// Drops the height, so that a length taken from the result is a plan length.
sys::Point3d PlanOnly(const sys::Point3d& p) {
    return sys::Point3d(p.x, p.y, 0.0);
}

int Half(int v) {
    return v / 2;
}

// A stretch of the axis that blocks a distribution bar, or one piece of it.
struct BarInterval {
    // Both are distances along the axis from startPoint.
    double from = 0.0;
    double to = 0.0;
    // For a blocking stretch: the bar that stops in front of it keeps the end cover instead of
    // lapping kLap into it. endCoverAfter says the same of the bar that starts behind it.
    bool endCoverBefore = false;
    bool endCoverAfter = false;
    // Cleared when an earlier stretch has absorbed this one; the record stays in the list and is
    // passed over.
    bool keep = true;
};

} // namespace

// Adds up the legs of the shape. The bends into a neighbouring footing, startBend and endBend, are
// not part of it.
double StripBarSet::BarLength() const {
    double length = 0.0;
    for (const sys::Point3d& v : shape)
        length += v.Length();
    return length;
}

// One bar at the start, one at each full spacing, and one more when the remainder is over 0.45 of
// a spacing. With spacing 200, a length of 1090 leaves 90 and gives 6 bars, while 1091 leaves 91
// and gives 7. A length of 0 still gives one bar; a negative length or no spacing gives none.
int MainBarCount(int length, int spacing) {
    if (spacing <= 0 || length < 0) return 0;
    int n = length / spacing + 1;
    if (length % spacing > 0.45 * spacing) ++n;
    return n;
}

// Offsets across the footing for the gap from g1 to g2, the first and last bar startDist inside
// it. A gap narrower than 0.75 of the spacing gets no bar. For -500 to 500 with spacing 200 and
// startDist 50 the result is -450, -250, -50, 150, 350, 450.
std::vector<int> DistributionBarOffsets(int g1, int g2, int spacing, int startDist) {
    std::vector<int> offsets;
    if (spacing <= 0 || std::abs(g2 - g1) < 0.75 * spacing) return offsets;
    double x = g1 + startDist;
    for (;;) {
        offsets.push_back(static_cast<int>(x));
        // Stopping here leaves at most 1.45 spacings to the closing bar, so the uneven rest falls
        // into the last gap. In the example 150 is still 350 from the edge, over the limit of 340,
        // so 350 is laid as well before the loop ends.
        if (std::abs(g2 - x) <= 1.45 * spacing + startDist) break;
        x += spacing;
    }
    offsets.push_back(g2 - startDist);
    return offsets;
}

// Distance from a bar's end within which a partition crossing may be ignored: one and a half times
// the smaller stub, so 600 and 900 give 900.
int StubLimit(std::uint16_t baseshuai1, std::uint16_t baseshuai2) {
    return static_cast<int>(1.5 * std::min(baseshuai1, baseshuai2));
}

// Prepares everything Run needs. It returns false for an axis without length, before supports are
// collected, so there is nothing to release on that path.
bool StripLayout::Init(sys::Transaction* transactionValue, const ZrdShapeBasic& footing, int cover) {
    transaction = transactionValue;
    ownerId = footing.Handle() & 0x00FFFFFFFFFFFFFFULL;
    const FoundationOptions& options = FoundationOptionsOfModule();
    settings.endCover = options.stripEndCover;
    settings.startDist = options.StripStartDistance(footing.params.transverseBars.number);
    // A start distance of zero or less would put the first bar on the concrete's edge or outside
    // it, so 25 takes its place.
    if (settings.startDist <= 0) settings.startDist = 25;
    int la = 0;
    const RebarSpec distribution = footing.params.longitudinalBars.spec;
    FoundationAnchorageLength(distribution, &la);
    // The anchorage is kept as a multiple of the diameter because the stepped layout also needs it
    // for the main bars. An anchorage of 420 for a 12 mm bar gives 35, which makes 490 for a 14 mm
    // bar.
    if (distribution.DiameterMm() > 0) settings.anchorageFactor = static_cast<double>(la) / distribution.DiameterMm();
    // Height of the bar plane relative to the footing's own points: its bottom raised by the cover
    // argument. Elevation 0, offset -1000, H1 and H2 of 300 each and a cover of 40 give -1560.
    // This cover is separate from settings.endCover, which shortens bars at their ends.
    const double z = FloorElevation(footing.BlockId()) + footing.params.topOffset - footing.params.H2 -
                     footing.params.H1 + cover;
    std::vector<sys::Point3d> bottom;
    // Step records that leave the bottom level still give a profile, so the layout is the
    // stepped one; the junctions are analysed unless the bottom really steps. The profile is
    // the concrete's bottom line: the stepped layout raises its bars from it by the end cover.
    const bool stepped = footing.BottomProfile(&bottom);
    // InitFrom must run before the analyses below: they measure along the direction, normal and
    // widths it sets.
    if (!InitFrom(sys::Point3d(footing.start.x, footing.start.y, footing.start.z + z),
                  sys::Point3d(footing.end.x, footing.end.y, footing.end.z + z), footing.params, std::move(bottom)))
        return false;
    if (!stepped) {
        BeamSupportList supports;
        CollectBeamsAndStripFootings(const_cast<ZrdShapeBasic*>(&footing), transaction, &supports);
        // AnalyseFootingJunctions compares this box with the neighbours' boxes, so it has to be
        // filled before that call.
        footing.GetProperty(3, &bounds); // the 3D box
        std::vector<const ZrdShapeBasic*> footings;
        std::vector<MemberPiece> pieces;
        for (const auto& support : supports) {
            // The collected list can hold the footing itself, as the same object or as another one
            // with the same handle. Left in, it would be analysed as its own neighbour.
            if (support == nullptr || support->entity == &footing ||
                (support->entity != nullptr && support->entity->Handle() == footing.Handle()))
                continue;
            const auto* other = dynamic_cast<const ZrdShapeBasic*>(support->entity);
            if (other != nullptr && support->KindClass() != kSupportColumn && support->KindClass() != kSupportBeam)
                footings.push_back(other);
            for (const SupportPart& part : support->parts) {
                // MemberPiece has room for exactly four corners, so parts of another shape are
                // left out.
                if (part.vertices.size() != 4) continue;
                MemberPiece piece;
                for (std::size_t i = 0; i < 4; ++i) piece.corners[i] = part.vertices[i];
                piece.top = part.top;
                piece.bottom = part.bottom;
                piece.box = part.box;
                piece.beam = support->KindClass() == kSupportBeam;
                pieces.push_back(piece);
            }
        }
        // The footings come first because a shared corner can move startPoint or endPoint, from
        // which positions along the axis are counted.
        AnalyseFootingJunctions(footings);
        AddMemberPieces(pieces);
        // Released after both analyses, since the footing pointers were taken from this list's
        // entries.
        FreeBeamSupports(supports);
    }
    // End supports are looked for under stepped footings too, so this stands outside the branch
    // above. It follows the junction analysis because FindEndSupports leaves out an end that a
    // junction already takes.
    BeamSupportList carriers;
    CollectFootingsAndPileCaps(const_cast<ZrdShapeBasic*>(&footing), transaction, &carriers);
    std::vector<SupportPart> ends;
    for (const auto& carrier : carriers)
        if (carrier != nullptr && !carrier->parts.empty()) ends.push_back(carrier->parts.front());
    FindEndSupports(ends);
    FreeBeamSupports(carriers);
    return true;
}

// Sets up the geometry the layout steps share, and at first one free interval over the whole axis;
// AnalyseFootingJunctions rebuilds the intervals once there are junctions.
bool StripLayout::InitFrom(const sys::Point3d& a, const sys::Point3d& b, const StripFootingParams& params,
                           std::vector<sys::Point3d> bottomProfile) {
    section = params;
    startPoint = a;
    endPoint = b;
    profile = std::move(bottomProfile);
    // Widths from the axis to the two edges, each with half of W2. wR lies on the negative side of
    // normal and wL on the positive side, so valid offsets run from -wR to wL.
    wR = params.W1 + params.W2 / 2;
    wL = params.W3 + params.W2 / 2;
    axisLength = PlanOnly(b - a).Length();
    // An axis of no length has no direction to lay bars along: it gets none, rather than
    // bars at undefined positions.
    if (axisLength < 1.0) {
        axisLength = 0.0;
        return false;
    }
    // direction follows the slope while normal stays horizontal, so offsets across the footing do
    // not change the height.
    direction = (b - a).Normalized();
    length3d = (b - a).Dot(direction);
    const sys::Point3d t = PlanOnly(b - a).Normalized();
    normal = sys::Point3d(-t.y, t.x, 0.0);
    // Slope length for one unit of plan length. A plan length of 4000 with a rise of 3000 is 5000
    // along the slope and gives 1.25.
    slopeFactor = length3d / axisLength;
    // True when the axis lies within about 45 degrees of X. At a corner or crossing this footing's
    // bars then run through, and otherwise they give way.
    alongX = std::abs(t.x) > 0.707;
    BuildFreeIntervals();
    return true;
}

// Cuts the axis into the stretches where this footing lays its own distribution bars. On an axis
// of 10000, a crossing that takes 4000 to 5000 leaves 0 to 4000 and 5000 to 10000. The walk goes
// forward once, so the junctions must be sorted by position.
void StripLayout::BuildFreeIntervals() {
    freeIntervals.clear();
    double cur = 0.0;
    double end = axisLength;
    for (const JunctionRecord& r : junctions) {
        // Member pieces and beams, the through footing of a T, and at a crossing the footing
        // nearer to the X axis keep their stretch.
        if ((r.kind & 1) != 0 && r.kind != JunctionRecord::kNone) continue;
        if (r.role == JunctionRecord::kRoleT && r.stem == 0) continue;
        if (alongX && r.role == JunctionRecord::kRoleCorner) continue;
        const double a = r.position;
        const double b = r.position + r.width;
        // A junction that begins within kMinStretch of the current start moves that start behind
        // it; one that reaches over the axis end pulls the end back. Just a junction between the
        // two closes an interval, which avoids slivers at the ends.
        if (a - kMinStretch <= cur && cur < b)
            cur = b;
        else if (a - kMinStretch <= end && end < b)
            end = a;
        else if (std::max(cur, a) + kMinStretch < std::min(b, end)) {
            freeIntervals.emplace_back(cur, a);
            cur = b;
        }
    }
    // The rest behind the last junction. With less than kMinStretch left the list can stay empty,
    // and then no distribution or end-zone bars are laid.
    if (cur < end - kMinStretch) freeIntervals.emplace_back(cur, end);
}

// Two or more profile points select the stepped layout, which lays both kinds of bars itself and
// uses neither junctions nor free intervals.
void StripLayout::Layout() {
    // InitFrom leaves the length at zero when it refuses the axis, and then direction and normal
    // are not set.
    if (axisLength <= 0.0) return;
    if (profile.size() >= 2) {
        LayoutStepped();
        return;
    }
    LayoutMainBars();
    LayoutDistributionBars();
}

void StripLayout::LayoutMainBars() {
    if (section.transverseBars.spec.IsEmpty() || section.transverseBars.number == 0) return;
    // With no footing to give way to, a level footing goes through the beam-aware step and a
    // sloping one gets a single run from end to end. Otherwise the runs are parted at the
    // junctions.
    if (MainBarsRunThrough()) {
        if (std::abs(direction.z) < 0.0001)
            AddMainBarsBetweenBeams();
        else
            AddMainBarRun(startPoint, endPoint, true, true);
        return;
    }
    AddMainBarWalk();
}

// False as soon as one junction makes this footing's main bars stop: both footings end there, this
// one is the stem of a T, or it gives way at a corner or crossing. Member pieces, which have an
// odd kind and role 0, do not count.
bool StripLayout::MainBarsRunThrough() const {
    for (const JunctionRecord& r : junctions) {
        if ((r.kind & 1) != 0 && r.role == 0) continue;
        if (r.role == JunctionRecord::kRoleBothEnd || r.stem == 1) return false;
        if (r.role == JunctionRecord::kRoleCorner && !alongX) return false;
    }
    return true;
}

// Walks the junctions in order and lays one run of main bars between those where they stop. prev
// is the junction the next run starts from and stop the one that ends the walk. The flags passed
// on say whether a run begins or ends at an edge, and so keeps a distance from it, or goes on into
// another footing's width.
void StripLayout::AddMainBarWalk() {
    const JunctionRecord* prev = nullptr;
    const JunctionRecord* stop = nullptr;
    const auto at = [&](double position) { return startPoint + direction * position; };
    const auto runStart = [&](bool* flag) {
        if (prev == nullptr) {
            *flag = true;
            return startPoint;
        }
        // Where both footings end, the run covers the whole junction, so it starts at the near
        // edge.
        if (prev->role == JunctionRecord::kRoleBothEnd) {
            *flag = true;
            return at(prev->position);
        }
        *flag = false;
        // Behind other junctions the run starts a quarter of the width before the far edge. For a
        // junction at 4000 that is 1200 wide, the run before it ends at 4300 and the next begins
        // at 4900.
        return at(prev->position + 0.75 * prev->width);
    };
    for (const JunctionRecord& r : junctions) {
        if ((r.kind & 1) != 0 && r.role == 0) continue;
        if (r.role == JunctionRecord::kRoleT && r.stem == 1) {
            // A junction within 5 of the start is the one this footing begins at, so the walk goes
            // on from it. Farther along, the footing ends there as the stem and the walk is over.
            if (r.position >= 5) {
                stop = &r;
                break;
            }
            prev = &r;
        } else if (r.role == JunctionRecord::kRoleCorner && !alongX) {
            bool flag = true;
            const sys::Point3d a = runStart(&flag);
            AddMainBarRun(a, at(r.position + 0.25 * r.width), flag, false);
            prev = &r;
        } else if (r.role == JunctionRecord::kRoleBothEnd) {
            // Same test as for the stem, except that once a run has a junction behind it, a
            // further one of this kind closes the walk whatever its position.
            if (prev != nullptr || r.position >= 5) {
                stop = &r;
                break;
            }
            prev = &r;
        }
    }
    bool startFlag = true;
    const sys::Point3d a = runStart(&startFlag);
    // Nothing stops the bars, so the last run reaches the footing's own end and keeps the distance
    // there.
    if (stop == nullptr) {
        AddMainBarRun(a, endPoint, startFlag, true);
        return;
    }
    const bool endFlag = stop->role == JunctionRecord::kRoleBothEnd;
    // A stop where both footings end is covered to its far edge; a T's through footing is entered
    // by a quarter of its width.
    const sys::Point3d b = at(endFlag ? stop->position + stop->width : stop->position + 0.25 * stop->width);
    AddMainBarRun(a, b, startFlag, endFlag);
}

// Lays one set of main bars across the footing, spaced from a towards b. Each bar starts one end
// cover inside the right edge and is the width less two covers long: 1120 for a width of 1200 and
// a cover of 40.
void StripLayout::AddMainBarRun(const sys::Point3d& a, const sys::Point3d& b, bool atStart, bool atEnd) {
    const int s = section.transverseBars.number;
    if (s == 0 || section.transverseBars.spec.IsEmpty()) return;
    const int cover = settings.endCover;
    const sys::Point3d d = (b - a).Normalized();
    int length = static_cast<int>((b - a).Dot(d));
    sys::Point3d first = a - normal * (wR - cover);
    if (atStart) {
        length -= cover;
        first = first + d * settings.startDist;
    }
    if (atEnd) length -= settings.startDist;
    const int n = MainBarCount(length, s);
    // A run shorter than the distances taken off it has a negative length and gets no bars.
    if (n <= 0) return;
    StripBarSet set;
    set.spec = section.transverseBars;
    set.spacingDirection = d;
    set.start = first;
    set.span = length;
    set.shape = {normal * (wR + wL - 2 * cover)};
    PushMainBars(set, n, s);
}

// Expects a set with a single shape vector and a span that is already set; n and s are the bar
// count and spacing of the run.
void StripLayout::PushMainBars(StripBarSet set, int n, int s) {
    // A footing 2.5 m wide or more has its inner main bars a tenth shorter; the two outer
    // ones of a run keep the whole width.
    if (wR + wL < 2501 || n < 4) {
        set.count = static_cast<std::uint16_t>(n);
        mainBars.push_back(set);
        return;
    }
    // Copied before the shape is replaced, since the shortened bars are derived from the full one.
    // With 12 bars of 2920 at spacing 150, two full bars stay a whole span apart and ten of 2628
    // start one spacing in, their span shorter by 300.
    const sys::Point3d bar = set.shape.front();
    set.group = StripBarSet::kOuterPair;
    set.count = 2;
    mainBars.push_back(set);
    set.group = StripBarSet::kShortenedInner;
    // The outer pair is already stored with the full span, so changing the set from here on
    // affects just the inner bars.
    set.span -= 2 * s;
    set.count = static_cast<std::uint16_t>(n - 2);
    set.shape = {bar * 0.9};
    set.start = set.start + set.spacingDirection * s;
    mainBars.push_back(set);
}

// Lays bars of the main specification along the axis at the free ends of interval iv, in a zone as
// long as the footing is wide. PlaceDistributionBar cuts the distribution bars out of the same
// zone, so the two have to agree on its length.
void StripLayout::AddEndZoneBars(std::size_t iv, bool startFree, bool endFree,
                                 const std::vector<const JunctionRecord*>& partial) {
    const int s = section.transverseBars.number;
    if (s == 0 || section.transverseBars.spec.IsEmpty() || iv >= freeIntervals.size()) return;
    const int w = wR + wL;
    const auto [from, to] = freeIntervals[iv];
    std::vector<std::pair<double, double>> zones;
    // Zones that overlap or come within kMinStretch of one another become one, so a short footing
    // gets one set from end to end. For width 1200 and an interval of 0 to 2000, the zones 0 to
    // 1200 and 800 to 2000 merge into 0 to 2000.
    const auto addZone = [&](double a, double b) {
        for (auto& zone : zones) {
            if (std::max(zone.first, a) - kMinStretch < std::min(zone.second, b)) {
                zone = {std::min(zone.first, a), std::max(zone.second, b)};
                return;
            }
        }
        zones.emplace_back(a, b);
    };
    if (startFree) addZone(0.0, w);
    if (endFree) addZone(to - w, to);
    // Sorted as a copy, because the searches below look from the start for the first footing over
    // the zone's beginning and from the back for the last one over its end.
    std::vector<const JunctionRecord*> records = partial;
    std::stable_sort(records.begin(), records.end(),
                     [](const JunctionRecord* x, const JunctionRecord* y) { return x->position < y->position; });
    for (auto [a, b] : zones) {
        double startAdj = 0.0;
        double endAdj = 0.0;
        // The adjustments are taken off the length, so a negative one lengthens the bar. At the
        // footing's own start the end cover comes off; at a start farther along the bar reaches
        // kLap back over the interval's edge.
        if (a - 5 < from) {
            a = from;
            startAdj = from < 5 ? settings.endCover : -kLap;
        }
        // A footing crossing the zone: its bars start or end 150 inside that footing.
        const auto footing = [](const JunctionRecord* r) { return (r->kind & 0x0F) == 0 && r->role != JunctionRecord::kRoleT; };
        for (const JunctionRecord* r : records) {
            // The zone begins inside this footing's stretch. Its bars then start kLap before the
            // stretch ends, which replaces the cover or lap chosen above.
            if (footing(r) && r->position < b && r->position < a && a <= r->position + r->width) {
                startAdj = 0.0;
                a = r->position + r->width - kLap;
                break;
            }
        }
        if (b > to - 5) {
            b = to;
            endAdj = to > length3d - 5 ? settings.endCover : -kLap;
        }
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            const JunctionRecord* r = *it;
            // Mirror of the start: the zone ends inside a footing's stretch, and the bars stop
            // kLap past its near edge.
            if (footing(r) && r->position <= b && b < r->position + r->width) {
                endAdj = 0.0;
                b = r->position + kLap;
                break;
            }
        }
        // These bars are spread over the width, startDist in from each edge, while their length
        // follows the axis.
        const int span = w - 2 * settings.startDist;
        const int n = MainBarCount(span, s);
        // A zone of 0 to 1200 with a cover of 40 at the start gives bars of 1160. The distribution
        // bars begin at 1050, so the two overlap by kLap.
        const double length = b - a - startAdj - endAdj;
        if (n <= 0 || length <= 0.0) continue;
        StripBarSet set;
        set.spec = section.transverseBars;
        set.span = span;
        set.count = static_cast<std::uint16_t>(n);
        set.shape = {direction * length};
        set.spacingDirection = normal;
        set.start = startPoint - normal * (wR - settings.startDist) + direction * (a + startAdj);
        mainBars.push_back(set);
    }
}

// Adds a bar to the group whose last bar is its direct neighbour with the same cut positions, or
// starts a new group. One group later becomes one set with the first bar's shape, so bars that
// differ in from or to must not share it.
void DistributionBarPlan::AppendToGroup(const DistributionBarPlan& plan,
                                        std::vector<std::vector<DistributionBarPlan>>* groups) {
    for (auto& group : *groups) {
        const DistributionBarPlan& last = group.back();
        if (last.interval == plan.interval && last.number + 1 == plan.number && last.from == plan.from &&
            last.to == plan.to) {
            group.push_back(plan);
            return;
        }
    }
    groups->push_back({plan});
}

// Plans the pieces of one distribution bar at offset x within free interval iv. It collects the
// stretches where the bar is interrupted, merges them, takes what lies between, and gives each
// piece its cover, lap or anchorage. The results go to groups; mainBars and distBars are not
// touched.
void StripLayout::PlaceDistributionBar(int x, std::size_t iv, int number, bool startFree, bool endFree,
                                       const std::vector<const JunctionRecord*>& partial,
                                       std::vector<std::vector<DistributionBarPlan>>* groups) const {
    const auto [from, to] = freeIntervals[iv];
    const int w = wR + wL;
    const int cover = settings.endCover;
    std::vector<BarInterval> stretches;
    bool keepStart = true;
    bool keepEnd = true;
    // A bar that passes a junction close to an end takes the place of the end-zone cut there: flag
    // 0x01 drops it at the end and 0x02 at the start.
    const auto passes = [&](const JunctionRecord& r) {
        if ((r.edgeFlags & 0x01) != 0) keepEnd = false;
        if ((r.edgeFlags & 0x02) != 0) keepStart = false;
    };
    for (const JunctionRecord* r : partial) {
        if ((r->kind & 1) != 0 && r->kind != JunctionRecord::kNone && r->role == 0) {
            // For a member piece, offset and width describe its band across the footing. Bars
            // beside the band are not cut, and those inside it keep the end cover on both sides.
            if (r->offset - r->width / 2 <= x && x <= r->offset + r->width / 2)
                stretches.push_back({r->position, static_cast<double>(r->end), true, true});
        } else if (r->role == JunctionRecord::kRoleT) {
            // The bar runs on beside the stem, or through its inner half on the stem's side.
            if ((r->offset > 0 && x <= r->offset) || (r->offset < 0 && x >= r->offset))
                passes(*r);
            else
                stretches.push_back({r->position, r->position + r->width});
        } else if (r->role == JunctionRecord::kRoleCorner) {
            // At a crossing the bars in the inner half of either side run through and those
            // farther out are interrupted. With wL at 600 a bar at 299 passes and one at 300 is
            // cut.
            if ((0 < x && x < 0.5 * wL) || (-0.5 * wR < x && x < 0))
                passes(*r);
            else
                stretches.push_back({r->position, r->position + r->width});
        }
    }
    // The end zones count as blocked stretches without end cover, so the bar beside a zone laps
    // kLap into it.
    if (startFree && keepStart) stretches.push_back({from, from + w});
    if (endFree && keepEnd) stretches.push_back({to - w, to});
    std::sort(stretches.begin(), stretches.end(),
              [](const BarInterval& a, const BarInterval& b) { return a.from < b.from; });
    // Merges sorted stretches that share at least two covers; c is the stretch being extended.
    // With a cover of 40, 1000 to 1400 and 1300 to 1800 share 100 and become 1000 to 1800. Those
    // that share less stay apart, and the piece between them is dropped below because it has no
    // positive length.
    for (std::size_t c = 0, k = 1; k < stretches.size(); ++k) {
        BarInterval& current = stretches[c];
        BarInterval& next = stretches[k];
        if (std::max(current.from, next.from) + 2 * cover <= std::min(current.to, next.to)) {
            // The rule for the bar behind the merged stretch comes from whichever of the two
            // reaches farther.
            if (next.to > current.to) current.endCoverAfter = next.endCoverAfter;
            current.to = std::max(current.to, next.to);
            next.keep = false;
        } else {
            c = k;
        }
    }
    // The pieces are what the kept stretches leave of the interval. A stretch of 2000 to 2400 in 0
    // to 6000 leaves 0 to 2000 and 2400 to 6000.
    std::vector<BarInterval> pieces;
    double cur = from;
    bool curFlag = true;
    for (const BarInterval& b : stretches) {
        if (!b.keep) continue;
        pieces.push_back({cur, b.from, curFlag, b.endCoverBefore});
        cur = b.to;
        curFlag = b.endCoverAfter;
    }
    pieces.push_back({cur, to, curFlag, true});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const BarInterval& piece = pieces[i];
        // An end zone that starts right at the interval's edge leaves an empty first piece. It is
        // dropped here but still counts as piece 0, so the next one is treated as an inner piece
        // and laps into the zone.
        if (piece.from > piece.to || piece.to - piece.from < kMinStretch) continue;
        // In a piece the two flags say whether it starts and ends with the end cover.
        const bool firstPiece = i == 0;
        const bool lastPiece = i + 1 == pieces.size();
        // Positive values move the bar's start inwards. The outermost pieces go by whether the
        // interval's end is free, the inner ones by the stretch next to them.
        const int startAdj = firstPiece ? (startFree ? cover : -kLap) : (piece.endCoverBefore ? cover : -kLap);
        const int endAdj = lastPiece ? (endFree ? -cover : kLap) : (piece.endCoverAfter ? -cover : kLap);
        DistributionBarPlan plan;
        plan.interval = iv;
        plan.number = number;
        // The unadjusted positions are stored, and AppendToGroup compares these rather than the
        // final bar ends.
        plan.from = static_cast<int>(piece.from);
        plan.to = static_cast<int>(piece.to);
        int startAnchor = startAdj;
        int endAnchor = endAdj;
        if (piece.from == 0 && startNeighbour.HasOutline()) {
            // Into the footing that continues at another level: straight on when it lies
            // lower, else along its bottom outline up to the anchorage.
            const double h = (startNeighbour.FarCorner() - startPoint).Dot(upVector);
            if (h <= 5) {
                startAnchor = -anchorage;
            } else {
                const sys::Point3d b0 = startPoint + normal * x;
                const auto hits = IntersectOutlineWithPlane(startNeighbour.outline, b0, normal, direction * -1.0);
                if (hits.size() >= 2) {
                    startAnchor = static_cast<int>((hits.front() - b0).Dot(direction * -1.0));
                    plan.startBend = (hits.back() - hits.front()).Normalized() * (anchorage - startAnchor);
                }
            }
        }
        const int a = plan.from + startAnchor;
        // The exact comparison works because an interval that reaches the axis end carries
        // axisLength itself, not a computed value.
        if (piece.to == axisLength && endNeighbour.HasOutline()) {
            const double h = (endNeighbour.FarCorner() - endPoint).Dot(upVector);
            if (h <= 5) {
                endAnchor = anchorage;
            } else {
                const sys::Point3d s0 = startPoint + direction * a + normal * x;
                const sys::Point3d e0 = s0 + direction * ((plan.to - a) * slopeFactor);
                // The bar runs straight to the first point of the outline and the rest of the
                // anchorage follows it as a bend. With an anchorage of 420 and the outline 120
                // past the end, the straight part is 120 and the bend 300. With fewer than two
                // points the normal cover or lap stays.
                const auto hits = IntersectOutlineWithPlane(endNeighbour.outline, e0, normal, direction);
                if (hits.size() >= 2) {
                    endAnchor = static_cast<int>((hits.front() - e0).Dot(direction));
                    plan.endBend = (hits.back() - hits.front()).Normalized() * (anchorage - endAnchor);
                }
            }
        }
        const int b = plan.to + endAnchor;
        // The cover on both sides can use up a short piece, and then there is no bar.
        if (b <= a) continue;
        plan.startPoint = startPoint + direction * a + normal * x;
        // Positions are plan distances, so the length between them is stretched to the slope.
        plan.endPoint = plan.startPoint + direction * ((b - a) * slopeFactor);
        DistributionBarPlan::AppendToGroup(plan, groups);
    }
}

// Sorts the junctions by what they mean for one free interval. full and partial receive pointers
// into junctions, so that list must not change while they are in use; the start and end records
// are copies. A record not written keeps the caller's kNone, which marks a free end.
void StripLayout::ClassifyJunctions(int from, int to, std::vector<const JunctionRecord*>* full,
                                    std::vector<const JunctionRecord*>* partial, JunctionRecord* startRecord,
                                    JunctionRecord* endRecord) const {
    for (const JunctionRecord& r : junctions) {
        const double p = r.position;
        const double w = r.width;
        if ((r.kind & 1) != 0 && r.kind != JunctionRecord::kNone && r.role == 0) {
            // The overlap of the member piece with the interval; one of kMinStretch or less is
            // ignored.
            const double lo = std::max<double>(from, p);
            const double hi = std::min<double>(to, r.end);
            if (lo + kMinStretch < hi) {
                // A piece along the whole interval leaves a lateral gap instead of cutting bars.
                if (std::abs(from - p) < kMinStretch && std::abs(r.end - to) < kMinStretch)
                    full->push_back(&r);
                else
                    partial->push_back(&r);
            }
            continue;
        }
        // A junction that begins where the interval ends closes it, and one that ends where the
        // interval begins, or lies at the very start of the footing, opens it. The position tests
        // go before the role tests so that such a junction is not also taken for one inside the
        // interval.
        if (std::abs(p - to) < 1) {
            *endRecord = r;
        } else if (std::abs(p + w - from) < 1 || p < 5) {
            *startRecord = r;
        } else if (r.role == JunctionRecord::kRoleT && r.stem == 0) {
            if (std::max<double>(from, p) + kMinStretch < std::min<double>(p + w, to)) partial->push_back(&r);
        } else if (((r.role == JunctionRecord::kRoleT && r.stem == 1) || r.role == JunctionRecord::kRoleBothEnd) &&
                   w >= to - p) {
            *endRecord = r;
        } else if (r.role == JunctionRecord::kRoleCorner && from < p && p + w < to) {
            partial->push_back(&r);
        }
    }
}

// The strips across the footing that are left beside members running along the whole interval.
// With 600 on each side and a member 300 wide on the axis, they are -600 to -150 and 150 to 600.
// Without such members the whole width is one gap.
std::vector<std::pair<int, int>> StripLayout::LateralGaps(const std::vector<const JunctionRecord*>& full,
                                                          int spacing) const {
    std::vector<const JunctionRecord*> sorted = full;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const JunctionRecord* a, const JunctionRecord* b) { return a->offset < b->offset; });
    std::vector<std::pair<int, int>> bands;
    for (const JunctionRecord* r : sorted) {
        int lo = r->offset - r->width / 2;
        int hi = r->offset + r->width / 2;
        if (lo > hi) std::swap(lo, hi);
        bool merged = false;
        for (auto& band : bands)
            if (std::max(band.first, lo) - spacing < std::min(band.second, hi)) {
                band.first = std::min(band.first, lo);
                band.second = std::max(band.second, hi);
                merged = true;
                break;
            }
        if (!merged) bands.emplace_back(lo, hi);
    }
    // Merging can leave the bands out of order, and the walk below needs them from right to left.
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<int, int>> gaps;
    int low = -wR;
    for (const auto& band : bands) {
        gaps.emplace_back(low, band.first);
        low = band.second;
    }
    gaps.emplace_back(low, wL);
    return gaps;
}

// Handles each free interval by itself: it finds what closes its ends, plans the bars gap by gap,
// adds the end zones and turns the groups of equal neighbours into sets.
void StripLayout::LayoutDistributionBars() {
    const RebarSpecN& spec = section.longitudinalBars;
    const int sD = spec.number;
    for (std::size_t iv = 0; iv < freeIntervals.size(); ++iv) {
        JunctionRecord startRecord;
        JunctionRecord endRecord;
        // Both records start as kNone, so an end that ClassifyJunctions does not fill counts as
        // free unless a support carries it.
        startRecord.kind = JunctionRecord::kNone;
        endRecord.kind = JunctionRecord::kNone;
        std::vector<const JunctionRecord*> full;
        std::vector<const JunctionRecord*> partial;
        ClassifyJunctions(static_cast<int>(freeIntervals[iv].first), static_cast<int>(freeIntervals[iv].second),
                          &full, &partial, &startRecord, &endRecord);
        // An isolated footing or pile cap under an end carries it: no end zone there, the
        // bars lap on past the end.
        if (startRecord.kind == JunctionRecord::kNone && startSupported) startRecord.kind = JunctionRecord::kEndSupport;
        if (endRecord.kind == JunctionRecord::kNone && endSupported) endRecord.kind = JunctionRecord::kEndSupport;
        // An end where nothing meets the footing is a free end: it gets the end zone.
        const bool startFree = startRecord.kind == JunctionRecord::kNone;
        const bool endFree = endRecord.kind == JunctionRecord::kNone;
        std::vector<std::vector<DistributionBarPlan>> groups;
        if (sD != 0 && !spec.spec.IsEmpty()) {
            const std::vector<std::pair<int, int>> gaps = LateralGaps(full, sD);
            for (std::size_t m = 0; m < gaps.size(); ++m) {
                // Numbers start at a new hundred in each gap, so the last bar of one gap and the
                // first of the next are not consecutive and stay in separate sets.
                int number = static_cast<int>(100 * m);
                for (const int x : DistributionBarOffsets(gaps[m].first, gaps[m].second, sD, settings.startDist))
                    PlaceDistributionBar(x, iv, number++, startFree, endFree, partial, &groups);
            }
        }
        // Called even when no distribution bars are specified, because the end zones use the main
        // bar specification.
        AddEndZoneBars(iv, startFree, endFree, partial);
        for (const auto& group : groups) {
            const DistributionBarPlan& first = group.front();
            StripBarSet set;
            set.spec = spec;
            // Distance across the footing from the first to the last bar of the group, 0 for a
            // single bar.
            set.span = static_cast<int>((group.back().startPoint - first.startPoint).Dot(normal));
            set.count = static_cast<std::uint16_t>(group.size());
            set.shape = {first.endPoint - first.startPoint};
            set.spacingDirection = normal;
            set.start = first.startPoint;
            set.startBend = first.startBend;
            set.endBend = first.endBend;
            distBars.push_back(set);
        }
    }
}

namespace {

// Where the line through p1 along d1 meets the line through p2 along d2; p2 when they are
// parallel (no intersection to move to).
sys::Point2d IntersectLines2d(const sys::Point2d& p1, const sys::Point2d& d1, const sys::Point2d& p2,
                              const sys::Point2d& d2) {
    const auto cross = [](const sys::Point2d& a, const sys::Point2d& b) { return a.x * b.y - a.y * b.x; };
    const double denominator = cross(d1, d2);
    // Keeps the division below away from zero for parallel lines.
    if (std::abs(denominator) < 1e-12) return p2;
    const double lambda = cross(p2 - p1, d2) / denominator;
    return p1 + d1 * lambda;
}

// Footing ends count as the same point when both plan coordinates differ by less than 5.
bool Coincide(const sys::Point2d& a, const sys::Point2d& b) {
    return std::abs(a.x - b.x) < 5 && std::abs(a.y - b.y) < 5;
}

} // namespace

// Finds how other strip footings meet this one, records each junction and moves the axis ends out
// to the far edge at shared corners. Footings at right angles are recorded wherever they meet this
// one, those at other angles just where an end is shared. It finishes by sorting the junctions and
// renewing the lengths and free intervals that depend on them.
void StripLayout::AnalyseFootingJunctions(const std::vector<const ZrdShapeBasic*>& neighbours) {
    const sys::Point2d t = PlanPoint(endPoint - startPoint).Normalized();
    const sys::Point2d n = t.Perpendicular();
    const int length = static_cast<int>(t.Dot(PlanPoint(endPoint - startPoint)));
    for (const ZrdShapeBasic* nb : neighbours) {
        if (nb == nullptr) continue;
        // A footing that crosses this one in plan at another level does not meet it.
        sys::Bound3d box;
        if (!nb->GetProperty(3, &box) || !box.Intersects(bounds)) continue;
        const sys::Point2d ns = PlanPoint(nb->start);
        const sys::Point2d ne = PlanPoint(nb->end);
        const sys::Point2d u = (ne - ns).Normalized();
        // A neighbour without plan length has no direction to intersect with.
        if (u.x == 0.0 && u.y == 0.0) continue;
        const sys::Point2d w = u.Perpendicular();
        const int nbR = nb->params.W1 + nb->params.W2 / 2;
        const int nbL = nb->params.W3 + nb->params.W2 / 2;
        const double d = t.Dot(u);
        const sys::Point3d nbDirection = (nb->end - nb->start).Normalized();
        if (std::abs(d) > 0.999) {
            // A parallel footing at another slope that this one runs into at an end, its
            // height holding the bar plane: the distribution bars anchor into it.
            if (std::abs(direction.Dot(nbDirection)) > 0.99) continue;
            std::int32_t levels[2] = {0, 0};
            const int top = nb->GetProperty(1, levels) ? levels[0] : 0;
            const int height = nb->params.H1 + nb->params.H2;
            // True when the two points coincide in plan and the level 25 below the axis point lies
            // within the neighbour's height. A level exactly at the neighbour's top counts at this
            // footing's end but not at its start.
            const auto holds = [&](const sys::Point3d& p, const sys::Point3d& at, bool inclusive) {
                if (!Coincide(PlanPoint(p), PlanPoint(at))) return false;
                const double z = p.z - 25;
                const double high = at.z + top;
                return inclusive ? z <= high && high - height <= z : z < high && high - height <= z;
            };
            if (holds(startPoint, nb->start, false) || holds(startPoint, nb->end, false)) {
                startNeighbour =
                    NeighbourOutline::FromFooting(*nb, Coincide(PlanPoint(startPoint), ns) ? 1 : 0);
            } else if (holds(endPoint, nb->start, true) || holds(endPoint, nb->end, true)) {
                endNeighbour = NeighbourOutline::FromFooting(*nb, Coincide(PlanPoint(endPoint), ns) ? 1 : 0);
            }
            continue;
        }
        const sys::Point2d s = PlanPoint(startPoint);
        const sys::Point2d e = PlanPoint(endPoint);
        JunctionRecord record;
        record.memberDirection = nbDirection;
        record.width = nbR + nbL;
        // Pairs the neighbour's sides with this footing's edges whichever way the neighbour was
        // drawn. With the opposite sense its left and right sides trade places.
        const double sigma = d > 0 ? 1.0 : -1.0;
        // The other footing's two side lines, by the end it shares.
        const auto cornerPositions = [&](const sys::Point2d& shared, const sys::Point2d& from, double* low,
                                         double* high) {
            const sys::Point2d a = shared + w * (nbL * sigma);
            const sys::Point2d b = shared - w * (nbR * sigma);
            const sys::Point2d ia = IntersectLines2d(from + n * wL, t, a, u);
            const sys::Point2d ib = IntersectLines2d(from - n * wR, t, b, u);
            const double s1 = (ia - from).Dot(t);
            const double s2 = (ib - from).Dot(t);
            *low = std::min(s1, s2);
            *high = std::max(s1, s2);
        };
        if (Coincide(s, ns) || Coincide(s, ne)) {
            double low = 0;
            double high = 0;
            // low and high are where the neighbour's side lines meet this footing's edges,
            // measured along the axis from the shared point. A value of -500 for low moves the
            // start back by 500, so that the bars cover the whole corner.
            cornerPositions(Coincide(s, ns) ? ns : ne, s, &low, &high);
            if (low < 0) startPoint = startPoint + direction * low;
            record.position = 0;
            record.kind = JunctionRecord::kSharedStart;
            record.role = JunctionRecord::kRoleCorner;
            junctions.push_back(record);
        } else if (Coincide(e, ns) || Coincide(e, ne)) {
            double low = 0;
            double high = 0;
            cornerPositions(Coincide(e, ns) ? ns : ne, e, &low, &high);
            if (high > 0) endPoint = endPoint + direction * high;
            record.kind = JunctionRecord::kSharedEnd;
            record.role = JunctionRecord::kRoleCorner;
            // Counted back from the moved end, so that the junction closes exactly at the end of
            // the axis.
            record.position = (endPoint - startPoint).Dot(direction) - record.width;
            junctions.push_back(record);
        } else if (std::abs(d) < 0.001) {
            // Footings at right angles without a shared end. p1 and p2 are the neighbour's edges
            // along this axis; a neighbour crossing at 4000 with 600 on each side gives 3400 and
            // 4600. q1 and q2 are this footing's edges along the neighbour's axis.
            const sys::Point2d a = ns + w * nbL;
            const sys::Point2d b = ns - w * nbR;
            double p1 = (IntersectLines2d(s, t, a, u) - s).Dot(t);
            double p2 = (IntersectLines2d(s, t, b, u) - s).Dot(t);
            if (p1 > p2) std::swap(p1, p2);
            double q1 = (IntersectLines2d(ns, u, s + n * wL, t) - ns).Dot(u);
            double q2 = (IntersectLines2d(ns, u, s - n * wR, t) - ns).Dot(u);
            if (q1 > q2) std::swap(q1, q2);
            const double nbLength = u.Dot(ne - ns);
            // Only a footing that reaches this one's width meets it: the boxes of two turned
            // footings overlap where the footings themselves do not, and a junction recorded
            // there would lay this footing's bars as if another met it.
            if (q2 < -5 || q1 > nbLength + 5 || p2 < -5 || p1 > length + 5) continue;
            // The neighbour goes on past both edges of this footing by more than 5, so it does not
            // end here.
            const bool throughNb = q1 > 5 && nbLength > q2 + 5;
            record.position = p1;
            // At an end of this footing, a neighbour that runs through makes this one the stem of
            // a T; otherwise both footings end there. Away from the ends, a neighbour that runs
            // through makes a crossing, and one that stops makes a T in which this footing runs
            // through.
            if (length <= p2 + 5 || p1 <= 5) {
                record.role = throughNb ? JunctionRecord::kRoleT : JunctionRecord::kRoleBothEnd;
                record.stem = throughNb ? 1 : 0;
            } else if (throughNb) {
                record.role = JunctionRecord::kRoleCorner;
            } else {
                record.role = JunctionRecord::kRoleT;
                const double e1 = (ns - s).Dot(n);
                const double e2 = (ne - s).Dot(n);
                // The sign tells which side the stem comes from, the value is half the width on
                // that side. A stem on the left with wL at 600 gives 300, and PlaceDistributionBar
                // interrupts the bars beyond that.
                record.offset = std::max(e1, e2) > wL ? static_cast<int>(wL * 0.5) : static_cast<int>(-wR * 0.5);
            }
            const bool middle = !(length <= p2 + 5 || p1 <= 5);
            if (middle) {
                // Less than the junction's own width remains to the end. With a length of 6000,
                // the junction ending at 5200 and a width of 1200, 800 remains and the end is
                // flagged.
                if (length - p2 < record.width) record.edgeFlags |= 0x01;
                if (p1 < record.width) record.edgeFlags |= 0x02;
            }
            junctions.push_back(record);
        }
        axisLength = (endPoint - startPoint).Dot(direction);
    }
    // BuildFreeIntervals and AddMainBarWalk both go through the junctions in this order.
    if (junctions.size() >= 2)
        std::stable_sort(junctions.begin(), junctions.end(),
                         [](const JunctionRecord& a, const JunctionRecord& b) { return a.position < b.position; });
    // The ends may have moved, so the slope length, the plan length and their ratio are taken
    // again before the intervals are rebuilt from them.
    length3d = (endPoint - startPoint).Dot(direction);
    slopeFactor = axisLength > 0 ? length3d / PlanPoint(endPoint - startPoint).Length() : 1.0;
    axisLength = PlanPoint(endPoint - startPoint).Length();
    BuildFreeIntervals();
    // The up direction and the anchorage are needed just for bars that reach into a footing
    // continuing at another level.
    if (startNeighbour.HasOutline() || endNeighbour.HasOutline()) {
        upVector = direction.Cross(normal).Normalized();
        anchorage = static_cast<int>(settings.anchorageFactor * section.longitudinalBars.spec.DiameterMm());
    }
}

// Builds the neighbour's bar plane as a closed ring of four corners, lifted 25 from the
// neighbour's bottom at right angles to its slope. The flag is 1 when the neighbour's start is the
// shared end and 0 when it is its other end.
NeighbourOutline NeighbourOutline::FromFooting(const ZrdShapeBasic& nb, std::uint8_t flag) {
    NeighbourOutline out;
    out.flag = flag;
    std::int32_t levels[2] = {0, 0};
    const int top = nb.GetProperty(1, levels) ? levels[0] : 0;
    const double z0 = top - nb.params.H1 - nb.params.H2;
    const sys::Point3d q(nb.start.x, nb.start.y, nb.start.z + z0);
    const sys::Point3d r(nb.end.x, nb.end.y, nb.end.z + z0);
    const sys::Point3d dir = (r - q).Normalized();
    sys::Point3d m = sys::Point3d(-dir.y, dir.x, 0.0).Normalized();
    out.normal = dir.Cross(m);
    const sys::Point3d a = out.normal * 25.0;
    m = m * (nb.params.W1 + nb.params.W2 / 2);
    out.outline = {q - m + a, r - m + a, r + m + a, q + m + a};
    return out;
}

// Cuts the closed outline with a plane and returns the points ordered by distance from origin
// along sortDirection, so front is the one met first. A corner lying in the plane can appear
// twice, once for each edge that ends in it.
std::vector<sys::Point3d> IntersectOutlineWithPlane(const std::vector<sys::Point3d>& outline,
                                                    const sys::Point3d& origin, const sys::Point3d& planeNormal,
                                                    const sys::Point3d& sortDirection) {
    std::vector<sys::Point3d> hits;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = outline[i];
        const sys::Point3d& b = outline[(i + 1) % n];
        const double sa = (a - origin).Dot(planeNormal);
        const double sb = (b - origin).Dot(planeNormal);
        // A corner within a millionth of the plane lies on it, whichever side rounding put it.
        const auto side = [](double v) { return v < -1e-6 ? -1 : (v > 1e-6 ? 1 : 0); };
        if (side(sa) == side(sb)) continue;
        // The two sides differ here, so sa - sb is not zero. Distances of 300 and -700 put the
        // point at 0.3 of the edge.
        hits.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    std::sort(hits.begin(), hits.end(), [&](const sys::Point3d& p, const sys::Point3d& q) {
        return (p - origin).Dot(sortDirection) < (q - origin).Dot(sortDirection);
    });
    return hits;
}

// Lays bars along a bottom with steps. The raised profile goes into g for the main bars and into
// polylines for the bars that follow the axis. The end zones come first because they shorten or
// remove the outer polylines, then the main bars, and last the distribution bars from what the
// polylines still hold.
void StripLayout::LayoutStepped() {
    const RebarSpecN& mainSpec = section.transverseBars;
    const RebarSpecN& distSpec = section.longitudinalBars;
    const int sM = mainSpec.number;
    const int sD = distSpec.number;
    const int w = wR + wL;
    const int cover = settings.endCover;
    // Half a spacing, but at most 75: a spacing of 120 starts at 60 and one of 200 at 75.
    const int startMain = std::min(Half(sM), 75);
    const int startDistr = std::min(Half(sD), 75);
    const int spanMain = w - 2 * startMain;
    const int countMain = MainBarCount(spanMain, sM);
    const int spanDistr = w - 2 * startDistr;
    const int countDistr = MainBarCount(spanDistr, sD);
    const double laMain = settings.anchorageFactor * mainSpec.spec.DiameterMm();
    const double laDistr = settings.anchorageFactor * distSpec.spec.DiameterMm();
    const std::size_t n = profile.size();
    if (n < 2) return;

    // Raise the profile by the cover and split it where the bottom steps down.
    std::vector<sys::Point3d> g;
    std::vector<std::vector<sys::Point3d>> polylines;
    sys::Point3d upPrev;
    for (std::size_t i = 1; i < n; ++i) {
        sys::Point3d p = profile[i - 1];
        sys::Point3d q = profile[i];
        const sys::Point3d r = (q - p).Normalized();
        // The upward direction at right angles to this part of the bottom, so the cover is
        // measured from the concrete and not vertically.
        const sys::Point3d up = r.Cross(normal);
        p = p + up * cover;
        q = q + up * cover;
        g.push_back(p);
        if (i == n - 1) g.push_back(q);
        // A part that climbs from the one before stays in the same polyline and its bars are bent.
        // One that turns down or goes straight on begins a new polyline with its own bars.
        if (i == 1 || upPrev.Dot(r) <= 0.0)
            polylines.push_back({p, q});
        else
            polylines.back().push_back(q);
        upPrev = up;
    }

    const bool mainSet = sM != 0 && !mainSpec.spec.IsEmpty();
    // Adds one set of end-zone bars spread over the width. Without a main bar specification
    // nothing is laid, but the callers still shorten the polylines.
    const auto zone = [&](const sys::Point3d& from, std::vector<sys::Point3d> shape) {
        if (!mainSet) return;
        StripBarSet set;
        set.spec = mainSpec;
        set.span = spanMain;
        set.count = static_cast<std::uint16_t>(std::max(countMain, 0));
        set.shape = std::move(shape);
        set.spacingDirection = normal;
        set.start = from;
        if (set.count > 0) mainBars.push_back(set);
    };
    const sys::Point3d lateral = normal * (wR - startMain);

    // Start zone.
    {
        std::vector<sys::Point3d>& v = polylines.front();
        const sys::Point3d r = (v[1] - v[0]).Normalized();
        const double f = (v[1] - v[0]).Length();
        const sys::Point3d first = v[0] - lateral;
        // Room for a full zone. With width 1200 and cover 40 the zone bars run from 40 to 1350,
        // and the distribution bars begin at 1160.
        if (f >= w) {
            zone(first + r * cover, {r * (w - cover + kLap)});
            v[0] = v[0] + r * (w - cover);
        } else if (v.size() == 2) {
            // Past a step the bars anchor laMain into the next part. A footing that is this
            // one short run has no step: its zone bars end at the far end's cover, and they
            // are the only bars along it (no distribution bars are left to lay).
            if (polylines.size() == 1) {
                if (f > 2.0 * cover) zone(first + r * cover, {r * (f - 2.0 * cover)});
            } else {
                zone(first + r * cover, {r * (f - cover + laMain)});
            }
            // The zone bars already cover this short part, so no distribution bars may be laid
            // along it.
            polylines.erase(polylines.begin());
        } else {
            // The first part is shorter than the zone but bends into the next. The zone bars
            // follow the bend by their anchorage, and the distribution bars start the same
            // anchorage before it.
            const sys::Point3d s = (v[2] - v[1]).Normalized();
            zone(first + r * cover, {r * (f - cover), s * laMain});
            v[0] = v[1] - r * laMain;
        }
    }
    // End zone.
    if (!polylines.empty()) {
        std::vector<sys::Point3d>& v = polylines.back();
        const std::size_t last = v.size() - 1;
        const sys::Point3d e = v[last];
        const sys::Point3d r = (e - v[last - 1]).Normalized();
        const double f = (e - v[last - 1]).Length();
        // Mirror of the start zone, measured back from the end: the bars stop one cover before it
        // and reach kLap past the zone.
        if (f >= w) {
            zone(e - r * (w + kLap) - lateral, {r * (w - cover + kLap)});
            v[last] = e - r * (w - cover);
        } else if (v.size() == 2) {
            zone(v[last - 1] - r * laMain - lateral, {r * (f - cover + laMain)});
            polylines.pop_back();
        } else {
            const sys::Point3d s = (v[last - 1] - v[last - 2]).Normalized();
            zone(v[last - 1] - s * laMain - lateral, {s * laMain, r * (f - cover)});
            v[last] = v[last - 1] + r * laMain;
        }
    }

    // Main bars across the footing along the raised profile, the spacing kept across the
    // bends: the first startMain after the first point, the last startMain before the end.
    if (mainSet && g.size() >= 2) {
        double total = 0.0;
        for (std::size_t i = 1; i < g.size(); ++i)
            total += (g[i] - g[i - 1]).Length();
        const int along = static_cast<int>(total) - 2 * startMain;
        const int count = MainBarCount(along, sM);
        std::vector<double> stations;
        // Stations count along the raised profile, and the last one is fixed at the far distance
        // instead of following the spacing. A total of 5000 with startMain 75 and spacing 200
        // gives 25 bars at 75, 275 and so on to 4675, then 4925.
        for (int i = 0; i < count; ++i)
            stations.push_back(i == count - 1 && count >= 2 ? startMain + along : startMain + static_cast<double>(i) * sM);
        double segmentStart = 0.0;
        std::size_t k = 0;
        const sys::Point3d bar = normal * (w - 2 * cover);
        for (std::size_t i = 1; i < g.size(); ++i) {
            const sys::Point3d d = (g[i] - g[i - 1]).Normalized();
            const double length = (g[i] - g[i - 1]).Length();
            const double segmentEnd = segmentStart + length;
            const bool lastSegment = i + 1 == g.size();
            std::vector<double> here;
            // k runs on from part to part, so a station is used once. The last part also takes a
            // station that falls exactly on its end, which would otherwise be lost.
            while (k < stations.size() && (stations[k] < segmentEnd || (lastSegment && stations[k] <= segmentEnd))) {
                here.push_back(stations[k]);
                ++k;
            }
            if (!here.empty()) {
                StripBarSet set;
                set.spec = mainSpec;
                set.span = static_cast<int>(here.back() - here.front());
                set.shape = {bar};
                set.spacingDirection = d;
                // The station is turned back into a distance within this part before the bar is
                // placed.
                set.start = g[i - 1] + d * (here.front() - segmentStart) - normal * (wR - cover);
                PushMainBars(set, static_cast<int>(here.size()), sM);
            }
            segmentStart = segmentEnd;
        }
    }

    // The distribution bars overlap by their anchorage at every downward step.
    for (std::size_t i = 1; i < polylines.size(); ++i) {
        // Both neighbours are lengthened in their own directions, so at a step each set runs on
        // past the other's beginning. This follows the zones because those may have removed
        // polylines.
        std::vector<sys::Point3d>& previous = polylines[i - 1];
        std::vector<sys::Point3d>& next = polylines[i];
        const std::size_t last = previous.size() - 1;
        previous[last] = previous[last] + (previous[last] - previous[last - 1]).Normalized() * laDistr;
        next[0] = next[0] - (next[1] - next[0]).Normalized() * laDistr;
    }
    if (sD == 0 || distSpec.spec.IsEmpty() || countDistr <= 0) return;
    // One set for each remaining polyline, the bar bent at its inner points.
    for (const auto& p : polylines) {
        StripBarSet set;
        set.spec = distSpec;
        set.span = spanDistr;
        set.count = static_cast<std::uint16_t>(countDistr);
        set.spacingDirection = normal;
        set.start = p[0] - normal * (wR - startDistr);
        for (std::size_t i = 1; i < p.size(); ++i)
            set.shape.push_back(p[i] - p[i - 1]);
        distBars.push_back(set);
    }
}

// Kind 0 stands for the distribution bars and any other value for the main bars.
std::vector<ZrdShapeBasicRebar> StripLayout::MakeRebar(int kind) const {
    return Group(kind == 0 ? distBars : mainBars, kind);
}

namespace {

// The crossing of the segment a–b with a partition boundary at least 50 from its ends: +1 or
// −1 by the side a lies on, 0 for none; the point into x.
int CrossPartitionEdge(const sys::PartitionEdge& edge, const sys::Point2d& a, const sys::Point2d& b, sys::Point2d* x) {
    const double minX = std::min(a.x, b.x);
    const double maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y);
    const double maxY = std::max(a.y, b.y);
    // Quick rejection by bounding boxes before the exact test.
    if (std::max(edge.start.x, edge.end.x) < minX || std::min(edge.start.x, edge.end.x) > maxX ||
        std::max(edge.start.y, edge.end.y) < minY || std::min(edge.start.y, edge.end.y) > maxY)
        return 0;
    const sys::Point2d u = edge.direction;
    const double e = u.Dot(edge.end - edge.start);
    const sys::Point2d n = u.Perpendicular();
    const double sa = n.Dot(a - edge.start);
    const double sb = n.Dot(b - edge.start);
    // The ends must lie strictly on opposite sides, so a bar that merely touches the boundary line
    // is not cut.
    if (!((sa > 0 && sb < 0) || (sa < 0 && sb > 0))) return 0;
    const sys::Point2d p = a + (b - a) * (sa / (sa - sb));
    const double along = u.Dot(p - edge.start);
    // A crossing within 50 of either end of the boundary edge is not counted.
    if (along < 50 || along > e - 50) return 0;
    *x = p;
    return sa > 0 ? 1 : -1;
}

// Middle of the middle bar, used to decide which partition the set belongs to.
sys::Point2d MiddleOfSet(const StripBarSet& set) {
    sys::Point3d sum;
    for (const sys::Point3d& v : set.shape)
        sum = sum + v;
    const sys::Point3d p = set.start + set.spacingDirection * (set.span * 0.5) + sum * 0.5;
    return sys::Point2d(p.x, p.y);
}

} // namespace

// Parts a set where the line through the bars' middles crosses a partition boundary. On true, set
// keeps the bars on the near side and beyond receives the others. On false set is unchanged,
// though beyond may already have been written.
bool SplitSetAtEdge(StripBarSet& set, const std::vector<sys::PartitionEdge>& edges, StripBarSet* beyond) {
    if (set.count < 2) return false;
    sys::Point3d sum;
    for (const sys::Point3d& v : set.shape)
        sum = sum + v;
    const sys::Point3d first = set.start + sum * 0.5;
    const sys::Point2d a(first.x, first.y);
    const sys::Point3d last = first + set.spacingDirection * static_cast<double>(set.span);
    const sys::Point2d b(last.x, last.y);
    sys::Point2d p;
    bool found = false;
    for (const sys::PartitionEdge& edge : edges)
        if (CrossPartitionEdge(edge, a, b, &p) != 0) {
            found = true;
            break;
        }
    if (!found) return false;
    *beyond = set;
    // The two outer bars stand a whole span apart, so they part into two single bars, which are
    // ordinary from then on.
    if (set.group == StripBarSet::kOuterPair) {
        beyond->start = set.start + set.spacingDirection * static_cast<double>(set.span);
        beyond->count = 1;
        beyond->span = 0;
        beyond->group = StripBarSet::kOrdinary;
        set.count = 1;
        set.span = 0;
        set.group = StripBarSet::kOrdinary;
        return true;
    }
    const int spacing = set.spec.number;
    if (spacing <= 0) return false;
    // The number of bars before the crossing. In ten bars at spacing 200, a crossing at 1050 keeps
    // six with a span of 1000, and four with a span of 600 start at 1200.
    const int n = static_cast<int>((p - a).Length() / spacing + 1.0);
    // The crossing lies before the second bar or past the last one, and the set stays whole.
    if (n <= 1 || n >= set.count) return false;
    const double m = static_cast<double>(n) * spacing;
    beyond->count = static_cast<std::uint16_t>(set.count - n);
    beyond->start = set.start + set.spacingDirection * m;
    beyond->span = static_cast<std::int32_t>(set.span - m);
    set.count = static_cast<std::uint16_t>(n);
    set.span = static_cast<std::int32_t>(m - spacing);
    return true;
}

// Groups the main bars by partition, parting the sets that cross a boundary. Without partitions,
// or for a stepped footing, the plain grouping is used.
std::vector<ZrdShapeBasicRebar> StripLayout::MakeMainRebarByPartition() const {
    if (partitionMap == nullptr || partitionEdges == nullptr || partitionEdges->empty() || profile.size() >= 2)
        return MakeRebar(1);
    std::vector<StripBarSet> sets = mainBars;
    for (std::size_t i = 0; i < sets.size();) {
        // The index stays where it is after a split, so both parts are tested again. The loop ends
        // because a split lowers the bar counts and a set of one bar is not split.
        StripBarSet beyond;
        if (SplitSetAtEdge(sets[i], *partitionEdges, &beyond)) {
            // The part beyond the boundary goes first and is examined next.
            sets.insert(sets.begin() + static_cast<std::ptrdiff_t>(i), beyond);
            continue;
        }
        ++i;
    }
    std::vector<std::pair<int, std::vector<StripBarSet>>> groups;
    for (const StripBarSet& set : sets) {
        const sys::Point2d middle = MiddleOfSet(set);
        const int id = partitionMap->IndexOfPoint(&middle);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == id; });
        if (it == groups.end()) {
            groups.push_back({id, {}});
            it = groups.end() - 1;
        }
        it->second.push_back(set);
    }
    // With a single partition the splits are given up, and the entities are made from the uncut
    // sets in mainBars.
    if (groups.size() <= 1) return MakeRebar(1);
    std::vector<ZrdShapeBasicRebar> entities;
    for (const auto& group : groups)
        for (ZrdShapeBasicRebar& bar : Group(group.second, 1))
            entities.push_back(std::move(bar));
    return entities;
}

namespace {

// Carries a set over to the row form the rebar entity stores, including the bends, whose lengths
// PartitionPieces later needs.
ShapeBasicBarRow RowOf(const StripBarSet& set) {
    ShapeBasicBarRow row(set.start, set.spacingDirection, set.shape, set.count, set.spec,
                         set.group == StripBarSet::kOuterPair        ? kRowEdgePair
                         : set.group == StripBarSet::kShortenedInner ? kRowStaggered
                                                                     : kRowPlain,
                         set.span);
    row.startLeg = set.startBend;
    row.endLeg = set.endBend;
    return row;
}

} // namespace

// Gathers sets of the same bar shape into one entity, a row for each set. They must agree in the
// number of legs, in group, and in length to within kJoinTolerance.
std::vector<ZrdShapeBasicRebar> StripLayout::Group(const std::vector<StripBarSet>& sets, int kind) const {
    const RebarSpecN& spec = kind == 0 ? section.longitudinalBars : section.transverseBars;
    const std::wstring label = std::wstring(kind == 0 ? L"分布" : L"受力") + L"筋@" + std::to_wstring(spec.number);
    std::vector<ZrdShapeBasicRebar> entities;
    // Runs parallel to entities and points into sets. New sets are compared with an entity's first
    // one, so lengths cannot drift: after 3000 a set of 3005 joins, but 3010 does not.
    std::vector<const StripBarSet*> firsts;
    for (const StripBarSet& set : sets) {
        const ShapeBasicBarRow row = RowOf(set);
        bool joined = false;
        for (std::size_t i = 0; i < entities.size() && !joined; ++i) {
            const StripBarSet& first = *firsts[i];
            if (first.shape.size() == set.shape.size() && first.group == set.group &&
                std::abs(first.BarLength() - set.BarLength()) < kJoinTolerance) {
                entities[i].AppendRow(row);
                joined = true;
            }
        }
        if (joined) continue;
        ZrdShapeBasicRebar& bar = entities.emplace_back(ownerId);
        bar.AppendRow(row);
        bar.SetDescription(label);
        bar.mainBars = kind == 1;
        firsts.push_back(&set);
    }
    return entities;
}

// Call it once, after Init has succeeded: the layout steps append to the set lists without
// clearing them. Distribution bars are placed before main bars, and the handles are collected in
// that order.
void StripLayout::Run(std::vector<std::uint64_t>* rebarIds) {
    Layout();
    for (const int kind : {0, 1}) {
        for (ZrdShapeBasicRebar& bar : kind == 0 ? MakeDistributionRebarByPartition() : MakeMainRebarByPartition()) {
            bar.PlaceJoints();
            const std::uint64_t id = AppendEntityToFloor(&bar, transaction);
            // An id of 0 is not reported, and the caller may pass null when it does not need the
            // handles.
            if (id != 0 && rebarIds != nullptr) rebarIds->push_back(id);
        }
    }
}

} // namespace korvath

namespace korvath {

// Turns the stretches between partition crossings into the list of spliced pieces of one bar.
// stock is the length bars are delivered in, extra the start leg that uses up part of the first
// one. Fewer than two entries mean no crossing and give an empty list.
std::vector<RebarJoint> PartitionPieces(std::vector<PartitionEntry> entries, int stub, int stock,
                                        const RebarJoint& joint, int extra) {
    std::vector<RebarJoint> pieces;
    if (entries.size() < 2) return pieces;
    // Each crossing moves by the stub towards the side it leads to; the last entry is only
    // the rest of the bar and moves nothing.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        // With a stub of 600, a crossing of direction +1 after 4000 and a remainder of 5000 become
        // 4600 and 4400.
        const int shift = entries[i].direction > 0 ? stub : -stub;
        entries[i].length += shift;
        entries[i + 1].length -= shift;
    }
    const int lj = joint.EffectiveLength();
    // Stock lengths that leave nothing after two allowances cannot be laid piece by piece.
    const bool cutStock = stock - 2 * lj > 0;
    const auto piece = [&joint](int length, bool mark) {
        RebarJoint j = joint;
        j.gap = length;
        if (mark) j.SetMark();
        return j;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PartitionEntry& entry = entries[i];
        const bool last = i + 1 == entries.size();
        std::vector<RebarJoint> made;
        int rest = entry.length;
        // The first stretch is cut backwards from the crossing, so the odd length ends up at the
        // bar's start.
        if (i == 0) {
            int cap = stock - extra;
            int acc = 0;
            int bend = extra;
            // For 12000 with stock 9000, an allowance of 500, no start leg and direction +1, one
            // piece of 8000 is cut and 3500 remains, listed as 3500, 8000. The loop ends because
            // each pass lowers rest - acc by at least stock - 2 * lj, which cutStock guarantees to
            // be positive.
            while (cutStock && cap + bend + lj < rest - acc) {
                made.push_back(piece(stock - 2 * lj, false));
                rest -= stock - 2 * lj - lj;
                bend = 0;
                acc = lj * static_cast<int>(made.size()) + (entry.direction > 0 ? lj : 0);
                cap = stock - lj;
            }
            const int last = rest - lj * static_cast<int>(made.size()) - (entry.direction > 0 ? lj : 0);
            made.push_back(piece(last, false));
            // The remainder comes first from the bar's start; the piece ending at the
            // crossing is the last.
            std::reverse(made.begin(), made.end());
            // The mark goes on the piece that ends at the partition crossing, here after the
            // reversal.
            made.back().SetMark();
        } else {
            // Later stretches are cut forwards. With the same stock and allowance, 20000 gives
            // 8000, 8000 and, when another crossing follows, a marked piece of 1500.
            while (cutStock && stock - lj < rest - lj) {
                made.push_back(piece(stock - 2 * lj, false));
                rest -= stock;
            }
            // Beyond the last cut the bar runs to its end, which no piece needs to name; a
            // stretch longer than the stock is still spliced.
            if (!last) made.push_back(piece(rest - lj, true));
        }
        pieces.insert(pieces.end(), made.begin(), made.end());
    }
    return pieces;
}

} // namespace korvath

namespace korvath {

namespace {

// Rows whose bars are cut at the same places. They share one entity and one list of pieces.
struct CrossingGroup {
    std::vector<PartitionEntry> entries;
    std::vector<ShapeBasicBarRow> rows;
};

// Puts the row into the first group with the same crossings and a start bend within 5 of that of
// the group's first row, or opens a new group.
void AddToCrossingGroup(std::vector<CrossingGroup>& groups, const std::vector<PartitionEntry>& entries,
                        const ShapeBasicBarRow& row) {
    for (CrossingGroup& group : groups) {
        if (group.entries != entries) continue;
        // Equal entries give rows of equal length; the pieces of a group are cut from its
        // first row's start bend, so a row bent otherwise at its start would be listed with
        // pieces that are not its own.
        if ((group.rows.front().startLeg - row.startLeg).Length() > 5.0) continue;
        group.rows.push_back(row);
        return;
    }
    groups.push_back({entries, {row}});
}

} // namespace

// Groups the distribution bars by partition and splices those that cross a boundary. Uncrossed
// sets are gathered by partition and grouped as usual; crossed ones are gathered by their
// crossings and get a list of joints.
std::vector<ZrdShapeBasicRebar> StripLayout::MakeDistributionRebarByPartition() const {
    if (partitionMap == nullptr || partitionEdges == nullptr || partitionEdges->empty() || profile.size() >= 2)
        return MakeRebar(0);
    const FoundationOptions& options = FoundationOptionsOfModule();
    const int stub1 = options.protrudeLength1.ToInt();
    const int stub2 = options.protrudeLength2.ToInt();
    const int stubLimit = StubLimit(static_cast<std::uint16_t>(stub1), static_cast<std::uint16_t>(stub2));
    std::vector<std::pair<int, std::vector<StripBarSet>>> byPartition;
    std::vector<CrossingGroup> groups1;
    // The same crossings are kept in two lists because the rows of groups1 are spliced with the
    // first stub and those of groups2 with the second.
    std::vector<CrossingGroup> groups2;
    for (const StripBarSet& set : distBars) {
        ShapeBasicBarRow row = RowOf(set);
        sys::Point2d p0;
        sys::Point2d e;
        // The middle bar stands for the whole set when crossings are looked for.
        row.MiddleBar(&p0, &e);
        const double length = (e - p0).Length();
        if (length <= 0.0) continue;
        const sys::Point2d t = (e - p0) / length;
        // Positions of the accepted crossings from the bar's start, kept in order along it.
        std::vector<std::pair<int, int>> crossings;
        sys::Point2d x = p0;
        for (const sys::PartitionEdge& edge : *partitionEdges) {
            sys::Point2d at;
            const int c = CrossPartitionEdge(edge, p0, e, &at);
            if (c == 0) continue;
            x = at;
            const int d = static_cast<int>((x - p0).Dot(t));
            // A crossing of direction -1 takes the stub off the piece before it, one of +1 off the
            // piece after it. Where that piece is no longer than the limit the crossing is
            // ignored: with a limit of 900, a -1 crossing at 800 from the start does not cut the
            // bar.
            if ((c == -1 && crossings.empty() && d <= stubLimit) || (c == 1 && (e - x).Dot(t) <= stubLimit)) continue;
            crossings.emplace_back(d, c);
        }
        if (crossings.empty()) {
            const int id = partitionMap->IndexOfPoint(&x);
            auto it = std::find_if(byPartition.begin(), byPartition.end(), [id](const auto& g) { return g.first == id; });
            if (it == byPartition.end()) {
                byPartition.push_back({id, {}});
                it = byPartition.end() - 1;
            }
            it->second.push_back(set);
            continue;
        }
        // Several crossings become consecutive pieces, in their order along the bar.
        std::sort(crossings.begin(), crossings.end());
        // Crossings at 3000 and 7000 in a bar of 12000 give the entries 3000, 4000 and 5000.
        std::vector<PartitionEntry> entries;
        int previous = 0;
        for (const auto& [d, c] : crossings) {
            entries.push_back({c, d - previous});
            previous = d;
        }
        // The direction of this closing entry has no effect, since PartitionPieces does not shift
        // at the last entry or read its sign.
        entries.push_back({-1, static_cast<int>(length) - previous});
        ShapeBasicBarRow second;
        // When the row divides, its second part gets the other stub, so the splices of the two
        // parts lie at different distances from the boundary if the stubs differ.
        if (row.SplitAlternate(&second)) AddToCrossingGroup(groups2, entries, second);
        AddToCrossingGroup(groups1, entries, row);
    }
    // No bar is spliced, so the grouping by partition is dropped and the plain one used.
    if (groups1.empty()) return MakeRebar(0);
    std::vector<ZrdShapeBasicRebar> entities;
    for (const auto& group : byPartition)
        for (ZrdShapeBasicRebar& bar : Group(group.second, 0)) entities.push_back(std::move(bar));
    const std::wstring label = L"分布筋@" + std::to_wstring(section.longitudinalBars.number);
    for (const auto& [groups, stub] : {std::pair{&groups1, stub1}, std::pair{&groups2, stub2}}) {
        for (const CrossingGroup& group : *groups) {
            const ShapeBasicBarRow& first = group.rows.front();
            RebarJoint joint;
            int stock = 0;
            MakeBarJoint(first.spec.spec, &joint, &stock);
            // The start bend is cut from the same stock length as the first piece, so its length
            // is passed on.
            const int extra = first.LegLength(true);
            ZrdShapeBasicRebar& bar = entities.emplace_back(ownerId);
            for (const ShapeBasicBarRow& row : group.rows) bar.AppendRow(row);
            // The pieces come from the group's first row and hold for the others because
            // AddToCrossingGroup admits just matching ones.
            bar.joints = PartitionPieces(group.entries, stub, stock, joint, extra);
            bar.SetDescription(label);
        }
    }
    return entities;
}

} // namespace korvath
