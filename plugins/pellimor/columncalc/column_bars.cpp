/*
 * Plans the longitudinal bars of one column on one floor and makes the bar entities from the
 * plans. PlanColumnBars puts the section bars of the columns below, of this column and of the
 * columns above into one source list, which the matching functions search by index. Every own bar
 * then gets a plan that is initialised, linked down, linked up and finished at base, roof, bend
 * and top, with later steps reading fields that earlier ones set. Runs below whose tops must move
 * are gathered on the way and applied after the loop by RefreshLowerColumns. The two lap
 * collectors at the end work on finished bars.
 */
#include "plugins/pellimor/columncalc/column_bars.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/columns_of_floor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_anchorage.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/column/run_column_index.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {
namespace {

// Compared with squared distances, so two positions up to about 2.2 mm apart count as the same
// bar.
constexpr double kSameBarDistance = 5.0; // squared mm

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    return a.Subtract(b).LengthSquared();
}

// Both types take lap joints without schematic stub heights. PlanColumnBars parts them again at
// the top, where 1 goes to AnchorSecondaryColumnTop and 2 to AnchorCastColumnTop.
bool IsConstruction(const CZhuGouJian& column) {
    const int t = column.ColumnType();
    return t == 1 || t == 2;
}

// The stub of the bar by the schematic's item: with three stub lengths the n-th bar takes
// 2 high - low, high, low in turn, whatever its own flag.
std::int32_t StubLength(const ConnectionFloorItem& item, bool highStub, int n) {
    // With high 1200 and low 500 the bars get 1900, 1200, 500 and so on, so neighbouring steps
    // differ by high - low = 700.
    if (CurrentColumnSettings().useThreeStubLengths) {
        switch (n % 3) {
        case 0: return 2 * item.highHeight - item.lowHeight;
        case 1: return item.highHeight;
        default: return item.lowHeight;
        }
    }
    return highStub ? item.highHeight : item.lowHeight;
}

// The point is taken by value, so the caller keeps the untilted position. A lower bar has to be
// compared where it arrives at its column's top, not where it starts.
sys::Point2d TopPosition(const CZhuGouJian& column, sys::Point2d p) {
    column.ApplyTiltToPoint(p);
    return p;
}

// World coordinates make the bars of different columns comparable, since each position is stored
// in its own column's section system.
sys::Point2d PlanPosition(const ColumnBarSource& s) { return LocalToWorld(*s.column, s.bar->Position()); }

// The nearest record of the side to the point within r², first on ties; -1 when none.
int NearestOfSide(const std::vector<ColumnBarSource>& sources, int side, const sys::Point2d& p, double r2,
                  bool atTop) {
    int best = -1;
    double bestDistance = 0;
    for (std::size_t j = 0; j < sources.size(); ++j) {
        if (sources[j].side != side) continue;
        sys::Point2d q = PlanPosition(sources[j]);
        // The tilt is that of the record's own column, so records of differently tilted columns
        // can stand in one list.
        if (atTop) q = TopPosition(*sources[j].column, q);
        const double d = Squared(p, q);
        // Both comparisons are strict: a bar exactly at the reach does not count, and of two
        // equally near bars the earlier record stays.
        if (d < r2 && (best < 0 || d < bestDistance)) {
            best = static_cast<int>(j);
            bestDistance = d;
        }
    }
    return best;
}

// The records point into column.sectionBarDots, so the column has to outlive the list and its dots
// must stay unchanged while the list is in use.
void AppendSources(std::vector<ColumnBarSource>& sources, const CZhuGouJian& column, int side, double radius) {
    for (const DianJin_Base& dot : column.sectionBarDots) {
        ColumnBarSource s;
        s.column = &column;
        s.bar = &dot;
        s.radius = radius;
        s.side = side;
        sources.push_back(s);
    }
}

} // namespace

double ColumnThroughLength(const CZhuGouJian& column) {
    const std::int32_t v = EvalThroughLength(column.section.topDeduction, CurrentColumnSettings().throughLength);
    return v;
}

