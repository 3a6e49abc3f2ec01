/*
 * Turns the bars of a set into groups that can each be emitted as one rebar. GroupAndSplice gives
 * every run its joint template and stock length, splits it at the partitions, and puts it into the
 * first group whose TryAppend accepts it; SplitByJointCount then divides groups without partition
 * crossings, and SpliceGroup writes joints for the first two runs, which stand for the alternating
 * bars of the group. EmitCountedGroups is a separate path for U bars, which are grouped by shape
 * and distance and not spliced. Both paths use up the set's runs and leave it empty.
 */
#include "plugins/nostrel/calc/raft_bar_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/partition/partition_task.h"

namespace nostrel {

namespace {

int StaggerDistance(const RaftJoint& joint) {
    return joint.SpreadDistance();
}

bool SameBar(sys::GradeDiameter a, sys::GradeDiameter b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// A grade and diameter with its stock length and joint, asked of the project once per set.
struct JointSlot {
    // The other members mean nothing until Fill has run, so this is tested before bar is compared.
    bool filled = false;
    sys::GradeDiameter bar;
    int stock = 0;
    RaftJoint joint;
    void Fill(sys::GradeDiameter gd, int concreteGrade) {
        filled = true;
        bar = gd;
        stock = StockLengthOf(gd);
        FillJointFromProject(joint, concreteGrade, gd);
    }
};

// The first two runs set the joints of the group's odd and even bars; a later run whose bar
// would need another number of pieces from its parity's first cut leaves the group with the
// runs after it. Those runs, empty when none.
std::vector<RaftBarRun> CutWherePieceCountsChange(std::vector<RaftBarRun>& group, int c1, int c2) {
    int reference[2] = {-1, -1};
    for (std::size_t k = 0; k < group.size(); ++k) {
        const int parity = static_cast<int>(k % 2);
        const int count = group[k].CountPieces(parity == 0 ? c1 : c2);
        // -1 means not yet set, which no count can equal. The first two runs only set the
        // references, so a cut comes at the third run at the earliest and SpliceGroup's references
        // to the first two stay valid through the resize.
        if (reference[parity] == -1) {
            reference[parity] = count;
        } else if (count != reference[parity]) {
            std::vector<RaftBarRun> rest(std::make_move_iterator(group.begin() + static_cast<std::ptrdiff_t>(k)),
                                         std::make_move_iterator(group.end()));
            group.resize(k);
            return rest;
        }
    }
    return {};
}

// Splices the group's first two runs; the runs cut off the group where their piece counts
// change, to be spliced as a group of their own.
std::vector<RaftBarRun> SpliceGroup(std::vector<RaftBarRun>& group, bool pairs) {
    std::vector<RaftBarRun> rest;
    RaftBarRun& F = group.front();
    // Joints forced by partitions are already in place and are kept; only the sleeves are still to
    // be marked.
    if (!F.pieces.empty()) {
        F.MarkReverseThreadJoints();
        if (group.size() > 1) group[1].MarkReverseThreadJoints();
        return rest;
    }
    if (group.size() == 1) {
        F.SplitFromStart(0);
        F.MarkReverseThreadJoints();
        return rest;
    }
    RaftBarRun& S = group[1];
    const bool differ = std::abs(group.back().straightLength - F.straightLength) > 5;
    const int sbF = BendTotal(F.startBends), ebF = BendTotal(F.endBends);
    const int sbS = BendTotal(S.startBends), ebS = BendTotal(S.endBends);
    bool markS = false;
    int c1 = 0, c2 = 0, last = 0;
    if (!pairs) {
        if (F.jointCount == 0) {
            // Groups with partition crossings never go through SplitByJointCount, so their
            // jointCount can be 0 although the bar is longer than the stock length. The first test
            // also keeps the division from a zero stock length.
            if (F.stockLength > 0 && F.straightLength / F.stockLength > 0) F.SplitFromStart(0);
        } else if (F.startBends.Equals(F.endBends) && !differ) {
            // With equal ends and lengths one cut pattern is enough: the 0 passed for the
            // neighbour makes FindStaggerCut stagger the first piece against the bar's own last
            // piece.
            if (FindStaggerCut(F.straightLength, sbF, ebF, F.jointTemplate.length,
                               StaggerDistance(F.jointTemplate), 0, F.stockLength, &c1, &last)) {
                F.SplitFromStart(c1);
            } else {
                // With no staggered cut to be had, the two bars are spliced from opposite ends, so
                // the remainder lies at the end of one and at the start of the other.
                F.SplitFromStart(0);
                S.SplitFromEnd();
                markS = true;
            }
        } else {
            // The first search has no neighbour to respect yet. Passing twice the stock length as
            // the neighbour's cut keeps the value from being 0, which would start the comparison
            // with the bar's own last piece, and lies at least a stock length away from any cut
            // tried. The second search then gets the real cut c1.
            markS = true;
            // The second run takes the first run's start legs for both of its extensions here.
            if (FindStaggerCut(F.straightLength, sbF, ebF, F.jointTemplate.length,
                               StaggerDistance(F.jointTemplate), 2 * F.stockLength, F.stockLength, &c1,
                               &last)) {
                if (FindStaggerCut(S.straightLength, sbF, sbF, S.jointTemplate.length,
                                   StaggerDistance(S.jointTemplate), c1, S.stockLength, &c2, &last)) {
                    // Bars of graded lengths: the group's later bars take the first two bars'
                    // joints, so it ends where one would need another number of them.
                    if (differ && group.size() > 2) rest = CutWherePieceCountsChange(group, c1, c2);
                    F.SplitFromStart(c1);
                    S.SplitFromStart(c2);
                } else {
                    F.SplitFromStart(c1);
                    S.SplitFromEnd();
                }
            } else {
                F.SplitFromStart(0);
                S.SplitFromEnd();
            }
        }
    } else {
        // In pairs the two runs can be different bars, so each is spliced by its own joint count
        // and its own legs, and one of them may need no joint at all.
        markS = true;
        if (F.jointCount == 0 && S.jointCount != 0) {
            S.SplitFromStart(0);
        } else if (F.jointCount != 0 && S.jointCount == 0) {
            F.SplitFromStart(0);
        } else if (F.jointCount != 0 && S.jointCount != 0) {
            if (FindStaggerCut(F.straightLength, sbF, ebF, F.jointTemplate.length,
                               StaggerDistance(F.jointTemplate), 2 * F.stockLength, F.stockLength, &c1,
                               &last)) {
                if (FindStaggerCut(S.straightLength, sbS, ebS, S.jointTemplate.length,
                                   StaggerDistance(S.jointTemplate), c1, S.stockLength, &c2, &last)) {
                    F.SplitFromStart(c1);
                    S.SplitFromStart(c2);
                } else {
                    F.SplitFromStart(0);
                    S.SplitFromEnd();
                }
            }
        }
    }
    // Comes after the splitting, because MarkReverseThreadJoints does nothing while pieces is
    // empty.
    F.MarkReverseThreadJoints();
    if (markS) S.MarkReverseThreadJoints();
    return rest;
}

// Legs traced over the same faces: hit by hit the same face and the same pier face or footprint.
bool SamePath(const std::vector<BarHit>& a, const std::vector<BarHit>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].face != b[i].face || a[i].ref != b[i].ref) return false;
    return true;
}

void CountJoints(RaftBarRun& run) {
    const int sb = BendTotal(run.startBends), eb = BendTotal(run.endBends);
    const int lap = run.jointTemplate.length;
    run.jointCount = 0;
    // Each joint uses up a stock length less the lap. With a stock length of 12000, a lap of 1000,
    // a straight length of 30000 and start legs of 300, the count is 29300 / 11000 = 2. The end
    // legs only help decide whether the bar exceeds one stock length; the second test keeps the
    // divisor positive.
    if (sb + eb + run.straightLength >= run.stockLength && run.stockLength - lap > 0)
        run.jointCount = (run.straightLength + sb - lap) / (run.stockLength - lap);
}

} // namespace

