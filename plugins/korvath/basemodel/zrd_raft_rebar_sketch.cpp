// How a raft bar set shows in the rebar list's sketch cell: U-bars as three lengths at fixed
// places, side bars and other sets as a polyline of their legs and jointed body with the end
// kinds, and a jointed side-bar set cut to the part inside one partition.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {

namespace {

// At most this many items describe one set.
constexpr int kMaxItems = 49;
// The U-bar picture is handed over as a ready item list drawn with this line width.
constexpr int kUBarLineWidth = 2;
constexpr std::uint16_t kJointPoint = 0x0001;
constexpr std::uint16_t kProduct = 1 << 1;
constexpr std::uint16_t kRange = 2 << 1;
constexpr std::uint16_t kAngleShown = 0x0080;
constexpr std::uint16_t kValueMark = 0x0100;
constexpr std::uint16_t kAngleMark = 0x0400;
constexpr std::uint16_t kAngleMarkHigh = 0x0800;

void SetEndKind(sys::RebarShapeVertex& item, int kind) {
    item.flags = static_cast<std::uint16_t>((item.flags & ~0x0078) | ((kind & 0xF) << 3));
}

void SetLegValue(sys::RebarShapeVertex& item, const RaftLeg& leg) {
    std::uint64_t value = 0;
    if (leg.LengthValue(&value)) item.flags |= kRange;
    item.length = static_cast<std::int64_t>(value);
}

bool Square(int angle) { return angle >= 88 && angle <= 92; }

int RoundedLength(const RaftBar& bar) { return static_cast<int>((bar.end - bar.start).Length()); }

// A start or end leg that runs within about 14 degrees of the X or Y axis shows as a square
// end, any other as an oblique one.
int LegKind(const RaftLeg& leg) {
    return std::fabs(leg.direction.x) > 0.97 || std::fabs(leg.direction.y) > 0.97 ? 2 : 4;
}

// The partition of the first segment of the piece that lies in one.
int PartitionOfPiece(const sys::PartitionObj& partition, const std::vector<sys::Point3d>& piece) {
    for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
        const sys::PolyVertex from(sys::Point2d(piece[i].x, piece[i].y));
        const sys::Point2d to(piece[i + 1].x, piece[i + 1].y);
        if (const int index = partition.IndexOfEdge(&from, &to)) return index;
    }
    return 0;
}

// The end code where a piece is cut from its neighbour at a sleeve: towards a partition with
// a higher index the code of a bar that goes on there.
void EndCodeAtCut(RaftLegList& legs, const RebarJoint& joint, int wanted, int neighbour) {
    const int type = joint.Type();
    if (type == RebarJoint::kSleeve) SetEndCode(legs, wanted < neighbour ? 9 : 7);
    else if (type == RebarJoint::kReverseSleeve) SetEndCode(legs, wanted < neighbour ? 9 : 8);
}

} // namespace

void ZrdRaftRebar::DescribeBody(sys::RebarShapeVertex* items, int* index) const {
    if (*index >= kMaxItems - 1) return;
    if (joints.empty()) {
        std::uint64_t value = 0;
        if (BodyLengthRange(&value)) items[*index].flags |= kRange;
        items[*index].length = static_cast<std::int64_t>(value);
        ++*index;
        return;
    }
    const int first = bars.empty() ? 0 : RoundedLength(bars.front());
    const int last = bars.empty() ? 0 : RoundedLength(bars.back());
    const int lMax = std::max(first, last);
    const int lMin = std::min(first, last);
    struct Run {
        const RebarJoint* joint;
        int count;
    };
    std::vector<Run> runs;
    int sum = 0;
    for (const RebarJoint& joint : joints) {
        sum += joint.gap;
        if (!runs.empty() && runs.back().joint->gap == joint.gap && runs.back().joint->kind == joint.kind &&
            runs.back().joint->length == joint.length)
            ++runs.back().count;
        else
            runs.push_back({&joint, 1});
    }
    const RebarJoint* previous = nullptr;
    for (const Run& run : runs) {
        if (*index >= kMaxItems - 2) break;
        sys::RebarShapeVertex& item = items[*index];
        const std::uint32_t a = static_cast<std::uint32_t>(RoundLengthDigit(run.joint->gap + run.joint->Length()));
        if (run.count > 1) {
            item.flags |= kProduct;
            item.length = static_cast<std::int64_t>(a | (static_cast<std::uint64_t>(run.count) << 32));
        } else {
            item.length = a;
        }
        sys::RebarShapeVertex& point = items[*index + 1];
        point.flags = static_cast<std::uint16_t>(point.flags | kJointPoint | ((run.joint->Type() - 1) & 0xF) << 12);
        wchar_t label[RebarJoint::kLabelCapacity] = {};
        const int n = run.joint->FormatLabel(label, previous);
        for (int i = 0; i < n && i < 5; ++i) point.text[i] = static_cast<char16_t>(label[i]);
        previous = run.joint;
        // On to the joint point also after the last run: the remainder is the piece beyond
        // the last joint, its own segment, and must not overwrite the last run's length.
        ++*index;
    }
    sys::RebarShapeVertex& rest = items[*index];
    const std::uint32_t a = static_cast<std::uint32_t>(RoundLengthDigit(lMax - sum));
    if (lMax - lMin > 10) {
        rest.flags |= kRange;
        rest.length = static_cast<std::int64_t>(a | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lMin - sum)) << 32));
    } else {
        rest.length = a;
    }
    ++*index;
}

