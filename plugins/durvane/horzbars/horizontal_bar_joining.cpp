/*
 * Decides when two horizontal bars count as the same bar, gathers equal bars as runs of one, and
 * lengthens a bar by another that continues it. The comparison rests on four codes for how one bar
 * lies against the other: as it is, mirrored, with its ends swapped, or both. CanJoinWith stores
 * such a code in the other bar's first run, and AppendRunsOf later builds the kinds of the
 * appended runs on it, so the two belong in that order. JoinBarsAcrossSegments works on the lists
 * of all segments at once and uses ExtendWith for each continuation.
 */
#include "plugins/durvane/horzbars/horizontal_bar_joining.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/entity_clone.h"

namespace durvane {

namespace {

std::vector<QiangBarBend> Negated(std::vector<QiangBarBend> bends) {
    for (QiangBarBend& b : bends)
        b.angle = -b.angle;
    return bends;
}

// The first bend seen from the other end: 180 - |a|, keeping a's sign.
void TurnFirst(std::vector<QiangBarBend>& negated, const std::vector<QiangBarBend>& original) {
    // Without bends there is no front element; otherwise both lists must have the same length, as
    // they do when one is the negated copy of the other.
    if (original.empty()) return;
    const int a = original.front().angle;
    const int turned = 180 - std::abs(a);
    // An original 60 becomes 120 and -45 becomes -135; the later bends keep the negated angle they
    // came with.
    negated.front().angle = a > 0 ? turned : -turned;
}

bool SameSpec(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

// End codes that differ only in sign are taken as equal; CanMergeWith is stricter and does not use
// this.
bool SameOrNegated(int a, int b) {
    return a == b || a == -b;
}

// This bar's joints as laid from its other end.
std::vector<QiangBarJoint> JointsFromOtherEnd(const CQiang_SPGangJin& bar) {
    // The mapping works on a copy, so the bar keeps its own joints.
    std::vector<QiangBarJoint> joints = bar.joints;
    MapJointsToPath(bar, joints);
    return joints;
}

// Only the first run of each bar is looked at. Two points at least are required because the
// callers read path[1].
bool RunsComparable(const CQiang_SPGangJin& a, const CQiang_SPGangJin& b) {
    return !a.runs.empty() && !b.runs.empty() && a.runs[0].path.size() == b.runs[0].path.size() &&
           a.runs[0].path.size() >= 2;
}

} // namespace

// a and c are the start and end bends of one bar, b and d those of the other. The result is 1 for
// equal, 2 for mirrored, 3 for swapped ends, 4 for both and -1 for no match. The tests run in this
// order, so two bars without bends give 1. A start bend of 90 against a single end bend of 90
// gives 3.
int MatchBendLists(const std::vector<QiangBarBend>& a, const std::vector<QiangBarBend>& b,
                   const std::vector<QiangBarBend>& c, const std::vector<QiangBarBend>& d) {
    if (a == b && c == d) return 1;
    std::vector<QiangBarBend> b1 = Negated(b);
    std::vector<QiangBarBend> d1 = Negated(d);
    if (a == b1 && c == d1) return 2;
    TurnFirst(b1, b);
    TurnFirst(d1, d);
    if (a == d1 && c == b1) return 3;
    // Negating again flips the turned first angle and gives the later ones their original sign,
    // which is the swapped and mirrored case.
    b1 = Negated(b1);
    d1 = Negated(d1);
    if (a == d1 && c == b1) return 4;
    return -1;
}

// Returns 1 for the same shape, -1 for the opposite turning and 0 for no match or paths that
// cannot be compared.
int CompareBarPaths(const QiangBarPath& a, const QiangBarPath& b, bool samePlace) {
    if (a.size() != b.size() || a.size() < 2) return 0;
    if (samePlace) {
        // Each pair of points may lie up to 10 apart, hence the 100 for the squared distance.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].point.Subtract(b[i].point).LengthSquared() > 100.0) return 0;
        return 1;
    }
    if (a.size() == 2) {
        const double la = a[1].point.Subtract(a[0].point).LengthSquared();
        const double lb = b[1].point.Subtract(b[0].point).LengthSquared();
        // The tolerance applies to squared lengths: 6000 against 6002 differs by 24004, below
        // 36000, and matches, while 6003 differs by 36009 and does not.
        return std::abs(la - lb) < 0.001 * la ? 1 : 0;
    }
    // Adds the cross products of neighbouring legs. A leg of 3000 followed by a left turn into
    // 1000 gives 3000000; the mirrored path, or the same one walked from its other end, gives
    // -3000000.
    auto turning = [](const QiangBarPath& p) {
        double sum = 0.0;
        for (std::size_t i = 0; i + 2 < p.size(); ++i)
            sum += p[i + 1].point.Subtract(p[i].point).Cross(p[i + 2].point.Subtract(p[i + 1].point));
        return sum;
    };
    const double sa = turning(a), sb = turning(b);
    if (std::abs(sa - sb) < 10.0) return 1;
    if (std::abs(sa + sb) < 10.0) return -1;
    return 0;
}

// Combines two of the codes 1 to 4 into one. Code 1 changes nothing, any code combined with itself
// gives 1, and 2 with 3 gives 4. Values outside the range give 1.
std::uint8_t ComposeRunKind(int r, int code) {
    static constexpr std::uint8_t kTable[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    if (r < 1 || r > 4 || code < 1 || code > 4) return 1;
    return kTable[r - 1][code - 1];
}

// Although this bar is const, other may be changed: on success with samePlace its first run
// receives the match code.
bool CQiang_SPGangJin::CanJoinWith(CQiang_SPGangJin& other, bool samePlace) const {
    if (isDowel != other.isDowel || !SameSpec(spec, other.spec) || !RunsComparable(*this, other)) return false;
    const int c = MatchBendLists(startBends, other.startBends, endBends, other.endBends);
    const int p = CompareBarPaths(runs[0].path, other.runs[0].path, samePlace);
    bool result = false;
    if (joints == other.joints && (c == 1 || c == 2) && p == 1) {
        result = SameOrNegated(startJoint, other.startJoint) && SameOrNegated(endJoint, other.endJoint);
    } else if ((c == 3 || c == 4) && std::abs(p) == 1 && JointsFromOtherEnd(*this) == other.joints) {
        // With the ends swapped, this bar's start is held against the other's end and the reverse.
        result = SameOrNegated(startJoint, other.endJoint) && SameOrNegated(endJoint, other.startJoint);
    }
    // A true result implies a code from 1 to 4, so -1 never gets into kind. A kind already set is
    // kept.
    if (result && samePlace && other.runs[0].kind == kRunSame) other.runs[0].kind = static_cast<std::uint8_t>(c);
    return result;
}

// Asks more than CanJoinWith: this bar must have a single run, the end codes must agree in sign
// too, and the first legs must be parallel. Path lengths are not compared.
int CQiang_SPGangJin::CanMergeWith(const CQiang_SPGangJin& other) const {
    if (isDowel != other.isDowel || !SameSpec(spec, other.spec) || !RunsComparable(*this, other) || runs.size() != 1)
        return 0;
    const int c = MatchBendLists(startBends, other.startBends, endBends, other.endBends);
    bool ends = false;
    if (joints == other.joints && (c == 1 || c == 2))
        ends = startJoint == other.startJoint && endJoint == other.endJoint;
    else
        ends = (c == 3 || c == 4) && JointsFromOtherEnd(*this) == other.joints && startJoint == other.endJoint &&
               endJoint == other.startJoint;
    if (!ends) return 0;
    const sys::Point2d u = runs[0].path[1].point.Subtract(runs[0].path[0].point).Normalized();
    const sys::Point2d v = other.runs[0].path[1].point.Subtract(other.runs[0].path[0].point).Normalized();
    // The absolute value lets opposite directions pass; 0.99999 allows about a quarter of a
    // degree.
    return std::abs(u.Dot(v)) >= 0.99999 ? 1 : 0;
}

void CQiang_SPGangJin::AppendRunsOf(const CQiang_SPGangJin& other) {
    if (other.runs.empty()) return;
    if (other.runs.size() == 1 && !runs.empty() && other.runs[0].path.size() == runs.back().path.size()) {
        const QiangBarPath& mine = runs.back().path;
        const QiangBarPath& theirs = other.runs[0].path;
        bool same = true;
        for (std::size_t i = 0; i < mine.size() && same; ++i)
            same = mine[i].point.Subtract(theirs[i].point).LengthSquared() < 10.0 && mine[i].mark == theirs[i].mark;
        if (same) {
            // The bar lies in the same place with the same marks, so only its levels are added, at
            // the end and unsorted.
            std::vector<std::int32_t>& levels = runs.back().levels;
            levels.insert(levels.end(), other.runs[0].levels.begin(), other.runs[0].levels.end());
            return;
        }
    }
    // The other bar's later kinds are relative to its own first run, so they are combined with
    // that run's kind. Kinds 2 and 3 arrive here as 2 and 4.
    const int d = other.runs[0].kind;
    for (std::size_t i = 0; i < other.runs.size(); ++i) {
        QiangBarRun run = other.runs[i];
        run.kind = i == 0 ? static_cast<std::uint8_t>(d) : ComposeRunKind(d, other.runs[i].kind);
        runs.push_back(std::move(run));
    }
}

// Other must be a different bar that goes on in line with this bar's last leg, since the two legs
// become one. Only the first runs are joined.
void CQiang_SPGangJin::ExtendWith(const CQiang_SPGangJin& other, const CQiangGouJian& wall) {
    if (runs.empty() || other.runs.empty() || runs[0].path.size() < 2 || other.runs[0].path.size() < 2) return;
    QiangBarPath& path = runs[0].path;
    const QiangBarPath& next = other.runs[0].path;
    const int n = static_cast<int>(path.size());
    const sys::GradeDiameter gd = spec.Spec();
    const int kind = QueryJointType(gd, true);
    std::int32_t lap = 0;
    if (kind == 3) lap = EvalLapFormula(gd.grade, gd.DiameterInt(), wall.ConcreteGrade(), wall.BlockId());
    // Measured before path.back() is overwritten, because the joint positions need the old length
    // of the last leg.
    const double x = path[static_cast<std::size_t>(n) - 1].point.Subtract(path[static_cast<std::size_t>(n) - 2].point).Length();
    endBends = other.endBends;
    path.back() = next[1];
    path.insert(path.end(), next.begin() + 2, next.end());
    // With a last leg of 3000 and a lap of 500 the joint is placed at 2500. The lap is 0 for every
    // kind but 3.
    const auto at = static_cast<std::int32_t>(std::trunc(x - lap));
    joints.push_back({n - 2, at, lap, -kind});
    for (QiangBarJoint joint : other.joints) {
        // Joints on the other's first leg now lie on the merged leg and shift with it: 1000
        // becomes 1000 + 3000 - 500 = 3500. Those on later legs only get a new segment number.
        if (joint.segment == 0) joint.position = static_cast<std::int32_t>(std::trunc(joint.position + x - lap));
        joint.segment += n - 2;
        joints.push_back(joint);
    }
}

void CQiang_SPGangJin::SetJoint(int kind, int lapLength, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= joints.size()) return;
    QiangBarJoint& joint = joints[static_cast<std::size_t>(index)];
    joint.kind = kind;
    if (joint.segment != 0 || joint.position != 0) {
        // Position plus lap stays constant: a joint at 2500 with lap 500 that loses its lap moves
        // to 3000.
        joint.position = joint.position + joint.lapLength - lapLength;
    } else if (!runs.empty() && runs[0].path.size() >= 2) {
        // A joint at the very start has no position to shift, so the first point moves along the
        // first leg. Going from lap 500 to 600 moves it 100 outwards.
        QiangBarVertex& first = runs[0].path[0];
        const sys::Point2d u = runs[0].path[1].point.Subtract(first.point).Normalized();
        first.point = first.point.Add(u.Multiply(static_cast<double>(joint.lapLength) - lapLength));
        first.bulge = 0.0f;
        first.mark = 0;
    }
    // Written last, as both branches above need the old lap.
    joint.lapLength = lapLength;
}

// The runs are not among the values set here, so paths and levels are not handed over by this
// list.
sys::HandledObject* CQiang_SPGangJin::CopyAttributesTo(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiang_SPGangJin& bar) {
        bar.spec = spec;
        bar.startBends = startBends;
        bar.endBends = endBends;
        bar.startJoint = startJoint;
        bar.endJoint = endJoint;
        bar.joints = joints;
        bar.ownerId_ = ownerId_;
        bar.isDowel = isDowel;
        bar.name = name;
    });
}

