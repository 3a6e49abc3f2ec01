#include "plugins/korvath/basemodel/raft_bar_group.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "plugins/korvath/basemodel/raft_rebar_calculation.h"
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr int kLapCode = 0;
constexpr int kSingleWeldCode = 4;
constexpr int kDoubleWeldCode = 5;
// A crossing closer than this to the last cut does not cut the bar.
constexpr int kNearMiss = 5;
constexpr int kMaxNearMisses = 2;

int Rounded(double length) { return static_cast<int>(length + 0.5); }

bool SameJoints(const std::vector<RebarJoint>& a, const std::vector<RebarJoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].SameAs(b[i])) return false;
    return true;
}

// First and last bars of the two groups have the same shape: the same vertex count and bent
// last vertex, equal joints and every segment within 2.
bool ParallelBars(const RaftBarPath& a, const RaftBarPath& b) {
    if (a.vertices.size() != b.vertices.size()) return false;
    if (a.vertices.back().IsBent() != b.vertices.back().IsBent()) return false;
    if (!SameJoints(a.joints, b.joints)) return false;
    for (std::size_t j = 0; j + 1 < a.vertices.size(); ++j)
        if (std::fabs(a.SegmentLength(j) - b.SegmentLength(j)) > 2.0) return false;
    return true;
}

// What ParallelBars compares exactly of a sub-group's first and last bars, and the step of 4 mm
// that the first bar's first segment falls in: two segments within 2 of each other fall in the
// same step or in neighbouring ones.
struct RaftSetShapeKey {
    std::size_t firstVertices = 0, lastVertices = 0;
    bool firstBent = false, lastBent = false;
    std::size_t firstJoints = 0, lastJoints = 0;
    long long step = 0;
    auto operator<=>(const RaftSetShapeKey&) const = default;
};

// Beyond this (mm) a length is no floor's: it is given no step.
constexpr double kLongestStepped = 1e12;
constexpr double kShapeStep = 4.0;

// None for a segment that no step holds (not finite, or longer than any floor plan), which
// ParallelBars may find within 2 of any other.
std::optional<RaftSetShapeKey> ShapeKeyOf(const RaftBarPath& first, const RaftBarPath& last) {
    RaftSetShapeKey key;
    key.firstVertices = first.vertices.size();
    key.lastVertices = last.vertices.size();
    key.firstBent = !first.vertices.empty() && first.vertices.back().IsBent();
    key.lastBent = !last.vertices.empty() && last.vertices.back().IsBent();
    key.firstJoints = first.joints.size();
    key.lastJoints = last.joints.size();
    if (first.vertices.size() >= 2) {
        const double length = first.SegmentLength(0);
        if (!(std::fabs(length) < kLongestStepped)) return std::nullopt;
        key.step = static_cast<long long>(std::floor(length / kShapeStep));
    }
    return key;
}

} // namespace

double RaftBarPath::SegmentLength(std::size_t j) const {
    return (vertices[j + 1].point - vertices[j].point).Length();
}

double RaftBarPath::TotalLength() const {
    double sum = 0.0;
    for (std::size_t j = 0; j + 1 < vertices.size(); ++j) sum += SegmentLength(j);
    return sum;
}

int RaftBarPath::StartExtra() const {
    const std::size_t s = static_cast<std::size_t>(straightStart);
    if (s + 1 >= vertices.size()) return 0;
    const sys::Point3d u = (vertices[s + 1].point - vertices[s].point).Normalized();
    int extra = 0;
    ZrdRaftRebar::LegsLength(startLegs, u * -1.0, 0, spec.DiameterMm(), &extra);
    return extra;
}

int RaftBarPath::EndExtra() const {
    const std::size_t s = static_cast<std::size_t>(straightStart);
    if (s + 1 >= vertices.size()) return 0;
    const sys::Point3d u = (vertices[s + 1].point - vertices[s].point).Normalized();
    int extra = 0;
    ZrdRaftRebar::LegsLength(endLegs, u, 1, spec.DiameterMm(), &extra);
    return extra;
}