// n is the bar's ordinal within its own section, which picks the stub in the three-length cycle.
// The links to the bars below and above are made later and may overwrite lowerJointHeight and
// topExtension set here.
void InitBarPlan(ColumnBarPlan& plan, const ColumnBarSource& source, int n) {
    const CZhuGouJian& column = *source.column;
    const DianJin_Base& bar = *source.bar;
    plan.worldPos = LocalToWorld(column, bar.Position());
    plan.sectionPos = bar.Position();
    plan.spec = bar.Spec();
    plan.hasBody = 1;
    plan.bottomOffset = column.section.bottomOffset;

    ColumnProjectSettings& settings = CurrentColumnSettings();
    ConnectionSchematic& schematic = FindSchematicForBar(plan.spec);
    const ConnectionFloorItem& item = GetOrAddFloorItem(schematic, column.BlockId());
    const int d = plan.spec.DiameterInt();
    // The joint height equals the lap length, so the lap fills the whole stretch below the joint.
    // The bar gets no extension above the top unless LinkBarAbove or a later step gives it one.
    if (IsConstruction(column)) {
        plan.connectionKind = kJointLap;
        plan.jointLength = GetJointLength(settings, plan.spec.grade, d, kJointLap, column.BlockId(),
                                          item.lengthText.c_str(), column.SeismicGrade(), column.ConcreteGrade());
        plan.lowerJointHeight = plan.jointLength;
        plan.topExtension = 0;
    } else {
        // The schematic's joint types count from one less than the plan's connection kinds.
        plan.connectionKind = static_cast<std::uint8_t>(item.jointType + 1);
        plan.jointLength = GetJointLength(settings, plan.spec.grade, d, plan.connectionKind, column.BlockId(),
                                          item.lengthText.c_str(), column.SeismicGrade(), column.ConcreteGrade());
        plan.lowerJointHeight = StubLength(item, bar.IsHighStub(), n);
        plan.topExtension = plan.lowerJointHeight;
        // The extension above this floor is the stub height of the next floor's item, taken with
        // the same flag and n. Without a database or a next floor the bar keeps its own stub
        // height as the extension.
        sys::Database* database = OpenDatabase();
        if (const std::uint64_t next = database != nullptr ? database->NextFloorId(column.BlockId()) : 0)
            plan.topExtension = StubLength(GetOrAddFloorItem(schematic, next), bar.IsHighStub(), n);
        const std::int32_t base = GetCurrentBuildingSchematics().foundationTop;
        const std::int32_t bottom = column.section.BottomElevation(column.BlockId());
        // A column starting below the foundation top has its stub measured from the foundation
        // top. With the top at -500, the bottom at -1200 and a stub of 600, the joint height
        // becomes 1300.
        if (base != kFoundationTopNotSet && bottom < base) plan.lowerJointHeight += base - bottom;
    }
    // The joint cannot be longer than the stretch below it: a lap of 800 under a joint height of
    // 600 is cut to 600.
    if (plan.lowerJointHeight < plan.jointLength) plan.jointLength = plan.lowerJointHeight;
}