// The group must already hold a run, and runs must be offered in order of posIndex, since a gap in
// the positions ends the group.
bool RaftBarGroup::TryAppend(const RaftBarRun& run, bool pairs) {
    const RaftBarRun& last = runs.back();
    if (run.start.face != last.start.face || run.end.face != last.end.face ||
        run.start.ref != last.start.ref || run.end.ref != last.end.ref ||
        run.partitionIndex != last.partitionIndex || run.crossings.size() != last.crossings.size() ||
        run.posIndex != last.posIndex + 1)
        return false;
    const RaftBarRun* p = &last;
    // Pairs alternate between two bars, and partition joints alternate between two offsets by the
    // parity of posIndex, so the run is compared with the one two places back. The second run has
    // no such partner and is taken without comparing joints or legs.
    if (pairs || !last.pieces.empty()) {
        if (runs.size() == 1) {
            runs.push_back(run);
            return true;
        }
        p = &runs[runs.size() - 2];
    }
    if (run.pieces.size() != p->pieces.size()) return false;
    for (std::size_t i = 0; i < run.pieces.size(); ++i)
        if (!run.pieces[i].Equals(p->pieces[i])) return false;
    if (!SamePath(run.startPath, p->startPath) || !SamePath(run.endPath, p->endPath)) return false;
    if (runs.size() > 1) {
        // The group's later bars take their legs and lengths from its first two, so a run
        // stays in it only while it goes on by the step the group has taken so far.
        const RunLengths s = run.Lengths();
        const auto sameStep = [&s](std::int32_t RunLengths::*part, const RunLengths& a, const RunLengths& b,
                                   int tolerance) {
            // Compares the size of the new step with that of the step before. After lengths of
            // 8000 and 8200, a run of 8395 steps by 195 and passes a tolerance of 10, while 8430
            // steps by 230 and does not.
            return std::abs(std::abs(s.*part - b.*part) - std::abs(a.*part - b.*part)) <= tolerance;
        };
        if (!pairs) {
            // When the runs carry partition joints, p is this same run two places back. The
            // earlier step is then 0, and the new run may differ from it by no more than the
            // tolerance.
            const RunLengths a = runs[runs.size() - 2].Lengths(), b = p->Lengths();
            for (const auto part : {&RunLengths::straight, &RunLengths::start, &RunLengths::end})
                if (!sameStep(part, a, b, 10)) return false;
        } else {
            if (!sameStep(&RunLengths::straight, p->Lengths(), last.Lengths(), 4)) return false;
            // The legs are compared within one parity, which takes two earlier runs of it, at four
            // and two places back.
            if (runs.size() > 3) {
                const RunLengths a = runs[runs.size() - 4].Lengths(), b = runs[runs.size() - 2].Lengths();
                if (!sameStep(&RunLengths::start, a, b, 10) || !sameStep(&RunLengths::end, a, b, 10)) return false;
            }
        }
    }
    runs.push_back(run);
    return true;
}

