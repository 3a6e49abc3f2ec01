// The vertical bar as the rebar list sees it: its count (groups of the leading length when
// the bars of a staggered group differ), its developed length with the bar above that
// continues it, its lap and the storey height, its sketch with the joint's mark, and the edits
// typed into the list.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/horzbars/shape_marks.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {

namespace {

void SetThread(sys::RebarShapeVertex& record) {
    SetShapeSymbol(record, kShapeSymbolThread);
    SetShapeText(record, L"丝");
}

// The callers use this to choose which bar end gets the thread mark, so kind 6 is drawn threaded
// like the coupler, kind 2.
bool IsCouplerKind(int kind) {
    return kind == 2 || kind == 6;
}

// The stored length of a point (top z - bottom z + 0.5, truncated).
std::int32_t StoredLength(const QiangBarPoint& p) {
    // Adding 0.5 before the cut rounds a positive length to the nearest whole number, so 2850.5
    // becomes 2851. An ordinary bar's top leaves out the storey height, so the result serves to
    // compare bars of one entity and is not a real length.
    return static_cast<std::int32_t>(std::trunc(p.top.z - p.bottom.z + 0.5));
}

} // namespace

// Bar 0 and the last bar decide whether the group is staggered. With one or two points, or with
// both ends within 10 of each other, the answer is 1. The result is at least 1, so GetCount can
// divide by it.
int CQiang_LiJin::LeadLengthCount() const {
    const std::size_t n = points.size();
    if (n <= 2) return 1;
    double a = points.front().top.z;
    double b = points.back().top.z;
    int j0 = 0, j1 = 0;
    const CQiang_LiJin* c0 = ContinuingBarAbove(0, j0);
    const CQiang_LiJin* c1 = ContinuingBarAbove(static_cast<int>(n) - 1, j1);
    // Both ends take the tops of the bars above or neither does, so d0 and dn are measured in the
    // same way.
    if (c0 != nullptr && c1 != nullptr && c0->HasPoint(j0) && c1->HasPoint(j1)) {
        a = c0->points[static_cast<std::size_t>(j0)].top.z;
        b = c1->points[static_cast<std::size_t>(j1)].top.z;
    }
    const auto d0 = static_cast<std::int32_t>(std::trunc(a - points.front().bottom.z + 0.5));
    const auto dn = static_cast<std::int32_t>(std::trunc(b - points.back().bottom.z + 0.5));
    // One operand is widened first, so the difference of two extreme 32-bit lengths cannot
    // overflow.
    if (std::abs(static_cast<long long>(d0) - dn) <= 10) return 1;
    // Bar 0 is counted here because the loop starts at 1.
    int count = 1;
    for (std::size_t i = 1; i < n; ++i)
        if (StoredLength(points[i]) == d0) ++count;
    return count;
}

// Six bars with no bars continuing them, whose lengths alternate between 1000 and 1500, have a
// lead of 3: groups receives 3 and the return is 6 / 3 = 2. With equal lengths the two values are
// 1 and 6. An entity without points returns 0.
int CQiang_LiJin::GetCount(std::uint16_t* groups, int) const {
    const int lead = LeadLengthCount();
    if (groups != nullptr) *groups = static_cast<std::uint16_t>(lead);
    return static_cast<std::uint16_t>(static_cast<int>(points.size()) / lead);
}

namespace {

template <typename Points> int PointsInPartition(const Points& points, const sys::PartitionObj& partitions,
                                                 std::int32_t current) {
    int n = 0;
    for (const auto& p : points) {
        // Only the plan position of the bottom decides, so height and bends have no influence on
        // the partition a bar belongs to.
        const sys::Point2d plan(p.bottom.x, p.bottom.y);
        if (partitions.IndexOfPoint(&plan) == current) ++n;
    }
    return n;
}

} // namespace

int CQiang_LiJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    // Selection 0 is treated as no partition, which gives the divided count of GetCount. Past this
    // line the return is the plain number of bars inside, while groups still describes the whole
    // entity.
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = static_cast<std::uint16_t>(LeadLengthCount());
    return static_cast<std::uint16_t>(PointsInPartition(points, *partitions, partitions->Selected()));
}

