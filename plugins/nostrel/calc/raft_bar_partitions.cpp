// A raft bar's partitions: the boundaries it crosses, the joints they force (moved past the
// boundary by the beam module's "baseshuai1" at even and "baseshuai2" at odd positions), and the
// reverse-thread sleeves next to bent ends ("basejointfs").
#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {

namespace {

// A variable that is found wins even when its value is 0; the fallback serves only when none is
// found.
int RaftBarPartitionsIntVariable(KorvathVariable which, int fallback) {
    const sys::Variant* v = FindKorvathVariable(which);
    return v != nullptr ? v->ToInt() : fallback;
}

} // namespace

int IntersectPartitionEdge(const sys::PartitionEdge& edge, const sys::Point2d& start, const sys::Point2d& end,
                           sys::Point2d* out) {
    const sys::Point2d d = edge.direction;
    const double L = (edge.end - edge.start).Dot(d);
    const sys::Point2d n = d.Perpendicular();
    if (!sys::Bound2d(edge.start, edge.end).Inflate(1, 1).Intersects(sys::Bound2d(start, end))) return 0;
    // Signed distances of the bar's start and end from the edge line. Only strictly opposite signs
    // count, so a bar that just ends on the boundary does not cross it. With c = 300 and b = -700
    // the crossing lies 0.3 of the way along the bar.
    const double c = (start - edge.start).Dot(n), b = (end - edge.start).Dot(n);
    if (!((c > 0 && b < 0) || (c < 0 && b > 0))) return 0;
    const sys::Point2d x = start + (end - start) * (c / (c - b));
    const double along = (x - edge.start).Dot(d);
    if (along < 50 || along > L - 50) return 0;
    *out = x;
    return c > 0 ? 1 : -1;
}