void LookupJointSettings(RebarSpec spec, RebarJoint* joint, int* stockLength) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    const sys::GradeDiameter type(spec.grade, spec.DiameterMm());
    int code = 0;
    document->Query(16, &code, type, 0);
    if (code < 0 || code > 6) code = kLapCode;
    joint->kind = static_cast<std::uint8_t>((joint->kind & RebarJoint::kMark) | (code & 0x7F));
    document->Query(15, stockLength, type);
    int length = joint->length;
    if (code == kSingleWeldCode || code == kDoubleWeldCode) {
        std::uint8_t factor = 0;
        document->Query(12, &factor, code - kSingleWeldCode);
        length += factor * spec.DiameterMm();
    } else if (code == kLapCode) {
        std::uint8_t change = 0;
        document->Query(13, &change, 0);
        length = change + FoundationOptionsOfModule().LapLength(spec);
    }
    joint->length = static_cast<std::int16_t>(std::clamp(length, 0, 0x7FFF));
    joint->spec = spec;
    joint->SetType(code + 1);
}

int PartitionCrossing(sys::Point3d* a, const sys::Point3d& b, const std::vector<sys::PartitionEdge>& edges) {
    const sys::Point2d pa = PlanPoint(*a);
    const sys::Point2d pb = PlanPoint(b);
    for (const sys::PartitionEdge& edge : edges) {
        const sys::Point2d n = edge.direction.Perpendicular();
        const double sa = n.Dot(pa - edge.start);
        const double sb = n.Dot(pb - edge.start);
        if (!((sa > 0 && sb < 0) || (sa < 0 && sb > 0))) continue;
        const double t = sa / (sa - sb);
        const sys::Point2d x = pa + (pb - pa) * t;
        const double along = edge.direction.Dot(x - edge.start);
        if (along < 0 || along > edge.direction.Dot(edge.end - edge.start)) continue;
        *a = *a + (b - *a) * t;
        return sa > 0 ? 1 : -1;
    }
    return 0;
}