int RaftBarGroup::SplitByJointCount(std::size_t groupIndex, bool pairs, std::vector<RaftBarGroup>& groups) {
    std::vector<RaftBarRun>& runs = groups[groupIndex].runs;
    // A single run keeps its jointCount as it was; SpliceGroup splits it from the start without
    // looking at the count.
    if (runs.size() == 1) return 0;
    for (RaftBarRun& run : runs)
        CountJoints(run);
    std::vector<RaftBarGroup> made;
    std::vector<std::size_t> cuts;
    int refEven = -1, refOdd = -1;
    const std::size_t n = runs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RaftBarRun& r = runs[i];
        bool cut = false;
        int& ref = i % 2 == 0 ? refEven : refOdd;
        // Outside pairs only the runs at even places are held to a common count. Those at odd
        // places can still start a new group through the length test below.
        if (i % 2 == 0 || pairs) {
            if (ref == -1) {
                ref = r.jointCount;
            } else {
                cut = ref != r.jointCount;
            }
        }
        if (r.jointCount != 0 && !cut && i > 0) {
            // Lengths are measured against the first run of the current part, so slow growth adds
            // up until it forces a cut. With a stock length of 12000 the limit is a difference of
            // 6120.
            const int l0 = cuts.empty() ? runs.front().straightLength : runs[cuts.back()].straightLength;
            cut = std::abs(l0 - r.straightLength) > 0.51 * r.stockLength;
        }
        // The last run gets past this line even without a cut, so that the part still open is
        // closed.
        if (!cut && i + 1 != n) continue;
        if (!cuts.empty()) {
            const std::size_t to = cut ? i : i + 1;
            made.push_back({std::vector<RaftBarRun>(runs.begin() + static_cast<std::ptrdiff_t>(cuts.back()),
                                                    runs.begin() + static_cast<std::ptrdiff_t>(to))});
        }
        // A cut at the last run leaves that run as a part of its own, which no later pass of the
        // loop would collect.
        if (cut && i + 1 == n) made.push_back({{r}});
        cuts.push_back(i);
        // The run at the cut sets the reference for its own parity; the other parity is cleared
        // and set anew by the next run compared there.
        if (i % 2 == 0) {
            refEven = r.jointCount;
            refOdd = -1;
        } else {
            refOdd = r.jointCount;
            refEven = -1;
        }
    }
    // A group that stays whole still has its last index in cuts, so made is what tells whether
    // there was a split. Returning here keeps the resize below from dropping that last run.
    if (made.empty()) return 0;
    runs.resize(cuts.front());
    const int count = static_cast<int>(made.size());
    // The new groups go in front of the shortened original, which moves up by count. The caller
    // adds the returned count to its index and so passes over the new groups and the original. The
    // insertion can move the storage of groups, so runs must not be used after it.
    groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(groupIndex),
                  std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    return count;
}