// One bar inside is enough, and an entity without points lies in no partition. The partition asked
// for is current, not the list's own selection.
bool CQiang_LiJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    return PointsInPartition(points, partitions, current) > 0;
}

void CQiang_LiJin::MarkJointSegment(sys::RebarShapeVertex& record) const {
    // The vertical bar's list marks joint kinds 1 to 6; kind 7 leaves the segment unmarked.
    if (jointKind == 7) return;
    MarkJointKind(jointKind, jointLength, record);
    if (jointKind != 2) return;
    // The coupler over a bar of another diameter names the one below.
    const int below = LowerGradeDiameter(0).DiameterInt();
    // A bar of diameter 20 over one of 25 gets the text 25套. This comes after MarkJointKind
    // because both write to the same record. Bar 0 stands for the whole group.
    if (below != spec.DiameterInt()) SetShapeText(record, std::to_wstring(below) + L"套");
}

// Needs at least one point, which DescribeShape checks before calling. A bar from 700 to a real
// top of 3700 with joint length 700 gives 3000 + 700 = 3700, and a continuing bar of 2800 above
// makes 6500 before RoundBarLength.
std::int32_t CQiang_LiJin::FirstBarLength() const {
    std::int64_t length = static_cast<std::int64_t>(std::trunc(TopElevation(0) - points.front().bottom.z));
    if (!IsDowel()) length += jointLength;
    int j = 0;
    if (const CQiang_LiJin* above = ContinuingBarAbove(0, j); above != nullptr && above->HasPoint(j))
        length += static_cast<std::int64_t>(
            std::trunc(above->TopElevation(j) - above->points[static_cast<std::size_t>(j)].bottom.z));
    // The sum is kept in 64 bits and clamped, so the narrowing on the next line cannot wrap.
    length = std::clamp<std::int64_t>(length, INT_MIN, INT_MAX);
    return RoundBarLength(static_cast<std::int32_t>(length));
}

