/*
 * Turns the first row of a rebar into the records of a list sketch and hands them to the visitor.
 * A straight bar becomes a run of lengths; a bent one has its profile squeezed into the cell and a
 * length given to each run, with joints inserted as extra vertices. A record holds the length of
 * the stretch that starts at its vertex, so there is one vertex more than there are lengths. For a
 * single partition the bar is first cut at its joints, reduced to the pieces that belong there and
 * then described in the same way.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {

namespace {

constexpr int kMaxRecords = 50;
constexpr std::uint16_t kInnerVertex = 0x0001;
// Marks a record whose length field holds a repeat count in its upper 32 bits and the length in
// the lower 32.
constexpr std::uint16_t kRepeatCount = 2 << 1;
constexpr int kEndCodeSleeveHigher = 6;
constexpr int kEndCodeSleeveLower = 4;
constexpr int kEndCodeReverseLower = 5;
// The list draws a positioned sketch with lines of this width.
constexpr int kSketchLineWidth = 2;

// An end code travels in a leg vector: x is DBL_MAX, y is 0 and z is the code. Test for it before
// using a leg's length, which would be meaningless here.
bool IsEndCodeLeg(const sys::Point3d& v) {
    return v.x == DBL_MAX && v.y == 0.0;
}

sys::Point3d EndCodeLeg(int code) {
    return sys::Point3d(DBL_MAX, 0.0, code);
}

void SetLength(sys::RebarShapeVertex& r, std::int64_t value) {
    r.length = value;
}

void SetJoint(sys::RebarShapeVertex& r, const RebarJoint& joint) {
    // The joint type less one goes into bits 12 to 15: type 3 gives 0x2000, and 0x2001 with the
    // inner vertex bit.
    r.flags = static_cast<std::uint16_t>(r.flags | kInnerVertex | ((joint.Type() - 1) & 0xF) << 12);
    wchar_t label[RebarJoint::kLabelCapacity] = {};
    const int n = joint.FormatLabel(label, nullptr);
    for (int i = 0; i < n && i < 5; ++i)
        r.text[i] = static_cast<char16_t>(label[i]);
}

// Start or end leg: a length record and kind 4, an end code in the record's flags and
// kind 0, or nothing.
int DescribeLeg(const sys::Point3d& leg, sys::RebarShapeVertex* records, int* n) {
    if (leg.IsEqual(sys::Point3d::Origin)) return 0;
    if (IsEndCodeLeg(leg)) {
        // The code goes into bits 3 to 6, so code 6 becomes 0x30. The count n is not advanced,
        // because the code belongs to the vertex itself; at the start of a bar the same record
        // then receives the first length.
        records[*n].flags = static_cast<std::uint16_t>(records[*n].flags | ((static_cast<int>(leg.z) & 0xF) << 3));
        return 0;
    }
    SetLength(records[*n], static_cast<std::int64_t>(leg.Length()));
    ++*n;
    return 4;
}

// A joint placed on the run of a bent bar it falls on, at its offset from that run's start.
struct RunJoint {
    std::size_t run;
    int offset;
    const RebarJoint* joint;
};

// Equal neighbouring joints of one run shown once with their count.
struct RunJointItem {
    int count;
    int length;
    const RebarJoint* joint;
};

// The joints' positions count from the joint before; each falls on the first run whose end
// it does not pass (the last run takes whatever lies beyond).
std::vector<RunJoint> JointsOnRuns(const std::vector<RebarJoint>& joints,
                                   const std::vector<std::pair<int, int>>& runs) {
    // The entries point into the joints, which must outlive them. With runs of 3000 and 5000 and
    // gaps of 2000 and 2500, the first joint falls on run 0 at 2000; the second is at 4500 along
    // the bar and so at 1500 on run 1.
    std::vector<RunJoint> entries;
    long long sum = 0;
    for (const RebarJoint& joint : joints) {
        long long pos = sum + joint.gap;
        std::size_t k = 0;
        while (k + 1 < runs.size() && pos > runs[k].first) {
            pos -= runs[k].first;
            ++k;
        }
        // The smaller value makes the offset count from the previous joint when both share a run,
        // and from the start of the run when the previous joint lies on an earlier one.
        entries.push_back({k, static_cast<int>(std::min<long long>(pos, joint.gap)), &joint});
        sum += joint.gap;
    }
    return entries;
}

// The stretches of run k up to its joints. `used` takes what the joints use of the run,
// their laps included, as the straight bar counts them: the last stretch then holds the
// run's rest with one lap, and each lap is counted once.
std::vector<RunJointItem> CollectRunJoints(const std::vector<RunJoint>& entries, std::size_t k, int* used) {
    std::vector<RunJointItem> items;
    const RunJoint* previous = nullptr;
    for (const RunJoint& entry : entries) {
        // Stopping here relies on the entries being in run order.
        if (entry.run > k) break;
        if (entry.run < k) continue;
        const int e = entry.joint->EffectiveLength();
        *used += entry.offset + e;
        // A stretch between two joints contains the effective length of both, while the first on a
        // run contains only that of the joint at its end.
        const int length = entry.offset + e + (previous != nullptr ? previous->joint->EffectiveLength() : 0);
        if (previous != nullptr && previous->joint->Type() == entry.joint->Type() &&
            previous->offset == entry.offset)
            ++items.back().count;
        else
            items.push_back({1, length, entry.joint});
        previous = &entry;
    }
    return items;
}

void SetItemLength(sys::RebarShapeVertex& r, const RunJointItem& item) {
    if (item.count > 1) {
        r.flags = static_cast<std::uint16_t>(r.flags | kRepeatCount);
        // A count of 3 and a length of 11000 are stored as 3 in the upper half and 11000 in the
        // lower one.
        SetLength(r, (static_cast<std::int64_t>(item.count) << 32) | static_cast<std::uint32_t>(item.length));
    } else {
        SetLength(r, item.length);
    }
}

} // namespace

// Needs at least one joint. On a bar of 30000 with gaps of 11500 and 11000 and an effective joint
// length of 500, the first stretch is 11500 + 500 = 12000 and the second 11000 + 2 * 500 = 12000.
// The joints have then used 23500, so the last stretch is 30000 - 23500 + 500 = 7000. The
// stretches overlap at the joints and add up to more than the bar.
void ZrdShapeBasicRebar::JointRunRecords(sys::RebarShapeVertex* records, int length, int* n) const {
    struct Group {
        int position;
        int count;
        const RebarJoint* joint;
    };
    std::vector<Group> groups;
    int used = 0;
    for (const RebarJoint& joint : joints) {
        // Only neighbouring equal gaps are grouped, so the order along the bar is kept.
        if (!groups.empty() && groups.back().position == joint.gap)
            ++groups.back().count;
        else
            groups.push_back({joint.gap, 1, &joint});
        used += joint.gap + joint.EffectiveLength();
    }
    const int e = joints.front().EffectiveLength();
    *n += 1;
    for (std::size_t i = 0; i < groups.size() && *n < kMaxRecords - 1; ++i) {
        const Group& g = groups[i];
        sys::RebarShapeVertex& piece = records[*n - 1];
        if (g.count > 1) {
            piece.flags = static_cast<std::uint16_t>(piece.flags | kRepeatCount);
            SetLength(piece, (static_cast<std::int64_t>(g.count) << 32) | static_cast<std::uint32_t>(g.position + 2 * e));
        } else {
            SetLength(piece, g.position + e + (i > 0 ? e : 0));
        }
        SetJoint(records[*n], *g.joint);
        *n += 1;
    }
    SetLength(records[*n - 1], length - used + groups.back().joint->EffectiveLength());
}

namespace {

// Coordinates within 5 of a cluster's first one join it; the gaps between clusters shrink
// by the excess over the room, gaps above 20 first and none of those below 20; the
// clusters are then centred in the room.
void FitCoordinates(const std::vector<double*>& coordinates, double room) {
    struct Cluster {
        double first;
        double gap;
        double value;
    };
    std::vector<Cluster> clusters;
    for (const double* c : coordinates) {
        const bool known =
            std::any_of(clusters.begin(), clusters.end(), [&](const Cluster& k) { return std::abs(*c - k.first) <= 5; });
        if (known) continue;
        // Inserting before the first larger cluster keeps the list ascending, which the gaps
        // computed below depend on.
        const auto at =
            std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& k) { return k.first > *c; });
        clusters.insert(at, {*c, 0.0, 0.0});
    }
    if (clusters.empty()) return;
    for (std::size_t i = 1; i < clusters.size(); ++i)
        clusters[i].gap = clusters[i].first - clusters[i - 1].first;
    double excess = (clusters.back().first - clusters.front().first) - room;
    // The shortfall of a pass is shrunk again; a few passes settle it.
    for (int pass = 0; pass < 8 && excess >= 1; ++pass) {
        double large = 0;
        double all = 0;
        for (std::size_t i = 1; i < clusters.size(); ++i) {
            all += clusters[i].gap;
            if (clusters[i].gap > 20) large += clusters[i].gap;
        }
        // When no gap is above 20, all of them shrink in proportion, and the lower limit of 20 no
        // longer applies.
        const bool onlyLarge = large >= 1;
        const double base = onlyLarge ? large : all;
        if (base <= 0) break;
        double shortfall = 0;
        for (std::size_t i = 1; i < clusters.size(); ++i) {
            double& g = clusters[i].gap;
            if (onlyLarge && g <= 20) continue;
            g -= excess * g / base;
            if (onlyLarge && g < 20) {
                // What a gap held at 20 could not give up is left to the next pass. Gaps of 30 and
                // 300 in a room of 60 first become 20 and about 54.5, with a shortfall of about
                // 14.5; the second pass takes that from the larger one, ending at 20 and 40.
                shortfall += 20 - g;
                g = 20;
            }
        }
        excess = shortfall > 1 ? shortfall : 0;
    }
    double total = 0;
    for (std::size_t i = 1; i < clusters.size(); ++i)
        total += clusters[i].gap;
    double at = (room - total) / 2;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        if (i > 0) at += clusters[i].gap;
        clusters[i].value = at;
    }
    for (double* c : coordinates)
        for (const Cluster& k : clusters)
            if (std::abs(*c - k.first) <= 5) {
                *c = k.value;
                // The coordinate has just been overwritten, so going on could match its new value
                // against another cluster and move it twice.
                break;
            }
}

} // namespace

void FitSketchToBox(std::vector<sys::Point2d>* points, double width, double height) {
    // The lists hold pointers into the points, so the fitted values land there directly; the
    // vector must not be resized meanwhile.
    std::vector<double*> xs;
    std::vector<double*> ys;
    for (sys::Point2d& p : *points) {
        p.y = -p.y;
        xs.push_back(&p.x);
        ys.push_back(&p.y);
    }
    FitCoordinates(xs, width);
    FitCoordinates(ys, height);
}

void ZrdShapeBasicRebar::DescribeShape(Perform* visitor, int width, int height) const {
    DescribeShapeIn(visitor, width, height, nullptr);
}

void ZrdShapeBasicRebar::DescribeShapeIn(Perform* visitor, int width, int height,
                                         const sys::PartitionObj* partition) const {
    if (visitor == nullptr || rows.empty()) return;
    if (partition != nullptr && partition->Selected() != 0) {
        ZrdShapeBasicRebar piece;
        // The clipped copy is described without a partition, so the recursion goes one level deep.
        // If nothing can be clipped, control falls through to the whole bar.
        if (ClipToPartition(*partition, &piece)) {
            piece.DescribeShapeIn(visitor, width, height, nullptr);
            return;
        }
    }
    const ShapeBasicBarRow& row = rows.front();
    std::vector<std::pair<int, int>> runs;
    row.StraightRuns(&runs);
    if (runs.empty()) return;
    sys::RebarShapeVertex records[kMaxRecords] = {};
    int n = 0;
    // The start leg, the run and the end leg write in that order through the same n, each
    // continuing at the record where the one before stopped.
    if (runs.size() == 1) {
        const int startKind = DescribeLeg(row.startLeg, records, &n);
        if (joints.empty()) {
            SetLength(records[n], runs[0].first);
            ++n;
        } else {
            JointRunRecords(records, runs[0].first, &n);
        }
        const int finishKind = DescribeLeg(row.endLeg, records, &n);
        if (row.endLeg.IsEqual(sys::Point3d::Origin) && n > 0) {
            // Only the lower 32 bits are rounded, which leaves a repeat count in the upper half
            // alone. A bar that finishes with a leg or an end code is not rounded.
            int last = static_cast<int>(records[n - 1].length & 0xFFFFFFFF);
            RoundBarLength(&last);
            records[n - 1].length = (records[n - 1].length & ~std::int64_t{0xFFFFFFFF}) | static_cast<std::uint32_t>(last);
        }
        // Counts the closing vertex, which has no length of its own.
        ++n;
        visitor->Polyline(records, n, startKind, finishKind);
        return;
    }
    // A bent bar: its profile fitted into the cell, a length per run.
    std::vector<sys::Point2d> points;
    row.ProfilePoints(&points);
    const double my = 15;
    // A cell 300 wide with fewer than three joints keeps 65 free on each side and leaves 170 for
    // the profile; otherwise the margin is 30.
    const double mx = joints.size() < 3 && width > 200 ? 65 : 30;
    FitSketchToBox(&points, width - 2 * mx, height - 30);
    const auto place = [&](int i, const sys::Point2d& p) {
        records[i].x = static_cast<float>(p.x + mx);
        records[i].y = static_cast<float>(p.y + my);
    };
    // The vertex at which each run ends.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < row.path.size(); ++i)
        if (row.path[i - 1].Normalized().Dot(row.path[i].Normalized()) < 0.17365) ends.push_back(i);
    ends.push_back(row.path.size());
    const std::vector<RunJoint> entries = JointsOnRuns(joints, runs);
    place(0, points.front());
    for (std::size_t k = 0; k < runs.size() && n < kMaxRecords - 1; ++k) {
        const sys::Point2d from = points[std::min(k == 0 ? std::size_t{0} : ends[k - 1], points.size() - 1)];
        const sys::Point2d to = points[std::min(ends[k], points.size() - 1)];
        int used = 0;
        const std::vector<RunJointItem> items = CollectRunJoints(entries, k, &used);
        if (items.empty()) {
            SetLength(records[n], runs[k].first);
            ++n;
        } else {
            // The run shows each stretch up to its joints, the joints spread evenly along it.
            SetItemLength(records[n], items.front());
            ++n;
            for (std::size_t m = 0; m < items.size() && n < kMaxRecords - 1; ++m) {
                // The first stretch was written before the loop; each later one belongs to the
                // record of the joint before it, which is already placed at n - 1.
                if (m > 0) SetItemLength(records[n - 1], items[m]);
                // Joints are drawn at equal fractions and not to scale: two of them stand at one
                // third and two thirds of the run.
                const double t = static_cast<double>(m + 1) / static_cast<double>(items.size() + 1);
                place(n, from.Add(to.Subtract(from).Multiply(t)));
                SetJoint(records[n], *items[m].joint);
                ++n;
            }
            SetLength(records[n - 1], runs[k].first - used + items.back().joint->EffectiveLength());
        }
        // The end of this run is the vertex at which the next run's length is stored.
        place(n, to);
    }
    if (n > 0) {
        int last = static_cast<int>(records[n - 1].length & 0xFFFFFFFF);
        RoundBarLength(&last);
        // The last record of a bent bar carries no repeat count, so the whole field may be
        // replaced.
        SetLength(records[n - 1], last);
    }
    visitor->FreeShape(records, n + 1, 0, kSketchLineWidth);
}

void ZrdShapeBasicRebar::BarPieces(std::vector<std::vector<sys::Point3d>>* pieces) const {
    pieces->clear();
    if (rows.empty()) return;
    const ShapeBasicBarRow& row = rows.front();
    std::vector<sys::Point3d> s = row.Vertices();
    // A bar that fails any of these conditions comes back as one piece even though it has joints,
    // so callers cannot assume one piece more than there are joints.
    const bool cut = !mainBars && !joints.empty() && row.path.size() <= 1 &&
                     (rows.size() > 1 || (!row.path.empty() && row.path.front().z <= 1.0));
    if (!cut) {
        pieces->push_back(std::move(s));
        return;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        std::vector<sys::Point3d> piece;
        const double d = joints[i].gap;
        while (s.size() >= 2) {
            const sys::Point3d step = s[1] - s[0];
            const double l = step.Length();
            const sys::Point3d u = step.Normalized();
            piece.push_back(s[0]);
            if (l > d) {
                // The cut falls in the middle of a lap. With gaps of 11500 and 11000 and laps of
                // 500, the first cut is at 11750; the second lies 11000 + 250 + 250 further on, at
                // 23250, the middle of the lap from 23000 to 23500.
                double advance = d + LapLength(joints[i]) * 0.5;
                if (i > 0) advance += LapLength(joints[i - 1]) * 0.5;
                s[0] = s[0] + u * advance;
                piece.push_back(s[0]);
                break;
            }
            s.erase(s.begin());
        }
        // Added even when the line has run out, so that piece i stays the one before joint i; such
        // a piece may be empty or a single point.
        pieces->push_back(std::move(piece));
    }
    pieces->push_back(std::move(s));
}

int ZrdShapeBasicRebar::LapLength(const RebarJoint& joint) {
    const int t = joint.Type();
    return t == RebarJoint::kLap || t == RebarJoint::kSingleWeld || t == RebarJoint::kDoubleWeld ? joint.length : 0;
}

// Numbers each piece by the partition it lies in, then trims the bar from the end and afterwards
// from the front. Working from the end first keeps the front indices valid.
bool ZrdShapeBasicRebar::ClipToPartition(const sys::PartitionObj& partition, ZrdShapeBasicRebar* copy) const {
    if (joints.empty() || rows.empty()) return false;
    std::vector<std::vector<sys::Point3d>> pieces;
    BarPieces(&pieces);
    std::vector<int> indices;
    for (const auto& piece : pieces) {
        int index = 0;
        // The first edge with a number other than 0 decides for the whole piece; a piece without
        // one keeps 0.
        for (std::size_t k = 1; k < piece.size() && index == 0; ++k) {
            const sys::PolyVertex vertex(sys::Point2d(piece[k - 1].x, piece[k - 1].y));
            const sys::Point2d next(piece[k].x, piece[k].y);
            index = partition.IndexOfEdge(&vertex, &next);
        }
        indices.push_back(index);
    }
    const int own = partition.Selected();
    std::vector<RebarJoint> kept = joints;
    ShapeBasicBarRow row = rows.front();
    row.path.clear();
    // The last piece in the partition, from the end.
    int c = -1;
    for (int k = static_cast<int>(pieces.size()) - 1; k >= 0 && c < 0; --k)
        if (indices[static_cast<std::size_t>(k)] == own) c = k;
    if (c < 0) return false;
    const auto sc = static_cast<std::size_t>(c);
    if (sc + 1 < pieces.size() && sc < kept.size()) {
        row.endLeg = sys::Point3d();
        const RebarJoint& joint = kept[sc];
        const int next = indices[sc + 1];
        switch (joint.Type()) {
        case RebarJoint::kLap:
        case RebarJoint::kSingleWeld:
        case RebarJoint::kDoubleWeld:
            if (pieces[sc].size() >= 2) {
                auto& p = pieces[sc];
                const sys::Point3d u = (p.back() - p[p.size() - 2]).Normalized();
                // The cut lies in mid-lap, so half a lap more gives this piece its full overlap:
                // an end at 11750 with a lap of 500 moves to 12000.
                p.back() = p.back() + u * (LapLength(joint) * 0.5);
            }
            break;
        case RebarJoint::kSleeve:
            row.endLeg = EndCodeLeg(own < next ? kEndCodeSleeveHigher : kEndCodeSleeveLower);
            break;
        case RebarJoint::kReverseSleeve:
            row.endLeg = EndCodeLeg(own < next ? kEndCodeSleeveHigher : kEndCodeReverseLower);
            break;
        default:
            break;
        }
        // The joint leading out of the partition is dropped with those after it, while piece c
        // itself stays.
        kept.erase(kept.begin() + c, kept.end());
        pieces.erase(pieces.begin() + c + 1, pieces.end());
    }
    // The first piece in the partition, from the front.
    std::size_t i = 0;
    // Pieces between the first and the last match are kept whatever their number: with 2, 1, 2 and
    // own 2, all three remain.
    while (i < sc && indices[i] != own)
        ++i;
    if (i > 0) {
        row.startLeg = sys::Point3d();
        const RebarJoint& joint = joints[i - 1];
        const int previous = indices[i - 1];
        switch (joint.Type()) {
        case RebarJoint::kLap:
        case RebarJoint::kSingleWeld:
        case RebarJoint::kDoubleWeld:
            if (pieces[i].size() >= 2) {
                auto& p = pieces[i];
                const sys::Point3d u = (p[1] - p[0]).Normalized();
                p[0] = p[0] - u * LapLength(joint);
                if (i < kept.size()) kept[i].gap += LapLength(joint);
            }
            break;
        case RebarJoint::kSleeve:
            row.startLeg = EndCodeLeg(own < previous ? kEndCodeSleeveHigher : kEndCodeSleeveLower);
            break;
        case RebarJoint::kReverseSleeve:
            row.startLeg = EndCodeLeg(own < previous ? kEndCodeSleeveHigher : kEndCodeReverseLower);
            break;
        default:
            break;
        }
        // These erasures come last because the code above still finds joints and pieces by their
        // original numbers.
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(i, kept.size())));
        pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
    copy->joints = kept;
    // Relies on Selected() not being 0, as DescribeShapeIn checks: a piece with another number has
    // at least one edge, whereas an empty piece is numbered 0 and has no first point.
    row.start = pieces.front().front();
    // Within each piece only: a piece begins where the one before it was cut, and a step
    // across that seam would be a vector of no length, read as a bend of the bar.
    for (const auto& piece : pieces)
        for (std::size_t k = 1; k < piece.size(); ++k)
            row.path.push_back(piece[k] - piece[k - 1]);
    // The copy gets only the representative row and no owner, enough for describing the shape but
    // not for counting bars.
    copy->rows = {row};
    copy->mainBars = mainBars;
    copy->description = description;
    return true;
}

} // namespace korvath
