/*
 * Plans bar groups for a slab from its outline and the top bars drawn across its edges.
 * PlanDistributionBars makes one record per edge, has RecordTopBars note where bars cross and how
 * far they reach inside, then uses the records and the returned code to place groups along edges
 * and, on some four-sided slabs, two more across the middle. The records must be filled before any
 * group is placed, and their order must follow the outline, because neighbouring and opposite
 * edges are found by index.
 */
#include "plugins/gravik/placement/distribution_bars.h"

#include <algorithm>

#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {

namespace {

constexpr double kShortestTopBars = 200.0;

// Also wraps negative indices: -1 of 4 gives 3. n must not be zero.
int Wrapped(int i, int n) { return ((i % n) + n) % n; }

bool FootOnSegment(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    sys::Point2d copy = p;
    return ProjectOntoSegment(copy, a, b, 1);
}

} // namespace

std::vector<SlabEdgeRecord> MakeSlabEdgeRecords(const std::vector<sys::Point2d>& outline) {
    std::vector<SlabEdgeRecord> rec;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        SlabEdgeRecord e;
        e.start = outline[i];
        // The last edge closes the outline by running back to the first point.
        e.end = outline[(i + 1) % n];
        e.direction = e.end.Subtract(e.start).Normalized();
        rec.push_back(e);
    }
    return rec;
}

std::int32_t RecordTopBars(std::vector<SlabEdgeRecord>& rec, const std::vector<sys::Segment2d>& topBars,
                           const SlabHolds& holds) {
    // Adds 1 for a bar that claims a single edge and 10 for one that claims more or runs through,
    // so one through bar and two single ones give 12.
    std::int32_t code = 0;
    const int n = static_cast<int>(rec.size());
    for (const auto& bar : topBars) {
        const bool startIn = holds(bar.start);
        const bool endIn = holds(bar.end);
        int crossed = 0;
        int last = -1;
        for (int i = 0; i < n; ++i) {
            SlabEdgeRecord& e = rec[static_cast<std::size_t>(i)];
            sys::Point2d x;
            if (bar.Intersect(sys::Segment2d(e.start, e.end), x) != 1) continue;
            if (n != 4 || startIn || endIn) {
                // The first bar to claim an edge keeps it; later bars crossing there change
                // nothing and do not count.
                if (!e.used && e.value != -2) {
                    e.p0 = x;
                    e.value = 0;
                    e.used = true;
                    last = i;
                    ++crossed;
                }
            } else if (e.value != -2) {
                // With four edges and both bar ends outside, the bar runs right through. Its
                // crossing is projected onto the opposite edge, and both are marked -2, so meeting
                // the opposite edge later in this loop does not count it twice.
                SlabEdgeRecord& o = rec[static_cast<std::size_t>(Wrapped(i + 2, n))];
                e.p0 = x;
                sys::Point2d foot = x;
                ProjectOntoSegment(foot, o.start, o.end, 1);
                o.p0 = foot;
                e.value = o.value = -2;
                crossed = 2;
            }
        }
        if (crossed == 1 && last >= 0) {
            SlabEdgeRecord& e = rec[static_cast<std::size_t>(last)];
            if (startIn) e.p1 = bar.start;
            else if (endIn) e.p1 = bar.end;
            e.value = e.p1.Subtract(e.p0).Length();
            code += 1;
        } else if (crossed > 1) {
            code += 10;
        }
    }
    return code;
}

