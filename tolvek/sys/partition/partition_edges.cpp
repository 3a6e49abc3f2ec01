// The shared boundaries of a floor's partitions: every polygon edge is entered into a list,
// and an edge that runs back along an edge of another partition (opposite direction, on
// the same line within 5 mm) is paired with it over their overlap; the pairs are the
// result.
//
// Entering an edge may split it and the edge it meets into several pieces, each entered in
// turn. The pieces go through a work stack rather than recursion, in the same order as a
// depth-first recursion would take them, so many collinear edges cannot exhaust the stack.
#include "tolvek/sys/partition/partition_edges.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/partition/partition_task.h"

namespace sys {

namespace {

// How far off the line of an edge the ends of another may lie and still pair (mm).
constexpr double kLineTolerance = 5.0;

struct Work {
    bool insert; // true: enter the record; false: append it as it is
    PartitionEdgeRecord record;
};

// The index of the first record that pairs with s, or -1; sets the distances along s of
// the overlap's ends (lo, hi) and of the other record's ends (c start, g end) and of s's
// end (f).
std::ptrdiff_t FindOpposite(const std::vector<PartitionEdgeRecord>& list, const PointPool& pool,
                            const PartitionEdgeRecord& s, double& c, double& g, double& f, double& lo,
                            double& hi) {
    const Point2d start = pool[s.start];
    const Bound2d box = Bound2d(start, pool[s.end]).Inflate(1.0, 1.0);
    const Point2d normal = s.direction.Perpendicular();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PartitionEdgeRecord& e = list[i];
        if (e.partner) continue;
        const Point2d es = pool[e.start];
        const Point2d ee = pool[e.end];
        if (!Bound2d(es, ee).Intersects(box)) continue;
        if (std::fabs(normal.Dot(es.Subtract(start))) >= kLineTolerance ||
            std::fabs(normal.Dot(ee.Subtract(start))) >= kLineTolerance)
            continue;
        if (!(s.direction.Dot(e.direction) < 0.0)) continue;
        c = s.direction.Dot(es.Subtract(start));
        g = s.direction.Dot(ee.Subtract(start));
        f = s.direction.Dot(pool[s.end].Subtract(start));
        lo = std::max(g, 0.0);
        hi = std::min(c, f);
        if (lo < hi) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

} // namespace

void InsertPartitionEdge(std::vector<PartitionEdgeRecord>& list, PointPool& pool,
                         const PartitionEdgeRecord& s) {
    std::vector<Work> stack{{true, s}};
    while (!stack.empty()) {
        const Work work = std::move(stack.back());
        stack.pop_back();
        const PartitionEdgeRecord& r = work.record;
        if (!work.insert) {
            list.push_back(r);
            continue;
        }
        double c = 0, g = 0, f = 0, lo = 0, hi = 0;
        const std::ptrdiff_t found = FindOpposite(list, pool, r, c, g, f, lo, hi);
        if (found < 0) {
            list.push_back(r);
            continue;
        }
        const auto ei = static_cast<std::size_t>(found);
        const Point2d start = pool[r.start];
        const std::size_t l = pool.FindOrAdd(start.Add(r.direction.Multiply(lo)));
        const std::size_t o = pool.FindOrAdd(start.Add(r.direction.Multiply(hi)));

        // The overlap: a new record for s's side and the other record cut down to it,
        // partnered with each other.
        const PartitionEdgeRecord old = list[ei];
        const std::size_t ti = list.size();
        list.push_back({l, o, r.direction, ei, r.partition});
        list[ei].start = o;
        list[ei].end = l;
        list[ei].partner = ti;

        // Taken from the top of the stack: s before the overlap, s after it, then the
        // other record beyond s's end and before s's start.
        if (g < 0.0) {
            PartitionEdgeRecord before = old;
            before.start = l;
            stack.push_back({false, before});
        }
        if (c > f) {
            PartitionEdgeRecord beyond = old;
            beyond.end = o;
            stack.push_back({false, beyond});
        }
        if (c < f) {
            PartitionEdgeRecord after = r;
            after.start = o;
            stack.push_back({true, after});
        }
        if (g > 0.0) {
            PartitionEdgeRecord before = r;
            before.end = l;
            stack.push_back({true, before});
        }
    }
}

void CollectPartitionEdges(const PartitionTask& task, std::vector<PartitionEdge>& out) {
    PointPool pool;
    std::vector<PartitionEdgeRecord> list;
    const std::vector<PartitionTaskPath>& paths = task.Paths();
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const std::vector<Point2d>& p = paths[k].points;
        if (p.size() < PartitionTask::kMinPathPoints) continue;
        for (std::size_t j = 0; j < p.size(); ++j) {
            const Point2d& from = p[j == 0 ? p.size() - 1 : j - 1];
            PartitionEdgeRecord record;
            record.start = pool.FindOrAdd(from);
            record.end = pool.FindOrAdd(p[j]);
            record.direction = p[j].Subtract(from).Normalized();
            record.partition = static_cast<int>(k + 1);
            InsertPartitionEdge(list, pool, record);
        }
    }
    for (PartitionEdgeRecord& r : list) {
        if (!r.partner) continue;
        PartitionEdgeRecord& partner = list[*r.partner];
        const PartitionEdgeRecord& taken = r.partition < partner.partition ? r : partner;
        out.push_back({pool[taken.start], pool[taken.end], taken.direction});
        partner.partner.reset();
    }
}

} // namespace sys