// Pairs a bar of this column, at index i, with a bar below, and only when each is the other's
// nearest. As a lower bar has a single nearest own bar, two own bars can never continue the same
// one. Answers an index into sources, or -1, which leads to a dowel.
int MatchBarBelow(const std::vector<ColumnBarSource>& sources, int i) {
    const sys::Point2d p = PlanPosition(sources[i]);
    std::vector<std::pair<double, int>> candidates; // distance, index, in list order
    for (std::size_t j = 0; j < sources.size(); ++j) {
        if (sources[j].side != 0) continue;
        const sys::Point2d q = TopPosition(*sources[j].column, PlanPosition(sources[j]));
        const double d = Squared(p, q);
        // The reach is slightly more than the lower column's radius: 30 gives 925 squared mm,
        // about 30.4 mm, and a radius of 0 still accepts bars less than 5 mm apart.
        if (d < sources[j].radius * sources[j].radius + 25) candidates.emplace_back(d, static_cast<int>(j));
    }
    if (candidates.empty()) return -1;
    std::size_t best = 0;
    for (std::size_t k = 1; k < candidates.size(); ++k)
        if (candidates[k].first < candidates[best].first) best = k;
    // Searches back from the lower bar's top among the own bars. If own bars stand at 0 and 10 and
    // the lower bar arrives at 8, it belongs to the one at 10, and the one at 0 must look further.
    auto mutual = [&](int j) {
        const sys::Point2d top = TopPosition(*sources[j].column, PlanPosition(sources[j]));
        return NearestOfSide(sources, 1, top, sources[j].radius * sources[j].radius + 25, false) == i;
    };
    if (mutual(candidates[best].second)) return candidates[best].second;
    // The other candidates are tried in list order, not by distance; the first whose own nearest
    // is this bar wins.
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (k != best && mutual(candidates[k].second)) return candidates[k].second;
    return -1;
}

// The mirror of MatchBarBelow: the own bar is taken at its tilted top and the upper bars at their
// base. The radius comes from the caller because the records of the columns above carry 0.
int MatchBarAbove(const std::vector<ColumnBarSource>& sources, double radius, int i) {
    const sys::Point2d p = TopPosition(*sources[i].column, PlanPosition(sources[i]));
    const double r2 = radius * radius + 25;
    std::vector<std::pair<double, int>> candidates;
    for (std::size_t j = 0; j < sources.size(); ++j) {
        if (sources[j].side != 2) continue;
        const double d = Squared(p, PlanPosition(sources[j]));
        if (d < r2) candidates.emplace_back(d, static_cast<int>(j));
    }
    if (candidates.empty()) return -1;
    std::size_t best = 0;
    for (std::size_t k = 1; k < candidates.size(); ++k)
        if (candidates[k].first < candidates[best].first) best = k;
    auto mutual = [&](int j) {
        // The own bars are compared at their tilted tops, the same positions the forward search
        // started from.
        return NearestOfSide(sources, 1, PlanPosition(sources[j]), radius * radius + 1, true) == i;
    };
    if (mutual(candidates[best].second)) return candidates[best].second;
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (k != best && mutual(candidates[k].second)) return candidates[k].second;
    return -1;
}

// The position is in the column's section system, not in world coordinates. When no run matches
// the answer is null and *index keeps its old value.
const CZhuJin_GangJin* FindColumnBarAt(const CZhuGouJian& column, const sys::Point2d& position, int* index,
                                       sys::Transaction* transaction) {
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* bar = ReadColumnBar(transaction, id);
        if (bar == nullptr || bar->barSet.isDowel) continue;
        for (std::size_t n = 0; n < bar->runs.size(); ++n)
            if (Squared(bar->runs[n].position, position) <= kSameBarDistance) {
                if (index != nullptr) *index = static_cast<int>(n);
                return bar;
            }
    }
    return nullptr;
}

