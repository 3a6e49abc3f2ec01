#include "plugins/nostrel/calc/raft_bar_set.h"

#include <cmath>
#include <cstdlib>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace nostrel {

namespace {

// The joint type and lap of the project for a bar (document queries 16 and 13).
RaftJoint ProjectJoint(sys::GradeDiameter gd) {
    RaftJoint joint;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return joint;
    int type = 0;
    document->Query(16, &type, gd, 0);
    joint.SetType(type + 1);
    std::uint8_t extra = 0;
    document->Query(13, &extra, joint.Type());
    // STUB: the lap length of lap joints from the beam module's "rebarjtdjlen" expression and
    // the weld factors come with the joint settings work (Nostrel IV); only the project's
    // addition is taken here.
    joint.length = extra;
    return joint;
}

int StaggerDistance(const RaftJoint& joint) { return std::max(500, static_cast<int>(1.5 * joint.length)); }

void FinishRun(RaftBarRun& run) {
    run.straightLength = static_cast<int>((run.end.point - run.start.point).Length() + 0.5);
    // STUB: partition crossings and the joints they force come with the partition work of the
    // raft module (Nostrel IV); a bar here lies in one partition.
}

} // namespace

bool RaftBarGroup::TryAppend(const RaftBarRun& run, bool pairs) {
    const RaftBarRun& last = runs.back();
    if (run.start.face != last.start.face || run.end.face != last.end.face || run.start.ref != last.start.ref ||
        run.end.ref != last.end.ref || run.partitionIndex != last.partitionIndex ||
        run.crossings.size() != last.crossings.size() || run.posIndex != last.posIndex + 1)
        return false;
    const RaftBarRun* p = &last;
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
    if (run.startPath.size() != p->startPath.size() || run.endPath.size() != p->endPath.size()) return false;
    if (runs.size() > 1) {
        if (!pairs) {
            const RaftBarRun& a = runs[runs.size() - 2];
            const int s = run.straightLength, pa = a.straightLength, pb = p->straightLength;
            if (std::abs(std::abs(s - pb) - std::abs(pa - pb)) > 10) return false;
        } else {
            const int s = run.straightLength, pa = p->straightLength, pb = last.straightLength;
            if (std::abs(std::abs(s - pb) - std::abs(pa - pb)) > 4) return false;
        }
    }
    runs.push_back(run);
    return true;
}

void RaftBarSet::GroupAndSplice(std::vector<RaftBarGroup>& groups, bool pairs) {
    if (runs.empty()) return;
    const std::size_t first = groups.size();
    for (RaftBarRun& run : runs) {
        run.jointTemplate = ProjectJoint(run.gradeDiameter);
        FinishRun(run);
        bool taken = false;
        for (std::size_t g = first; g < groups.size() && !taken; ++g) taken = groups[g].TryAppend(run, pairs);
        if (!taken) groups.push_back({{run}});
    }
    // STUB: splitting groups whose bars need different numbers of joints and the
    // reverse-thread sleeves come with the joint work (Nostrel IV).
    for (std::size_t g = first; g < groups.size(); ++g) {
        std::vector<RaftBarRun>& group = groups[g].runs;
        RaftBarRun& F = group.front();
        if (!F.pieces.empty()) continue;
        if (group.size() == 1) {
            F.SplitFromStart(0);
            continue;
        }
        RaftBarRun& S = group[1];
        const int lap = F.jointTemplate.length;
        const int sb = BendTotal(F.startBends), eb = BendTotal(F.endBends);
        if (F.stockLength - lap > 0 && F.straightLength + sb + eb >= F.stockLength) {
            int c1 = 0, last1 = 0;
            if (FindStaggerCut(F.straightLength, sb, eb, lap, StaggerDistance(F.jointTemplate), 0, F.stockLength, &c1,
                               &last1)) {
                F.SplitFromStart(c1);
                int c2 = 0, last2 = 0;
                if (FindStaggerCut(S.straightLength, BendTotal(S.startBends), BendTotal(S.endBends),
                                   S.jointTemplate.length, StaggerDistance(S.jointTemplate), c1, S.stockLength, &c2,
                                   &last2)) {
                    S.SplitFromStart(c2);
                } else {
                    S.SplitFromEnd();
                }
            } else {
                F.SplitFromStart(0);
                S.SplitFromEnd();
            }
        }
    }
    runs.clear();
}

void RaftBarSet::EmitGroups(RaftRebarList& out, const sys::Point3d& distribution, int spacing, bool pairs) {
    std::vector<RaftBarGroup> groups;
    GroupAndSplice(groups, pairs);
    for (const RaftBarGroup& g : groups) out.push_back(BuildRaftRebarFromRuns(g.runs, spacing, distribution));
}

void RaftBarSet::EmitCountedGroups(int spacing, RaftRebarList& out) {
    if (runs.empty()) return;
    const double maxDistance2 = static_cast<double>(spacing) * spacing + 1;
    std::vector<std::vector<RaftBarRun>> groups;
    for (RaftBarRun& run : runs) {
        bool taken = false;
        for (auto& g : groups) {
            const RaftBarRun& L = g.back();
            const bool same = run.partitionIndex == L.partitionIndex &&
                              run.gradeDiameter.grade == L.gradeDiameter.grade &&
                              run.gradeDiameter.diameter == L.gradeDiameter.diameter && run.start.face == L.start.face &&
                              run.startPath.size() == L.startPath.size() && run.endPath.size() == L.endPath.size();
            if (same && (L.start.point - run.start.point).LengthSquared() <= maxDistance2) {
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
        out.push_back(BuildUBarRebar(label, F.startBends, F.gradeDiameter, spacing, F.start.point, F.end.point,
                                     L.start.point));
    }
    runs.clear();
}

} // namespace nostrel