void RaftBarRun::SplitAtPartitions(const std::vector<sys::PartitionEdge>* edges,
                                   const sys::PartitionObj* task) {
    // Needs jointTemplate and stockLength set beforehand, and a run without joints, since pieces
    // is appended to and not cleared. The straight length and end bends come before the early
    // returns because runs that cross nothing are spliced from them later.
    crossings.clear();
    straightLength = static_cast<std::int32_t>((end.point - start.point).Length() + 0.5);
    const sys::Point3d d = (end.point - start.point).Normalized();
    BuildEndBends(d);
    if (edges == nullptr || edges->empty()) return;
    const sys::Point2d s(start.point.x, start.point.y), e(end.point.x, end.point.y);
    if (layerCode == 11) {
        if (task != nullptr) partitionIndex = task->IndexOfPoint(&s);
        return;
    }
    if (task != nullptr) {
        const sys::PolyVertex vertex(s);
        partitionIndex = task->IndexOfEdge(&vertex, &e);
    }
    for (const sys::PartitionEdge& edge : *edges) {
        sys::Point2d x;
        if (const int side = IntersectPartitionEdge(edge, s, e, &x))
            crossings.push_back(
                {side, static_cast<std::int32_t>(sys::Point3d(x.x - s.x, x.y - s.y, 0).Dot(d))});
    }
    if (crossings.empty()) return;
    std::sort(crossings.begin(), crossings.end(),
              [](const PartitionCrossing& a, const PartitionCrossing& b) { return a.length < b.length; });
    // The closing entry is added while the lengths are still distances from the bar's start. The
    // loop below then turns them into field lengths from the back, so that each subtraction still
    // finds its predecessor's distance. Crossings at 4000 and 9000 in a bar of 15000 become 4000,
    // 5000 and 6000.
    crossings.push_back({0, straightLength - crossings.back().length});
    const std::size_t count = crossings.size();
    for (std::size_t i = count - 2; i >= 1; --i)
        crossings[i].length -= crossings[i - 1].length;

    const int t = jointTemplate.LapLength();
    const int b1 = RaftBarPartitionsIntVariable(KorvathVariable::kBaseShuai1, 1000);
    const int b2 = RaftBarPartitionsIntVariable(KorvathVariable::kBaseShuai2, 2000);
    const int least = static_cast<int>(1.5 * std::max(b1, b2));
    const int sb = BendTotal(startBends);
    // Neighbouring bars alternate between the two offsets, so with different values their forced
    // joints do not line up.
    const int h = posIndex % 2 == 0 ? b1 : b2;
    const int eff = stockLength - t;
    const int half = jointTemplate.HalfLengthUp();
    RaftJoint& tpl = jointTemplate;
    const auto mark = [this] { pieces.back().SetFlag(); };
    for (std::size_t i = 0; i < count; ++i) {
        PartitionCrossing& entry = crossings[i];
        PartitionCrossing& other = i + 1 < count ? crossings[i + 1] : crossings[i - 1];
        bool moved = false;
        if (entry.side == 1) {
            // The joint moves past the boundary only if the field that gives up length is long
            // enough; otherwise that field is merged whole and left at 0. The sum stays the same
            // either way. With h = 1000 and least = 3000, fields of 4000 and 5000 at side 1 become
            // 5000 and 4000.
            if (other.length >= least) {
                entry.length += h;
                other.length -= h;
                moved = true;
            } else {
                entry.length += other.length;
                other.length = 0;
            }
        } else if (entry.side == -1) {
            if (entry.length < least) {
                other.length += entry.length;
                entry.length = 0;
            } else {
                entry.length -= h;
                other.length += h;
                moved = true;
            }
        }
        int L = entry.length;
        if (i == 0) {
            tpl.position = stockLength - 2 * t;
            std::vector<RaftJoint> a;
            // A stock length not longer than the lap makes no stock-length pieces.
            if (eff > 0)
                while (L > stockLength) {
                    a.push_back(tpl);
                    L -= eff;
                }
            // The first field is cut backwards from its boundary: stock-length pieces are
            // collected first, the remainder last, and the reversal puts them in bar order. With a
            // stock length of 12000 and a lap of 1000, L = 26000 leaves 4000 after two pieces.
            // Where the next field was merged in, no joint belongs at the boundary, so the last
            // one is dropped again.
            if (moved || crossings[1].length == 0) {
                tpl.position = L - (entry.side == 1 ? t : 0) - (pieces.empty() ? 0 : t);
                a.push_back(tpl);
                std::reverse(a.begin(), a.end());
                a.back().SetFlag();
                if (!moved) a.pop_back();
                pieces.insert(pieces.end(), a.begin(), a.end());
            }
            continue;
        }
        if (L == 0) continue;
        int n = eff > 0 ? L / eff : 0;
        if (n < 1 && moved && i + 1 < count) {
            tpl.position = L - t;
            pieces.push_back(tpl);
            mark();
            continue;
        }
        tpl.position = stockLength - 2 * t;
        bool halfPiece = false;
        if (entry.side == 0) {
            if (pieces.empty()) tpl.position = stockLength - t - sb;
            // A remainder under one and a half laps gets no piece of its own; one stock piece
            // gives way to a half one instead. With eff = 11000 and t = 1000, L = 23000 leaves
            // 1000, so n drops from 2 to 1 and a half piece follows.
            if (n > 0 && L % eff < 1.5 * t) {
                --n;
                halfPiece = true;
            }
        }
        for (int k = 0; k < n; ++k) {
            pieces.push_back(tpl);
            L -= k == 0 ? eff - half : eff;
        }
        if (moved && i + 1 < count) {
            tpl.position = L - half;
            pieces.push_back(tpl);
            mark();
        } else if (halfPiece) {
            tpl.position = HalfStockPiece(stockLength) - t - (pieces.empty() ? 0 : t);
            pieces.push_back(tpl);
        }
    }
}

void RaftBarRun::MarkReverseThreadJoints() {
    const sys::Variant* rule = FindKorvathVariable(KorvathVariable::kBaseJointFs);
    if (rule == nullptr) return;
    const int v = rule->ToInt();
    const bool startBent = startBends.SegmentCount() > 0, endBent = endBends.SegmentCount() > 0;
    // The joints must exist by now, and kind is raised rather than set, so a second call on the
    // same run would raise it again.
    if (v == 0 || pieces.empty() || jointTemplate.Type() != 2 || !(startBent || endBent)) return;
    if (crossings.size() > 1) {
        if (startBent && crossings.front().side == -1) ++pieces.front().kind;
        // The last entry is the closing one with side 0, so the last real crossing is the one
        // before it.
        if (endBent && crossings[crossings.size() - 2].side == 1) {
            ++pieces.back().kind;
            return;
        }
    }
    if (v == 1 && startBent && endBent && crossings.size() < 2) ++pieces.back().kind;
}

} // namespace nostrel