// Decides whether the bar continues one below or starts with a dowel; lower is the answer of
// MatchBarBelow, -1 included. When it continues, either this bar's joint or the lower run's top
// gives way so that the two meet.
void LinkBarBelow(ColumnBarPlan& plan, const CZhuGouJian& column, int lower, const std::vector<ColumnBarSource>& sources,
                  std::vector<LowerBarRealignment>& refresh, sys::Transaction* transaction) {
    const CZhuJin_GangJin* bar = nullptr;
    int run = 0;
    const CZhuGouJian* below = lower >= 0 ? sources[lower].column : nullptr;
    if (below != nullptr) bar = FindColumnBarAt(*below, sources[lower].bar->Position(), &run, transaction);
    // A non-null bar implies a non-null below, so the order of the tests matters. A bar that ends
    // in a top hook, or that belongs to a type 1 column, is not continued.
    if (bar == nullptr || bar->barSet.topHook != 0 || below->ColumnType() == 1) {
        plan.crankOffset = {0, 0};
        plan.hasDowel = 1;
        return;
    }
    const sys::Point2d top = TopPosition(*below, bar->RunWorldPosition(run));
    // The offset runs from this bar's base to the lower bar's top: with the lower top at x = 100
    // and this bar at x = 120 it is -20.
    plan.crankOffset = {top.x - plan.worldPos.x, top.y - plan.worldPos.y};
    plan.hasDowel = 0;
    const std::int32_t v = column.TiltedVertical(plan.lowerJointHeight);
    const std::int32_t c = below->section.topOffset;
    const double runTop = bar->runs[run].top;
    // The lower run should end at v + c. A difference of up to 10 mm is left as it is, which
    // spares the lower column a rebuild.
    if (std::fabs(runTop - (v + c)) <= 10) return;
    // Here the lower bar stays and this bar's joint moves to it: a run top of 650 with a top
    // offset of -50 gives a joint height of 700.
    if (CurrentColumnSettings().joinLowerFloorBars) {
        plan.lowerJointHeight = static_cast<std::int32_t>(runTop - c);
        return;
    }
    // Nothing is changed yet. The entry names the run by bar handle and run index, which hold only
    // until the lower column's bars are erased.
    refresh.push_back({below->Handle(), bar->Handle(), run, static_cast<double>(v + c)});
}

void LinkBarAbove(ColumnBarPlan& plan, const CZhuGouJian& column, const std::vector<sys::PolyVertex>& outline,
                  int upper, const std::vector<ColumnBarSource>& sources, sys::Transaction* transaction) {
    const CZhuJin_GangJin* bar = nullptr;
    int run = 0;
    const CZhuGouJian* above = upper >= 0 ? sources[upper].column : nullptr;
    if (above != nullptr) {
        bar = FindColumnBarAt(*above, sources[upper].bar->Position(), &run, transaction);
        // A matched bar whose base lies outside this column's outline is dropped, and the bar is
        // then treated as having nothing above it.
        if (bar != nullptr &&
            PointInOutline(outline.data(), static_cast<int>(outline.size()), bar->RunWorldPosition(run)) == 0)
            bar = nullptr;
    }
    plan.topHook = 0;
    const CZhuGouJian* slope = &column;
    if (bar != nullptr) {
        plan.upperKind = static_cast<std::uint8_t>(bar->JointType());
        // The bar is extended to where the upper run really begins: a run bottom of 600 over a top
        // offset of -50 is a rise of 650. With joinLowerFloorBars set the extension from
        // InitBarPlan stays, since the bar above then moves its joint to this one's top in
        // LinkBarBelow.
        if (!CurrentColumnSettings().joinLowerFloorBars) {
            const auto rise = static_cast<std::int32_t>(bar->runs[run].bottom - column.section.topOffset);
            plan.topExtension = above->TiltedLength(rise);
        }
        slope = above;
    }
    // A continued bar takes the tilt of the column above, an ending one that of its own column.
    plan.slopeSine = std::sin(slope->TiltAngle());
}