void JoinBarsAcrossSegments(const CQiangGouJian& wall, std::vector<RowBarList>& lists) {
    struct Entry {
        CQiang_SPGangJin* bar;
        std::int32_t startKey;
        std::int32_t endKey;
        bool taken;
    };
    std::vector<Entry> entries;
    for (RowBarList& list : lists)
        for (std::unique_ptr<CQiang_SPGangJin>& bar : list) {
            if (bar == nullptr || bar->runs.empty() || bar->runs[0].path.size() < 2) continue;
            const QiangBarPath& path = bar->runs[0].path;
            // A key of -1 stands for an end closed by bends, which cannot be continued.
            const std::int32_t start =
                bar->startBends.empty() ? RunSegment(*bar, QiangBarPath(path.begin(), path.begin() + 2), wall) : -1;
            const std::int32_t end =
                bar->endBends.empty() ? RunSegment(*bar, QiangBarPath(path.end() - 2, path.end()), wall) : -1;
            entries.push_back({bar.get(), start, end, false});
        }
    for (Entry& a : entries) {
        if (a.taken) continue;
        for (Entry& b : entries) {
            // A bar may take over several others in one pass, because its end key is updated after
            // each and the loop goes on.
            if (b.taken || &a == &b || a.endKey == -1 || b.startKey != a.endKey) continue;
            const QiangBarRun& ra = a.bar->runs[0];
            const QiangBarRun& rb = b.bar->runs[0];
            // Levels are compared by their number and first value only.
            if (ra.levels.size() != rb.levels.size() || ra.levels.empty() || ra.levels.front() != rb.levels.front())
                continue;
            // The end of a must lie on the line of b's first leg.
            const sys::Point2d d = ra.path.back().point.Subtract(rb.path[0].point).Normalized();
            const sys::Point2d e = rb.path[1].point.Subtract(rb.path[0].point).Normalized();
            if (!(std::abs(d.Cross(e)) < 0.001 || d.LengthSquared() < 0.001)) continue;
            a.bar->ExtendWith(*b.bar, wall);
            // The bar now ends where the one taken over ended.
            a.endKey = a.bar->endBends.empty() ? b.endKey : -1;
            b.taken = true;
        }
    }
    // Removal waits until here because the entries hold plain pointers into the lists. A
    // lengthened bar stays in the list of the segment where it began.
    for (const Entry& entry : entries) {
        if (!entry.taken) continue;
        for (RowBarList& list : lists)
            std::erase_if(list, [&entry](const std::unique_ptr<CQiang_SPGangJin>& bar) { return bar.get() == entry.bar; });
    }
}

} // namespace durvane