void DistributionGroupAlongEdge(std::vector<PlannedBarGroup>& out, const std::wstring& notation, std::int32_t lap,
                                const std::vector<SlabEdgeRecord>& rec, int a, std::int32_t countCode) {
    const int n = static_cast<int>(rec.size());
    if (n == 0) return;
    const SlabEdgeRecord& e = rec[static_cast<std::size_t>(Wrapped(a, n))];
    const SlabEdgeRecord& p = rec[static_cast<std::size_t>(Wrapped(a - 1, n))];
    const SlabEdgeRecord& q = rec[static_cast<std::size_t>(Wrapped(a + 1, n))];
    // The group starts at the corner unless the previous edge has top bars over 200 long. It then
    // starts where they end, less the lap: a length of 900 and a lap of 150 start it 750 along the
    // edge. If their inner end does not project onto this edge, the start moves 900 outwards
    // instead. The far end mirrors this.
    sys::Point2d r = e.start;
    if (p.value > kShortestTopBars)
        r = FootOnSegment(p.p1, e.start, e.end) ? e.start.Add(e.direction.Multiply(p.value - lap))
                                                : e.start.Subtract(e.direction.Multiply(p.value));
    sys::Point2d end = e.end;
    if (q.value > kShortestTopBars)
        end = FootOnSegment(q.p1, e.start, e.end) ? e.end.Subtract(e.direction.Multiply(q.value - lap))
                                                  : e.end.Add(e.direction.Multiply(q.value));
    // The far side: the opposite edge's crossing for a through pair, else the top bars' inner
    // end. Neither known (never recorded) gives no group rather than one spread to the origin.
    const SlabEdgeRecord& opposite = rec[static_cast<std::size_t>(Wrapped(a + 2, n))];
    sys::Point2d far;
    if (countCode == 12) {
        if (opposite.value == -1) return;
        far = opposite.p0;
    } else {
        if (!(e.value > 0)) return;
        far = e.p1;
    }
    out.push_back(PlannedBarGroup{4, notation, r, end, e.p0, far, 0.5f});
}

std::vector<PlannedBarGroup> PlanDistributionBars(const std::vector<sys::Point2d>& outline,
                                                  const std::vector<sys::Segment2d>& topBars, const SlabHolds& holds,
                                                  const DistributionInputs& inputs) {
    std::vector<PlannedBarGroup> out;
    std::vector<SlabEdgeRecord> rec = MakeSlabEdgeRecords(outline);
    if (rec.size() < 3) return out;
    const std::int32_t c = RecordTopBars(rec, topBars, holds);
    // Through edges are counted and set back to 0, so that the length tests below treat them as
    // having no top bars.
    int through = 0;
    if (rec.size() == 4)
        for (auto& e : rec)
            if (e.value == -2) {
                ++through;
                e.value = 0;
            }
    if (c == 0 || through == 4) return out;
    // A through pair gets a single group. If edge 0 has top bars over 200 it cannot belong to the
    // pair, which must then be edges 1 and 3, so edge 1 is used.
    if (through == 2) {
        DistributionGroupAlongEdge(out, inputs.distributionNotation, inputs.distributionLap, rec,
                                   rec[0].value > kShortestTopBars ? 1 : 0, c);
    } else {
        for (int i = 0; i < static_cast<int>(rec.size()); ++i)
            if (rec[static_cast<std::size_t>(i)].value > kShortestTopBars)
                DistributionGroupAlongEdge(out, inputs.distributionNotation, inputs.distributionLap, rec, i, c);
    }
    if (out.empty()) return out;
    // A notation of four characters or fewer counts as none. On four edges a code of 4 means that
    // each edge was claimed by its own bar and none runs through.
    if (inputs.temperatureNotation.size() <= 4 || rec.size() != 4 || c != 4) return out;
    const double d0 = rec[0].end.Subtract(rec[0].start).Length();
    const double d1 = rec[1].end.Subtract(rec[1].start).Length();
    if (std::min(d0, d1) < inputs.temperatureStartLength) return out;
    for (int n = 0; n < 2; ++n) {
        const sys::Point2d t = rec[static_cast<std::size_t>(n + 1)].direction;
        // The clear length between the inner ends of two opposite top bars: a side of 6000 with
        // 900 at both ends leaves 4200, and a lap of 300 each way makes the bar 4800.
        const double free = (n == 0 ? d1 : d0) - rec[static_cast<std::size_t>(n)].value -
                            rec[static_cast<std::size_t>(n + 2)].value;
        const sys::Point2d from = rec[static_cast<std::size_t>(n)].p1;
        const sys::Point2d far = from.Add(t.Multiply(free));
        out.push_back(PlannedBarGroup{5, inputs.temperatureNotation,
                                      from.Subtract(t.Multiply(inputs.temperatureLap)),
                                      far.Add(t.Multiply(inputs.temperatureLap)),
                                      rec[static_cast<std::size_t>(1 - n)].p1, rec[static_cast<std::size_t>(3 - n)].p1,
                                      0.5f});
    }
    return out;
}

} // namespace gravik