void RaftBarPath::Split(const std::vector<sys::PartitionEdge>* edges, const sys::PartitionObj* partitions,
                        int protrude1, int protrude2) {
    const int count = static_cast<int>(vertices.size());
    if (count < 2) return;
    straightStart = 0;
    while (straightStart < count - 2 && vertices[static_cast<std::size_t>(straightStart)].IsBent()) ++straightStart;
    startLegs.clear();
    endLegs.clear();
    for (int k = straightStart; k >= 1; --k)
        AppendVector(startLegs, vertices[static_cast<std::size_t>(k - 1)].point - vertices[static_cast<std::size_t>(k)].point);
    for (int k = straightStart + 1; k <= count - 2; ++k)
        AppendVector(endLegs, vertices[static_cast<std::size_t>(k + 1)].point - vertices[static_cast<std::size_t>(k)].point);
    const sys::Point3d a = vertices[static_cast<std::size_t>(straightStart)].point;
    const sys::Point3d b = vertices[static_cast<std::size_t>(straightStart) + 1].point;
    straightLength = Rounded((b - a).Length());
    const sys::Point3d u = (b - a).Normalized();
    pieces.clear();
    joints.clear();
    pieceCount = 0;
    const int j = joint.length;

    if (edges != nullptr && !edges->empty() && partitions != nullptr && type != RaftRebarCalculation::kUBar) {
        const sys::PolyVertex from(PlanPoint(a));
        const sys::Point2d to = PlanPoint(b);
        partition = partitions->IndexOfEdge(&from, &to);
        sys::Point3d last = a;
        sys::Point3d search = a;
        int remaining = straightLength;
        int accumulated = 0;
        int misses = 0;
        for (;;) {
            sys::Point3d x = search;
            const int side = PartitionCrossing(&x, b, *edges);
            if (side == 0) break;
            const int c = static_cast<int>((x - last).Dot(u));
            if (c < kNearMiss) {
                remaining -= c;
                search = x + u * (side == -1 ? 2.0 : -2.0);
                if (++misses >= kMaxNearMisses) break;
                // A search start moved backwards would find the same crossing again.
                if (side != -1) break;
                continue;
            }
            pieces.push_back({side, accumulated + c});
            last = x;
            search = x + u * 1e-3;
            accumulated = 0;
            misses = 0;
            remaining -= c;
        }
        pieces.push_back({0, accumulated + remaining});
        if (pieces.size() == 1) pieces.clear();
    }

    const int reach = static_cast<int>(1.5 * std::max(protrude1, protrude2));
    const int overhang = sequence % 2 == 0 ? protrude1 : protrude2;
    const int startExtra = StartExtra();
    const int stock = stockLength;
    // A stock length no longer than a joint would never advance a cut: then only the
    // partition cuts are made.
    const bool canCut = stock > 0 && stock > 2 * j;

    if (pieces.size() < 2) {
        if (canCut && stock <= straightLength + startExtra)
            pieceCount = (straightLength + startExtra - j) / (stock - j);
        return;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        RaftBarPiece& piece = pieces[i];
        RaftBarPiece& next = i + 1 < pieces.size() ? pieces[i + 1] : pieces[i - 1];
        bool staggered = false;
        if (piece.side == 1) {
            if (next.length >= 2 * reach) {
                piece.length += overhang;
                next.length -= overhang;
                staggered = true;
            } else {
                piece.length += next.length;
                next.length = 0;
            }
        } else if (piece.side == -1) {
            if (piece.length < 2 * reach) {
                next.length += piece.length;
                piece.length = 0;
            } else {
                piece.length -= overhang;
                next.length += overhang;
                staggered = true;
            }
        }
        if (i == 0) {
            int x = startExtra;
            int w = stock - x;
            RebarJoint templ = joint;
            templ.gap = w + x - j;
            std::vector<RebarJoint> scratch;
            int length = piece.length;
            int allowance = 0;
            while (canCut && w + x + j < length - allowance) {
                scratch.push_back(templ);
                length -= templ.gap - j;
                x = 0;
                allowance = j * static_cast<int>(scratch.size()) + (piece.side == 1 ? j : 0);
                w = stock - j;
            }
            const bool swallowed = pieces.size() > 1 && pieces[1].length == 0;
            if (staggered || swallowed) {
                templ.gap = length - j * static_cast<int>(scratch.size()) - (piece.side == 1 ? j : 0) -
                            (joints.empty() ? 0 : j);
                scratch.push_back(templ);
                std::reverse(scratch.begin(), scratch.end());
                scratch.back().SetMark();
                if (!staggered) scratch.pop_back();
                joints.insert(joints.end(), scratch.begin(), scratch.end());
            }
            continue;
        }
        int w = stock - j;
        int length = piece.length;
        while (canCut && w < length - j) {
            RebarJoint cut = joint;
            cut.gap = w;
            joints.push_back(cut);
            length -= w;
        }
        if (staggered && i + 1 < pieces.size()) {
            RebarJoint cut = joint;
            cut.gap = length;
            cut.SetMark();
            joints.push_back(cut);
        }
    }
}

namespace {

// Varying and JoinTest of a sub-group seen through its first, last but one (none for a single
// bar) and last bars and its size, so that one still being gathered need not hold its bars.
bool VaryingOf(const RaftBarPath& first, const RaftBarPath& last, std::size_t size) {
    if (size < 2) return false;
    if (first.vertices.size() != last.vertices.size()) return true;
    for (std::size_t j = 0; j + 1 < first.vertices.size(); ++j)
        if (std::fabs(first.SegmentLength(j) - last.SegmentLength(j)) > 2.0) return true;
    return false;
}

int JoinTestOf(const RaftBarPath& first, const RaftBarPath* before, const RaftBarPath& q, std::size_t size,
               const RaftBarPath& p, bool combine) {
    if (p.type != q.type || p.straightStart != q.straightStart || p.partition != q.partition) return 0;
    if (p.joints.size() != q.joints.size() || p.pieces.size() != q.pieces.size()) return 0;
    if (p.vertices.size() != q.vertices.size() || p.spec != q.spec) return 0;
    for (std::size_t i = 0; i < p.vertices.size(); ++i)
        if (!p.vertices[i].SameLink(q.vertices[i])) return 0;
    if (p.vertices.front().edge != q.vertices.front().edge ||
        p.vertices.front().IsBent() != q.vertices.front().IsBent())
        return 0;
    if (p.vertices.back().IsBent() != q.vertices.back().IsBent()) return 0;
    const int step = p.sequence - q.sequence;
    const int wanted = combine ? 2 : 1;
    if (step < wanted || step > wanted + (p.joints.empty() ? 0 : 1)) return 0;

    const std::size_t segments = p.vertices.size() - 1;
    std::vector<double> d(segments);
    double sum = 0.0;
    for (std::size_t j = 0; j < segments; ++j) {
        d[j] = q.SegmentLength(j) - p.SegmentLength(j);
        sum += std::fabs(d[j]);
    }
    if (p.pieceCount != q.pieceCount) return 0;
    const bool varying = VaryingOf(first, q, size);
    if (varying) {
        if (q.stockLength > 0 &&
            std::floor(q.TotalLength() / q.stockLength) != std::floor(p.TotalLength() / q.stockLength))
            return 0;
        if (sum < 2.0 && size == 2) return 2;
        for (std::size_t j = 0; j < segments; ++j)
            if (std::fabs((before->SegmentLength(j) - q.SegmentLength(j)) - d[j]) > 2.0) return 0;
    } else if (size > 1 && sum > 2.0) {
        return 0;
    }
    if (varying || sum > 2.0 || SameJoints(p.joints, q.joints)) return 1;
    return 0;
}

} // namespace