void CQiang_LiJin::DescribeShape(Perform* visitor, int, int) const {
    // A bar without points (an old or default record) has nothing to sketch.
    if (visitor == nullptr || points.empty()) return;
    bool range = false;
    std::int32_t rangeA = 0, rangeB = 0;
    // With more than two bars, the shortest and longest totals are sought so that the shaft can
    // show a range. This needs the open database and the owner wall, and without them nothing is
    // sketched.
    if (points.size() > 2) {
        sys::Database* database = OpenDatabase();
        if (database == nullptr || database->GetObject(ownerId_) == nullptr) return;
        // The loop works on stored tops, so an ordinary bar's storey height is added once at the
        // end. A dowel's top is already real and adds 0.
        const int h = IsDowel() ? 0 : OwnerStoreyHeight();
        double lo = 0.0, hi = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            double e = points[i].top.z - points[i].bottom.z;
            int j = 0;
            if (const CQiang_LiJin* c = ContinuingBarAbove(static_cast<int>(i), j);
                c != nullptr && c->HasPoint(j))
                e += std::trunc(c->TopElevation(j) - c->points[static_cast<std::size_t>(j)].bottom.z);
            // Bar 0 seeds both limits, so the initial zeros never take part in the comparison.
            if (i == 0 || e < lo) lo = e;
            if (i == 0 || e > hi) hi = e;
        }
        if (!IsDowel()) {
            lo += jointLength;
            hi += jointLength;
        }
        // With storey height 3000, joint length 700 and stored differences of 0 and 500, the range
        // runs from 3700 to 4200. A spread of 10 or less is shown as the single length L.
        rangeA = static_cast<std::int32_t>(std::trunc(h + lo + 0.5));
        rangeB = static_cast<std::int32_t>(std::trunc(h + hi + 0.5));
        range = std::abs(static_cast<long long>(rangeA) - rangeB) > 10;
    }
    const std::int32_t L = FirstBarLength();
    // Each record holds the segment that starts at its vertex, so the last vertex has no segment
    // of its own. Bottom bend, shaft and top bend therefore need four records.
    sys::RebarShapeVertex r[4];
    const int k0 = UpperJointKind(0);
    int j = 0;
    const CQiang_LiJin* b = ContinuingBarAbove(0, j);
    // A continuing bar without the matching point is treated as absent, so the branches below may
    // index its point j.
    if (b != nullptr && !b->HasPoint(j)) b = nullptr;
    const QiangBarPoint& p0 = points.front();

    if (IsDowel()) {
        // s and t are the sides of the bottom and top bends, c is the number of vertices and f is
        // the first record used.
        int s = 0, t = 0, c = 0, f = 0;
        if (IsCouplerKind(k0)) {
            SetThread(r[2]);
        } else if (IsBendLeg(topLeg)) {
            SetShapeLength(r[2], std::abs(topLeg));
            t = p0.topLegSide ? 2 : 1;
            c = 1;
        } else if (b != nullptr && IsBendLeg(b->topLeg)) {
            SetShapeLength(r[2], std::abs(b->topLeg));
            const QiangBarPoint& q = b->points[static_cast<std::size_t>(j)];
            const sys::Point2d upper = q.direction.Multiply(QiangSideSign2(q));
            const sys::Point2d lower = p0.direction.Multiply(QiangSideSign1(p0));
            // The two bars may hold different directions, so their bends are compared as plan
            // vectors. Opposite vectors such as (1, 0) and (-1, 0) have the dot product -1 and
            // give 1. Otherwise 2 puts the upper bend on the side used below for the bottom bend.
            t = upper.Dot(lower) < 0.0 ? 1 : 2;
            c = 1;
        } else if (b != nullptr && IsCouplerKind(b->UpperJointKind(0))) {
            SetThread(r[2]);
        }
        if (IsBendLeg(bottomLeg)) {
            SetShapeLength(r[0], std::abs(bottomLeg));
            SetShapeLength(r[1], L);
            s = 2;
            c += 3;
        } else {
            SetShapeLength(r[1], L);
            c += 2;
            // Without a bottom bend the sketch starts at the shaft, so the empty record 0 is
            // skipped.
            f = 1;
        }
        if (range) SetShapeRange(r[1], rangeA, rangeB);
        // Two bends pass four vertices from record 0, and a dowel without bends passes two from
        // record 1.
        visitor->Polyline(&r[f], c, s, t);
        return;
    }

    // m is the index of the shaft's record: 0 without a bottom bend, 1 after one. The branches
    // below place the later records relative to it.
    int s = 0, m = 0;
    if (IsBendLeg(bottomLeg)) {
        SetShapeLength(r[0], std::abs(bottomLeg));
        SetShapeLength(r[1], L);
        s = p0.bottomLegSide ? 2 : 1;
        m = 1;
    }
    if (IsBendLeg(topLeg)) {
        MarkJointSegment(r[m]);
        SetShapeLength(r[m], L);
        SetShapeLength(r[m + 1], std::abs(topLeg));
        if (range) SetShapeRange(r[m], rangeA, rangeB);
        visitor->Polyline(r, m + 3, s, p0.topLegSide ? 2 : 1);
    } else if (b != nullptr && IsBendLeg(b->topLeg)) {
        MarkJointSegment(r[m]);
        SetShapeLength(r[m], L);
        SetShapeLength(r[m + 1], std::abs(b->topLeg));
        const bool side = !b->points.empty() && b->points.front().topLegSide;
        visitor->Polyline(r, m + 3, s, side ? 2 : 1);
    } else if (b != nullptr && b->topLeg == 0 && s == 0) {
        // A top leg of 0 on the bar above is shown as a 0 at the end, without a joint mark. The
        // straight end value 65535 goes on to a later branch instead.
        SetShapeLength(r[0], L);
        SetShapeLength(r[1], 0);
        visitor->Polyline(r, 2, 0, 0);
    } else if (b != nullptr && b->topLeg == 0) {
        SetShapeLength(r[2], 0);
        visitor->Polyline(r, 3, s, 0);
    } else if (b != nullptr) {
        MarkJointSegment(r[m]);
        SetShapeLength(r[m], L);
        // The sketched bar ends where the continuing bar ends, so that bar's upper joint decides
        // the thread mark.
        if (IsCouplerKind(b->UpperJointKind(0))) SetThread(r[m + 1]);
        visitor->Polyline(r, m + 2, s, 0);
    } else {
        MarkJointSegment(r[m]);
        SetShapeLength(r[m], L);
        if (IsCouplerKind(k0)) SetThread(r[m + 1]);
        if (range) SetShapeRange(r[m], rangeA, rangeB);
        visitor->Polyline(r, m + 2, s, 0);
    }
}