void ZrdRaftRebar::DescribeShape(Perform* visitor, int width, int height) const {
    DescribeShapeIn(visitor, width, height, nullptr);
}

void ZrdRaftRebar::DescribeShapeIn(Perform* visitor, int width, int height, const sys::PartitionObj* partition) const {
    if (visitor == nullptr) return;
    if (partition != nullptr) {
        ZrdRaftRebar piece;
        if (PieceInPartition(*partition, &piece)) {
            piece.DescribeShapeIn(visitor, width, height, nullptr);
            return;
        }
    }
    sys::RebarShapeVertex items[kMaxItems] = {};
    int n = 0;
    if (RaftKind() == kUBars) {
        // Three lengths at fixed places round the middle of the cell: the two legs and the body.
        const float cx = static_cast<float>(width / 2);
        const float cy = static_cast<float>(height / 2);
        const auto place = [&](float x, float y) {
            items[n].x = x;
            items[n].y = y;
        };
        if (!startLegs.empty()) {
            SetLegValue(items[n], startLegs.front());
            place(cx - 40, cy - 20);
            ++n;
        }
        std::uint64_t body = 0;
        if (BodyLengthRange(&body)) items[n].flags |= kRange;
        items[n].length = static_cast<std::int64_t>(body);
        place(cx - 40, cy + 16);
        ++n;
        if (!endLegs.empty()) {
            SetLegValue(items[n], endLegs.front());
            items[n].flags |= kValueMark;
            place(cx + 40, cy + 16);
            ++n;
            place(cx + 40, cy - 20);
        } else {
            place(cx + 40, cy + 16);
        }
        visitor->FreeShape(items, n + 1, 0, kUBarLineWidth);
        return;
    }
    if (startLegs.empty() && endLegs.empty()) {
        DescribeBody(items, &n);
        visitor->Polyline(items, n + 1, 0, 0);
        return;
    }
    const sys::Point3d u = bars.empty() ? sys::Point3d(1, 0, 0) : (bars[0].start - bars[0].end).Normalized();
    int startKind = EndShapeCode(startLegs, u, 0);
    int endKind = EndShapeCode(endLegs, u * -1.0, 1);
    const bool startCode = IsEndCode(startLegs);
    const bool endCode = IsEndCode(endLegs);
    if (RaftKind() == kSideBars && (startLegs.size() >= 2 || endLegs.size() >= 2)) {
        // Each end shows its code, or else its first leg as a length of its own.
        const auto describeEnd = [&](const auto& legs, bool code, int& kind) {
            if (legs.empty()) return;
            if (code) {
                SetEndKind(items[n], legs[0].second);
                kind = 0;
            } else {
                SetLegValue(items[n], legs.front());
                kind = LegKind(legs.front());
                ++n;
            }
        };
        describeEnd(startLegs, startCode, startKind);
        DescribeBody(items, &n);
        describeEnd(endLegs, endCode, endKind);
        visitor->Polyline(items, n + 1, startKind, endKind);
        return;
    }
    std::vector<std::uint8_t> angles;
    BendAngles(&angles);
    const std::size_t a = startCode ? 0 : startLegs.size();
    if (!startLegs.empty()) {
        if (startCode) {
            SetEndKind(items[n], startLegs[0].second);
            startKind = 0;
        } else {
            for (std::size_t k = startLegs.size(); k-- > 0 && n < kMaxItems - 3;) {
                SetLegValue(items[n], startLegs[k]);
                ++n;
            }
            if (a > 0 && a - 1 < angles.size() && !Square(angles[a - 1])) {
                items[n].flags |= kAngleShown;
                items[n].angle = angles[a - 1];
            }
        }
    }
    DescribeBody(items, &n);
    if (!endLegs.empty()) {
        if (endCode) {
            SetEndKind(items[n], endLegs[0].second);
            endKind = 0;
        } else {
            for (std::size_t k = 0; k < endLegs.size() && n < kMaxItems - 1; ++k) {
                if (k == 0 && a < angles.size() && !Square(angles[a])) {
                    items[n].flags = static_cast<std::uint16_t>((items[n].flags | kAngleMark | kAngleShown) & ~kAngleMarkHigh);
                    items[n].angle = angles[a];
                }
                SetLegValue(items[n], endLegs[k]);
                ++n;
            }
        }
    }
    visitor->Polyline(items, n + 1, startKind, endKind);
}