bool RaftBarGroup::Varying() const {
    return !bars.empty() && VaryingOf(bars.front(), bars.back(), bars.size());
}

int JoinTest(const RaftBarGroup& g, const RaftBarPath& p, bool combine) {
    if (g.bars.empty()) return 0;
    const std::size_t size = g.bars.size();
    return JoinTestOf(g.bars.front(), size >= 2 ? &g.bars[size - 2] : nullptr, g.bars.back(), size, p, combine);
}

void CutGroupJoints(RaftBarPath& bar, bool fromEnd) {
    const int stock = bar.stockLength;
    const int x = fromEnd ? 0 : bar.StartExtra();
    int remaining = bar.straightLength;
    const int j = bar.joint.EffectiveLength();
    bar.joints.clear();
    int piece = stock - x - j;
    // Pieces that do not advance would never end the cut.
    if (stock - j <= 0) return;
    while (piece > 0 && piece < remaining - j) {
        RebarJoint cut = bar.joint;
        cut.gap = piece;
        bar.joints.push_back(cut);
        remaining -= piece;
        piece = stock - j;
    }
    if (fromEnd && !bar.joints.empty()) bar.joints.front().gap = (remaining - j) + bar.EndExtra();
}

namespace {

// StaggerTest of two sub-groups seen through their first and last bars.
bool StaggerTestOf(const RaftBarPath& p, const RaftBarPath& gLast, const RaftBarPath& q, const RaftBarPath& hLast) {
    const std::size_t i = static_cast<std::size_t>(p.straightStart);
    const std::size_t j = static_cast<std::size_t>(q.straightStart);
    if (i + 1 >= p.vertices.size() || j + 1 >= q.vertices.size()) return false;
    const sys::Point2d s = PlanPoint(p.vertices[i].point);
    const sys::Point2d u = (PlanPoint(p.vertices[i + 1].point) - s).Normalized();
    const sys::Point2d v = u.Perpendicular();
    const auto along = [&](const sys::Point3d& point) {
        return static_cast<int>((PlanPoint(point) - s).Dot(u));
    };
    const auto across = [&](const sys::Point3d& point) {
        return static_cast<int>((PlanPoint(point) - s).Dot(v));
    };
    const int a = along(q.vertices[j].point);
    const int b = along(q.vertices[j + 1].point);
    const int c = p.straightLength;
    if (std::min(c, b) < (a < 0 ? -100 : a - 100)) return false;
    const int e = across(gLast.vertices[static_cast<std::size_t>(gLast.straightStart)].point);
    const int gq = across(q.vertices[j].point);
    if (j + 1 >= hLast.vertices.size()) return false;
    const int l = across(hLast.vertices[j + 1].point);
    return std::min(e, l) >= std::max(0, gq) - 100;
}

// A sub-group while its bars are placed and staggered: the places of its bars in the group's list.
struct BarRun {
    std::vector<std::size_t> bars;
    int stagger = 50;
};

// ArrangeBars without moving a bar: the sub-groups as the places of their bars in the group's
// list, which holds every bar split and cut. A floor's sub-groups grown bar by bar left twice
// their bars' worth of freed blocks behind; a set reads its bars where they were laid.
std::vector<BarRun> ArrangeRuns(RaftBarGroup& group, const sys::Point3d& direction, bool combine) {
    std::vector<BarRun> runs;
    if (group.bars.empty()) return runs;
    int protrude1 = 1000;
    int protrude2 = 2000;
    if (sys::OpenDocument() != nullptr) {
        const FoundationOptions& options = FoundationOptionsOfModule();
        protrude1 = static_cast<int>(options.protrudeLength1.ToUInt() & 0xFFFF);
        protrude2 = static_cast<int>(options.protrudeLength2.ToUInt() & 0xFFFF);
    }
    // Specification A (and with the combine flag B) take the project's joint settings.
    const RebarSpec specA = group.bars.front().spec;
    RebarJoint jointA;
    int stockA = group.bars.front().stockLength;
    LookupJointSettings(specA, &jointA, &stockA);
    bool haveB = false;
    RebarSpec specB;
    RebarJoint jointB;
    int stockB = 0;
    if (combine)
        for (const RaftBarPath& bar : group.bars)
            if (bar.spec != specA) {
                specB = bar.spec;
                stockB = bar.stockLength;
                LookupJointSettings(specB, &jointB, &stockB);
                haveB = true;
                break;
            }
    // A bar joins only a sub-group whose last bar it follows by one or two sequence numbers
    // (two or three when combining): the sub-groups by the sequence number of their last
    // bar, so that a bar is offered to those alone, still in the order they were made. Each
    // list is kept in that order, and the bar walks its two lists merged: every pit edge numbers
    // its bars from 0, so on a floor of pits of different depths the runs of every shallower
    // edge gather under one number, and a deeper edge's bar that takes the first of them must
    // not sort them all.
    std::unordered_map<int, std::vector<std::size_t>> byLast;
    const auto enter = [&byLast](int sequence, std::size_t k) {
        std::vector<std::size_t>& list = byLast[sequence];
        list.insert(std::lower_bound(list.begin(), list.end(), k), k);
    };
    const auto leave = [&byLast](int sequence, std::size_t k) {
        std::vector<std::size_t>& list = byLast[sequence];
        const auto at = std::lower_bound(list.begin(), list.end(), k);
        if (at != list.end() && *at == k) list.erase(at);
    };
    const std::vector<std::size_t> none;
    const auto runsEndingAt = [&byLast, &none](int sequence) -> const std::vector<std::size_t>& {
        const auto it = byLast.find(sequence);
        return it != byLast.end() ? it->second : none;
    };
    const int wanted = combine ? 2 : 1;
    std::vector<RaftBarPath>& bars = group.bars;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        RaftBarPath& bar = bars[i];
        if (bar.spec == specA) {
            bar.joint = jointA;
            bar.stockLength = stockA;
        } else if (haveB && bar.spec == specB) {
            bar.joint = jointB;
            bar.stockLength = stockB;
        }
        bar.Split(group.partitionEdges, group.partitions, protrude1, protrude2);
        const std::vector<std::size_t>& one = runsEndingAt(bar.sequence - wanted);
        const std::vector<std::size_t>& two = runsEndingAt(bar.sequence - wanted - 1);
        std::size_t a = 0;
        std::size_t b = 0;
        bool placed = false;
        while (!placed && (a < one.size() || b < two.size())) {
            const bool fromOne = b == two.size() || (a < one.size() && one[a] < two[b]);
            const std::size_t k = fromOne ? one[a++] : two[b++];
            std::vector<std::size_t>& run = runs[k].bars;
            const std::size_t size = run.size();
            const RaftBarPath& last = bars[run.back()];
            const int result =
                JoinTestOf(bars[run.front()], size >= 2 ? &bars[run[size - 2]] : nullptr, last, size, bar, combine);
            if (result == 1) {
                leave(last.sequence, k);
                enter(bar.sequence, k);
                run.push_back(i);
                placed = true;
            } else if (result == 2) {
                leave(last.sequence, k);
                const std::size_t moved = run.back();
                run.pop_back();
                enter(bars[run.back()].sequence, k);
                enter(bar.sequence, runs.size());
                runs.push_back({{moved, i}});
                placed = true;
            }
        }
        if (!placed) {
            enter(bar.sequence, runs.size());
            runs.push_back({{i}});
        }
    }
    const auto front = [&bars](const BarRun& run) -> RaftBarPath& { return bars[run.bars.front()]; };
    const auto back = [&bars](const BarRun& run) -> RaftBarPath& { return bars[run.bars.back()]; };
    if ((direction.x != 0 || direction.y != 0 || direction.z != 0) && runs.size() > 1)
        std::stable_sort(runs.begin(), runs.end(), [&](const BarRun& a, const BarRun& b) {
            return front(a).vertices.front().point.Dot(direction) < front(b).vertices.front().point.Dot(direction);
        });
    for (std::size_t k = 0; k < runs.size(); ++k) {
        BarRun& g = runs[k];
        RaftBarPath& first = front(g);
        if (!first.joints.empty()) {
            if (k + 1 < runs.size() && !front(runs[k + 1]).joints.empty() &&
                StaggerTestOf(first, back(g), front(runs[k + 1]), back(runs[k + 1]))) {
                g.stagger = 30;
                runs[k + 1].stagger = 70;
                ++k;
            }
            continue;
        }
        if (first.pieceCount == 0) continue;
        if (g.bars.size() < 2 || std::abs(first.straightLength - back(g).straightLength) > 10) {
            CutGroupJoints(first, false);
            continue;
        }
        BarRun second;
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < g.bars.size(); ++i) (i % 2 == 0 ? kept : second.bars).push_back(g.bars[i]);
        g.bars = std::move(kept);
        CutGroupJoints(front(g), false);
        g.stagger = 30;
        CutGroupJoints(front(second), true);
        second.stagger = 70;
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(second));
        ++k;
    }
    return runs;
}

} // namespace