void PlanColumnBars(const CZhuGouJian& column, sys::Transaction* transaction, std::vector<ColumnBarPlan>& plans,
                    double radius, int stamp, std::vector<LowerBarRealignment>* realigned) {
    std::vector<const CZhuGouJian*> below, above;
    // A type 1 column takes no neighbours, so none of its bars finds a match and every one gets a
    // dowel.
    if (column.ColumnType() != 1) {
        CollectColumnsAbove(column, above, true, transaction);
        CollectColumnsBelow(column, below, true, transaction);
    }
    // The list must be complete before the loop, because the plans refer to its records by index.
    // Only the records from below carry a radius.
    std::vector<ColumnBarSource> sources;
    for (const CZhuGouJian* c : below)
        AppendSources(sources, *c, 0, ColumnThroughLength(*c));
    AppendSources(sources, column, 1, 0);
    for (const CZhuGouJian* c : above)
        AppendSources(sources, *c, 2, 0);

    std::vector<sys::HandledObject*> roofsHere, roofsAbove;
    std::vector<std::vector<sys::PolyVertex>> outlinesHere, outlinesAbove;
    if (column.topByRoofLine) {
        FindRoofsOver(column, roofsHere, outlinesHere, false);
        FindRoofsOver(column, roofsAbove, outlinesAbove, true);
    }
    std::vector<LowerBarRealignment> refresh;
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    const std::vector<sys::PolyVertex> sectionOutline =
        column.sectionOutlines.empty() ? std::vector<sys::PolyVertex>{} : column.sectionOutlines.front().GetPolyVertices();
    // Counts the own bars alone; the index i also runs over the bars below and above and would
    // upset the three-stub cycle.
    int n = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].side != 1) continue;
        ColumnBarPlan plan;
        InitBarPlan(plan, sources[i], n++);
        LinkBarBelow(plan, column, MatchBarBelow(sources, static_cast<int>(i)), sources, refresh, transaction);
        LinkBarAbove(plan, column, outline, MatchBarAbove(sources, radius, static_cast<int>(i)), sources, transaction);
        ColumnSupport support;
        // Needs hasDowel from LinkBarBelow. A continued bar keeps an empty support, so
        // SetBarBendDirection receives a null member for it.
        if (plan.hasDowel) support = ResolveColumnBase(plan, column, stamp);
        // Has to follow LinkBarAbove, which may set topExtension anew and would undo the lowering
        // to the roof.
        ClipBarsToRoof(plan, column, roofsHere, outlinesHere, roofsAbove, outlinesAbove);
        SetBarBendDirection(column, plan, sectionOutline, support.member);
        if (column.ColumnType() == 1)
            AnchorSecondaryColumnTop(plan, column, stamp);
        else if (column.ColumnType() == 2 && plan.upperKind == 255)
            AnchorCastColumnTop(plan, column, stamp);
        plans.push_back(plan);
    }
    // RefreshLowerColumns takes neighbouring entries of one column as a group, so the sort makes
    // it rebuild that column once. Being stable, it keeps plan order within a column.
    std::stable_sort(refresh.begin(), refresh.end(),
                     [](const LowerBarRealignment& a, const LowerBarRealignment& b) { return a.column < b.column; });
    // Must come before the move below, which takes the entries out of refresh.
    if (transaction != nullptr) RefreshLowerColumns(refresh, transaction);
    if (realigned != nullptr) *realigned = std::move(refresh);
}

// The list has to be grouped by column handle. A column's bars are all erased and made anew, so
// the runs that keep their tops are copied as well.
void RefreshLowerColumns(const std::vector<LowerBarRealignment>& realigned, sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    // Advances by groups: k to end covers the entries of one column.
    for (std::size_t k = 0; k < realigned.size();) {
        const std::uint64_t handle = realigned[k].column;
        std::size_t end = k;
        while (end < realigned.size() && realigned[end].column == handle) ++end;
        const sys::HandledObject* stored = transaction->ReadObject(handle);
        if (stored == nullptr || !stored->IsKindOf(&CZhuGouJian::ClassDesc)) {
            k = end;
            continue;
        }
        // The copies are taken before the erase, after which the stored bars can no longer be
        // read. If the column cannot be fetched for the change, the copies are dropped and the old
        // bars stay.
        std::vector<std::unique_ptr<CZhuJin_GangJin>> copies;
        for (std::uint64_t id : static_cast<const CZhuGouJian*>(stored)->barRebarIds) {
            const CZhuJin_GangJin* bar = ReadColumnBar(transaction, id);
            if (bar == nullptr) continue;
            for (std::size_t n = 0; n < bar->runs.size(); ++n) {
                auto copy = std::make_unique<CZhuJin_GangJin>();
                bar->CloneRun(copy.get(), static_cast<int>(n));
                // A copy holds the one run just cloned, so back() is that run, while the index
                // compared is the one in the original bar. If two entries name the same run, the
                // later top wins.
                for (std::size_t r = k; r < end; ++r)
                    if (realigned[r].bar == id && realigned[r].run == static_cast<int>(n))
                        copy->runs.back().top = realigned[r].top;
                copies.push_back(std::move(copy));
            }
        }
        auto* lower = static_cast<CZhuGouJian*>(transaction->GetObject(handle, true));
        if (lower != nullptr) {
            EraseColumnRebars(*lower, transaction);
            UpdateColumnConnections(*lower, copies, transaction);
        }
        k = end;
    }
}