void ZrdRaftRebar::SketchPoints(std::vector<sys::Point2d>* out) const {
    out->clear();
    if ((startLegs.empty() && endLegs.empty()) || bars.empty()) return;
    const std::size_t middle = bars.size() / 2;
    std::vector<sys::Point3d> p;
    BarPolyline(middle, &p);
    const std::size_t m = p.size();
    if (m < 3) return;
    // The body starts where the bar's own start point lies in the polyline, not at the count
    // of start legs: two or more legs of a U-bar add one point, and an end code none, so the
    // leg count would point past the body's first point.
    std::size_t a = 0;
    while (a + 1 < m && !p[a].IsEqual(bars[middle].start)) ++a;
    if (a + 1 >= m) return;
    const sys::Point3d d = (p[a + 1] - p[a]).Normalized();
    sys::Point3d e = a > 0 ? (p[a] - p[a - 1]).Normalized() : (p[1] - p[2]).Normalized();
    for (std::size_t k = m - 2; d.Dot(e) > 0.9997 && k > 0; --k) {
        if (k == a) continue;
        e = (p[k] - p[a]).Normalized();
    }
    sys::Point3d g = d.Cross(e).Normalized();
    if (g.Length() == 0.0) g = sys::Point3d(0, 0, 1);
    const sys::Point3d up(0, 0, 1);
    sys::Point3d axis = g.Cross(up).Normalized();
    const double angle = std::acos(std::clamp(g.Dot(up), -1.0, 1.0));
    // A plane already flat needs no turn; one facing down turns over about X.
    if (axis.Length() == 0.0) axis = sys::Point3d(1, 0, 0);
    for (const sys::Point3d& point : p) {
        sys::Point3d v = point - p[a];
        if (angle != 0.0) v.RotateAboutAxis(axis, angle);
        out->emplace_back(v.x, v.y);
    }
}

void ZrdRaftRebar::BendAngles(std::vector<std::uint8_t>* out) const {
    out->clear();
    std::vector<sys::Point2d> q;
    SketchPoints(&q);
    if (q.size() < 2) return;
    std::vector<sys::Point3d> p;
    BarPolyline(bars.size() / 2, &p);
    // As in SketchPoints: the body's first point, whatever the legs added.
    std::size_t a = 0;
    while (a + 1 < p.size() && !p[a].IsEqual(bars[bars.size() / 2].start)) ++a;
    if (a + 1 >= q.size()) return;
    const auto degrees = [](const sys::Point2d& v, const sys::Point2d& w) {
        return static_cast<std::uint8_t>(57.29578 * std::acos(std::clamp(v.Dot(w), -1.0, 1.0)));
    };
    const sys::Point2d d = (q[a + 1] - q[a]).Normalized();
    sys::Point2d v = d * -1.0;
    for (std::size_t k = a; k >= 1; --k) {
        const sys::Point2d w = (q[k - 1] - q[k]).Normalized();
        out->push_back(degrees(v, w));
        v = w;
    }
    v = d;
    for (std::size_t j = 0; a + j + 2 < q.size(); ++j) {
        const sys::Point2d w = (q[a + j + 2] - q[a + j + 1]).Normalized();
        out->push_back(degrees(v, w));
        v = w;
    }
}

bool ZrdRaftRebar::PieceInPartition(const sys::PartitionObj& partition, ZrdRaftRebar* out) const {
    if (RaftKind() != kSideBars || joints.empty() || bars.empty()) return false;
    std::vector<std::vector<sys::Point3d>> pieces;
    JointPieces(&pieces);
    std::vector<int> in;
    for (const auto& piece : pieces) in.push_back(PartitionOfPiece(partition, piece));
    const int wanted = partition.Selected();
    std::size_t k = pieces.size();
    while (k-- > 0 && in[k] != wanted) {
    }
    if (k >= pieces.size()) return false;
    Clone(out);
    std::size_t last = k;
    if (k + 1 < pieces.size()) {
        out->endLegs.clear();
        EndCodeAtCut(out->endLegs, joints[k], wanted, in[k + 1]);
        out->joints.resize(k);
    }
    std::size_t i = 0;
    while (i < k && in[i] != wanted) ++i;
    if (i > 0) {
        out->startLegs.clear();
        EndCodeAtCut(out->startLegs, joints[i - 1], wanted, in[i - 1]);
        out->joints.erase(out->joints.begin(), out->joints.begin() + static_cast<std::ptrdiff_t>(i));
    }
    out->bars = {{pieces[i].front(), pieces[last].back()}};
    return true;
}

} // namespace korvath