bool StaggerTest(const RaftBarGroup& g, const RaftBarGroup& h) {
    return StaggerTestOf(g.bars.front(), g.bars.back(), h.bars.front(), h.bars.back());
}

void ArrangeBars(RaftBarGroup& group, std::vector<RaftBarGroup>* out, const sys::Point3d& direction, bool combine) {
    for (const BarRun& run : ArrangeRuns(group, direction, combine)) {
        RaftBarGroup g(group.partitionEdges, group.partitions);
        g.stagger = run.stagger;
        g.bars.reserve(run.bars.size());
        for (const std::size_t i : run.bars) g.bars.push_back(std::move(group.bars[i]));
        out->push_back(std::move(g));
    }
    group.bars = std::vector<RaftBarPath>();
}

void CreateRaftRebars(RaftBarGroup& group, std::uint64_t owner, std::vector<ZrdRaftRebar>* out, bool combine) {
    std::vector<BarRun> subGroups = ArrangeRuns(group, sys::Point3d(), combine);
    std::vector<RaftBarPath>& bars = group.bars;
    const auto front = [&bars](const BarRun& run) -> const RaftBarPath& { return bars[run.bars.front()]; };
    const auto back = [&bars](const BarRun& run) -> const RaftBarPath& { return bars[run.bars.back()]; };
    // Each set lists its sub-groups; a sub-group that does not vary joins the first earlier set
    // of its shape. The sets that take others are filed by their head's shape key, so that a
    // sub-group is offered to the sets of its key and the neighbouring steps alone, in the order
    // they were made; a head without a step is offered every sub-group, a sub-group without one
    // every set.
    std::vector<std::vector<std::size_t>> sets;
    std::map<RaftSetShapeKey, std::vector<std::size_t>> byShape;
    std::vector<std::size_t> unstepped;
    std::vector<std::size_t> taking;
    for (std::size_t k = 0; k < subGroups.size(); ++k) {
        const BarRun& g = subGroups[k];
        const bool varying = VaryingOf(front(g), back(g), g.bars.size());
        const std::optional<RaftSetShapeKey> key = varying ? std::nullopt : ShapeKeyOf(front(g), back(g));
        std::size_t joined = sets.size();
        const auto offer = [&](const std::vector<std::size_t>& candidates) {
            for (const std::size_t s : candidates) {
                if (s >= joined) return;
                const BarRun& head = subGroups[sets[s].front()];
                // A set is made with its head's specification: a sub-group of another would be
                // counted in the head's diameter and weight.
                if (front(head).spec == front(g).spec && ParallelBars(front(head), front(g)) &&
                    ParallelBars(back(head), back(g))) {
                    joined = s;
                    return;
                }
            }
        };
        if (!varying) {
            offer(unstepped);
            if (key) {
                RaftSetShapeKey near = *key;
                for (const long long step : {key->step - 1, key->step, key->step + 1}) {
                    near.step = step;
                    const auto it = byShape.find(near);
                    if (it != byShape.end()) offer(it->second);
                }
            } else {
                offer(taking);
            }
        }
        if (joined < sets.size()) {
            sets[joined].push_back(k);
            continue;
        }
        if (!varying) {
            taking.push_back(sets.size());
            (key ? byShape[*key] : unstepped).push_back(sets.size());
        }
        sets.push_back({k});
    }
    int number = 0;
    for (const std::vector<std::size_t>& set : sets) {
        const BarRun& head = subGroups[set.front()];
        const RaftBarPath& first = front(head);
        const RaftBarPath& last = back(head);
        ZrdRaftRebar entity(owner, first.spec, static_cast<std::uint8_t>(RaftBarKind(first.type)));
        entity.SetSecondByte(static_cast<std::uint8_t>(head.stagger));
        const auto leg = [](const RaftBarPath& bar, int k, int step) {
            const std::size_t at = static_cast<std::size_t>(k);
            return bar.vertices[static_cast<std::size_t>(k + step)].point - bar.vertices[at].point;
        };
        for (int k = first.straightStart; k >= 1; --k) {
            if (static_cast<std::size_t>(k) >= last.vertices.size()) break;
            AppendTapered(entity.startLegs, leg(first, k, -1), leg(last, k, -1));
        }
        for (int k = first.straightStart + 1; k + 1 < static_cast<int>(first.vertices.size()); ++k) {
            if (static_cast<std::size_t>(k) + 1 >= last.vertices.size()) break;
            AppendTapered(entity.endLegs, leg(first, k, 1), leg(last, k, 1));
        }
        std::size_t barCount = 0;
        for (const std::size_t k : set) barCount += subGroups[k].bars.size();
        entity.bars.reserve(barCount);
        int barsBefore = 0;
        for (std::size_t n = 0; n < set.size(); ++n) {
            const BarRun& g = subGroups[set[n]];
            const RaftBarPath& lead = front(g);
            if (n > 0) {
                const std::size_t m = lead.vertices.size();
                if (lead.vertices.front().IsBent())
                    AppendDirection(entity.startLegs, (lead.vertices[0].point - lead.vertices[1].point).Normalized(),
                                    barsBefore);
                if (lead.vertices.back().IsBent())
                    AppendDirection(entity.endLegs,
                                    (lead.vertices[m - 1].point - lead.vertices[m - 2].point).Normalized(), barsBefore);
            }
            for (const std::size_t i : g.bars) {
                const RaftBarPath& bar = bars[i];
                const std::size_t s = static_cast<std::size_t>(bar.straightStart);
                entity.AddBar(bar.vertices[s].point, bar.vertices[s + 1].point);
            }
            barsBefore += static_cast<int>(g.bars.size());
            // A sub-group's bars are given back while they are still in the cache from being
            // read, not in a walk of the whole floor's bars after the last set; the head's
            // first bar still gives the set its joints.
            if (n > 0)
                for (const std::size_t i : g.bars) bars[i] = RaftBarPath();
        }
        entity.label = std::to_wstring(++number) + L"#";
        entity.joints = first.joints;
        out->push_back(std::move(entity));
        for (const std::size_t i : head.bars) bars[i] = RaftBarPath();
    }
    group.bars = std::vector<RaftBarPath>();
}

} // namespace korvath