// Appends to bars and leaves what is already there. With a transaction this call may also rebuild
// the columns below, through PlanColumnBars.
void BuildColumnBars(const CZhuGouJian& column, sys::Transaction* transaction,
                     std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, double radius, int stamp) {
    std::vector<ColumnBarPlan> plans;
    PlanColumnBars(column, transaction, plans, radius, stamp);
    for (const ColumnBarPlan& plan : plans) {
        // The order of the entities is dowel, body, top piece within a plan: a plan with a dowel
        // and a body but no top piece adds two.
        const std::pair<std::uint8_t, int> pieces[] = {
            {plan.hasDowel, kDowelPiece}, {plan.hasBody, kBodyPiece}, {plan.hasTopPiece, kTopPiece}};
        for (const auto& [made, kind] : pieces) {
            if (!made) continue;
            auto bar = std::make_unique<CZhuJin_GangJin>(column);
            bar->InitFromPlan(plan, column, kind);
            bars.push_back(std::move(bar));
        }
    }
}

std::vector<ColumnZone> CollectLapZones(const std::vector<const CZhuJin_GangJin*>& bars, std::int32_t bottomOffset,
                                        std::int32_t height, std::int32_t nodeDepth) {
    std::vector<ColumnZone> zones;
    for (const CZhuJin_GangJin* bar : bars) {
        std::vector<std::int32_t> levels;
        // Bars are asked one at a time because the zone needs the bar's own joint length. Null
        // bars yield no level, so the inner loop never reads them.
        CollectLapStartLevels({bar}, levels, bottomOffset, height, nodeDepth, true);
        for (std::int32_t start : levels) {
            const ColumnZone zone{start, start + bar->barSet.jointLength};
            // Zones are compared by both ends, so two bars with the same start and different lap
            // lengths give two zones.
            if (std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
        }
    }
    std::stable_sort(zones.begin(), zones.end(),
                     [](const ColumnZone& a, const ColumnZone& b) { return a.bottom < b.bottom; });
    return zones;
}

// Adds to the levels already in the list and sorts them all together. Bars without a lap joint or
// with a joint length of 0 add nothing.
void CollectLapStartLevels(const std::vector<const CZhuJin_GangJin*>& bars, std::vector<std::int32_t>& levels,
                           std::int32_t bottomOffset, std::int32_t height, std::int32_t nodeDepth, bool addBottom) {
    // With addBottom the levels count from the floor, otherwise from the column's bottom.
    const std::int32_t e = addBottom ? bottomOffset : 0;
    const std::int32_t top = height + e;
    for (const CZhuJin_GangJin* bar : bars) {
        if (bar == nullptr || bar->JointType() != kJointLap || bar->barSet.jointLength == 0) continue;
        std::int32_t level = 0;
        // level is the upper end of the lap. A joint height of 1300 with a bottom offset of -50
        // and a lap of 800 ends at 1250 and starts at 450.
        if (!bar->barSet.isDowel)
            level = bar->barSet.jointHeight + e;
        else if (bar->HasBottomLap())
            level = top - nodeDepth - 20;
        else
            continue;
        const std::int32_t start = level - bar->barSet.jointLength;
        if (std::find(levels.begin(), levels.end(), start) == levels.end()) levels.push_back(start);
    }
    std::sort(levels.begin(), levels.end());
}

} // namespace pellimor