void RaftBarSet::GroupAndSplice(std::vector<RaftBarGroup>& groups, bool pairs) {
    if (runs.empty()) return;
    // Groups already in the list from earlier calls are neither extended nor spliced again.
    const std::size_t first = groups.size();
    const int concrete = runs.front().start.ConcreteGrade(true);
    JointSlot slots[2];
    for (RaftBarRun& run : runs) {
        if (!slots[0].filled) {
            slots[0].Fill(run.gradeDiameter, concrete);
        } else if (pairs && !slots[1].filled) {
            slots[1].Fill(run.gradeDiameter, concrete);
        }
        // A run whose bar is in neither slot keeps the joint template and stock length it came
        // with.
        for (const JointSlot& slot : slots)
            if (slot.filled && SameBar(slot.bar, run.gradeDiameter)) {
                run.jointTemplate = slot.joint;
                run.stockLength = slot.stock;
                break;
            }
        // Has to follow the template and stock length, which it cuts with, and to precede
        // TryAppend, which compares the partition, crossings, joints and legs it sets.
        run.SplitAtPartitions(partitionEdges, partitionTask);
        bool taken = false;
        for (std::size_t g = first; g < groups.size() && !taken; ++g)
            taken = groups[g].TryAppend(run, pairs);
        if (!taken) groups.push_back({{run}});
    }
    for (std::size_t g = first; g < groups.size(); ++g)
        if (groups[g].runs.front().crossings.size() < 2)
            g += static_cast<std::size_t>(RaftBarGroup::SplitByJointCount(g, pairs, groups));
    // Groups cut off while splicing are appended and spliced in their turn.
    for (std::size_t g = first; g < groups.size(); ++g) {
        // The result is held apart because push_back may move the groups. The loop ends because
        // each rest is at least two runs shorter than the group it came from.
        std::vector<RaftBarRun> rest = SpliceGroup(groups[g].runs, pairs);
        if (!rest.empty()) groups.push_back({std::move(rest)});
    }
    runs.clear();
}

bool RaftBarRun::SameShape(const RaftBarRun& other) const {
    if (partitionIndex != other.partitionIndex || gradeDiameter.grade != other.gradeDiameter.grade ||
        gradeDiameter.diameter != other.gradeDiameter.diameter || start.face != other.start.face ||
        startPath.size() != other.startPath.size() || endPath.size() != other.endPath.size())
        return false;
    const auto firstWithin = [](const RaftBarEnd& a, const RaftBarEnd& b) {
        // When either run has no legs, they match only if both have none.
        if (a.segments.empty() || b.segments.empty()) return a.segments.empty() == b.segments.empty();
        return std::abs(static_cast<int>(a.segments.front().length) - static_cast<int>(b.segments.front().length)) <= 1;
    };
    if (startBends.segments.size() == 1 && !firstWithin(startBends, other.startBends)) return false;
    if (endBends.segments.size() == 1) return firstWithin(endBends, other.endBends);
    return true;
}

void RaftBarSet::EmitGroups(RaftRebarList& out, const sys::Point3d& distribution, int spacing, bool pairs) {
    std::vector<RaftBarGroup> groups;
    GroupAndSplice(groups, pairs);
    for (const RaftBarGroup& g : groups)
        out.push_back(BuildRaftRebarFromRuns(g.runs, spacing, distribution));
}

void RaftBarSet::EmitCountedGroups(int spacing, RaftRebarList& out) {
    if (runs.empty()) return;
    // Compared with a squared distance, so the 1 is a small allowance for rounding: a spacing of
    // 200 gives 40001, or about 200.0025 mm. The cast keeps the product out of integer arithmetic.
    const double maxDistance2 = static_cast<double>(spacing) * spacing + 1;
    std::vector<std::vector<RaftBarRun>> groups;
    for (RaftBarRun& run : runs) {
        // U bars of two partitions are counted apart.
        if (partitionTask != nullptr) {
            const sys::Point2d at(run.start.point.x, run.start.point.y);
            run.partitionIndex = partitionTask->IndexOfPoint(&at);
        }
        // The legs are compared, so every run has them before it is grouped.
        if (run.startBends.segments.empty() && run.endBends.segments.empty()) run.BuildEndBends({0, 0, 1});
        bool taken = false;
        for (auto& g : groups) {
            // The distance is taken from the last run added, so a group grows bar by bar and the
            // order of runs matters. A gap wider than the spacing starts a new group.
            const RaftBarRun& L = g.back();
            if (run.SameShape(L) && (L.start.point - run.start.point).LengthSquared() <= maxDistance2) {
                g.push_back(run);
                taken = true;
                break;
            }
        }
        if (!taken) groups.push_back({run});
    }
    for (const auto& g : groups) {
        const RaftBarRun& F = g.front();
        const RaftBarRun& L = g.back();
        std::wstring label;
        if (ZrdBase* member = F.start.Member()) member->GetLabel(&label);
        // The first run supplies the label, legs, bar and both end points for the whole group; the
        // last one only marks how far the group reaches. In a group of one they are the same run.
        out.push_back(BuildUBarRebar(label, F.startBends, F.gradeDiameter, spacing, F.start.point,
                                     F.end.point, L.start.point));
    }
    runs.clear();
}

} // namespace nostrel