bool CQiang_LiJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    // The code packs the column in bits 8 to 15 and the segment in bits 0 to 7, so 0x0102 means
    // column 1, segment 2.
    const int column = (code >> 8) & 0xFF;
    const int sub = code & 0xFF;
    switch (column) {
    case 1: {
        const std::optional<std::int32_t> read = TypedBarNumber(text, kVerticalHookRange);
        // Text that gives no number is refused before any member changes.
        if (!read) return false;
        const int v = *read;
        const int magnitude = std::abs(v);
        if (IsDowel()) {
            // A dowel with bottom leg 0 is sketched from its shaft, so its segments are shifted by
            // one to match. After the shift, 0 is the bottom bend, 1 the shaft, which is not
            // editable here, and 2 the top bend.
            const int r = sub + (bottomLeg == 0 ? 1 : 0);
            if (r == 0) {
                bottomLeg = magnitude;
                // A leg is stored as a magnitude, and a minus sign flips the side of each bend.
                // Typing -200 stores 200 and turns the bends round.
                if (v < 0)
                    for (QiangBarPoint& p : points)
                        p.bottomLegSide = !p.bottomLegSide;
                return true;
            }
            if (r == 2) {
                sys::Database* database = OpenDatabase();
                // The bar above is the database's: it changes through the transaction's copy,
                // in the same undo step as this bar.
                std::optional<sys::TransactionScope> scope;
                if (database != nullptr) scope.emplace(*database);
                sys::Transaction* transaction = scope ? scope->Get() : nullptr;
                // The top bend belongs to the bar above where one continues the dowel, so each
                // point decides which entity is edited. Points without a writable bar above change
                // this dowel's own leg.
                for (std::size_t i = 0; i < points.size(); ++i) {
                    int j = 0;
                    const CQiang_LiJin* above = ContinuingBarAbove(static_cast<int>(i), j);
                    auto* writable = above != nullptr && transaction != nullptr
                                         ? dynamic_cast<CQiang_LiJin*>(transaction->GetObject(above->Handle(), true))
                                         : nullptr;
                    if (writable != nullptr) {
                        writable->topLeg = magnitude;
                        if (v < 0 && writable->HasPoint(j))
                            writable->points[static_cast<std::size_t>(j)].topLegSide =
                                !writable->points[static_cast<std::size_t>(j)].topLegSide;
                    } else {
                        topLeg = magnitude;
                        if (v < 0) points[i].topLegSide = !points[i].topLegSide;
                    }
                }
                return true;
            }
            return false;
        }
        // An ordinary bar accepts an edit of a top leg it already has. A leg of 0 cannot be turned
        // into a bend here.
        if (topLeg != 0 && sub == 1) {
            topLeg = magnitude;
            if (v < 0)
                for (QiangBarPoint& p : points)
                    p.topLegSide = !p.topLegSide;
            return true;
        }
        return false;
    }
    default: break;
    }
    // Column 1 has returned by now, so this handles the other columns. An empty result means the
    // column was not recognised.
    if (const std::optional<bool> edited = EditStoredSpecOrName(column, text, spec, name)) return *edited;
    return false;
}

} // namespace durvane
