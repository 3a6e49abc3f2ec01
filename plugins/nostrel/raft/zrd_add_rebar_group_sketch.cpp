// A raft bar group's sketch in the host's rebar list: a standard shape by its two end codes
// and lengths, or a free shape laid out from the group's plan bar inside the sketch box; the
// straight part shows its pieces between joints, equal runs of pieces once with a count.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {

namespace {

using ChildRebar = ZrdAddRebar::ChildRebar;
using Vertex = sys::RebarShapeVertex;

// Upper bound of the vertex buffer in SketchShape. The loops that fill it stop a few vertices
// early so that the closing vertex still fits: SketchStraightPart leaves its loop at k = 47,
// writes the last piece at v[47] and returns 48, the last valid index.
constexpr int kMaxVertices = 49;
constexpr std::uint16_t kJointVertex = 0x0001;
// The value form sits in bits 1 and 2 of the flags: 0 is a plain length, 2 a length with a count,
// 4 a range. Bit 0 and the bits above are independent of it.
constexpr std::uint16_t kRepeated = 1 << 1;
constexpr std::uint16_t kRange = 2 << 1;
constexpr std::uint16_t kShowAngle = 0x0080;
constexpr std::uint16_t kSegmentFlag = 0x0100;

// Packs two 32-bit numbers into the 64-bit length field, low in the lower half and high in the
// upper. Going through uint32_t keeps a negative low from sign-extending over the upper half. Only
// the two form bits are replaced, so a joint mark or angle flag already on the vertex survives;
// form must therefore be 0, kRepeated or kRange.
void SetValue(Vertex& v, int low, int high, std::uint16_t form) {
    v.length = static_cast<std::int64_t>(static_cast<std::uint32_t>(low)) |
               static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32);
    v.flags = static_cast<std::uint16_t>((v.flags & ~0x0006) | form);
}

void SetLength(Vertex& v, int low) {
    SetValue(v, low, 0, 0);
}

// A leg's length, as a range to the last bar's when that is set.
void SetLegValue(Vertex& v, const RaftBarEndSegment& leg) {
    if (leg.lastLength != 0)
        SetValue(v, leg.length, leg.lastLength, kRange);
    else
        SetLength(v, leg.length);
}

// Keeps at most four characters. The whole zero-filled buffer is copied, so the text is always
// terminated and nothing of a longer earlier text remains.
void SetText(Vertex& v, const wchar_t* text, int count) {
    char16_t units[5] = {};
    for (int i = 0; i < 4 && i < count && text[i] != 0; ++i)
        units[i] = static_cast<char16_t>(text[i]);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + offsetof(Vertex, text), units, sizeof units);
}

// Stores the joint type less one in the top four bits, so type 3 gives 0x2000, and keeps the lower
// twelve bits. The length of the piece that starts at this vertex may be set before or after, as
// SetValue touches other bits.
void MarkJoint(Vertex& v, const RaftJoint& joint, const RaftJoint* previous) {
    v.flags =
        static_cast<std::uint16_t>((v.flags & 0x0FFF) | kJointVertex | (((joint.Type() - 1) & 0x0F) << 12));
    wchar_t text[16] = {};
    const int n = joint.Format(text, previous);
    SetText(v, text, n);
}

// Radians to whole degrees, cut toward zero and without sign. An angle a hair under 90 comes out
// as 89, which is why callers compare with a tolerance of one or two degrees.
int AbsDegrees(float angle) {
    return std::abs(static_cast<int>(angle * 57.29578f));
}

} // namespace

// Fills out with runs of equal neighbouring pieces and returns the length to take off the whole
// straight part to get its last piece. Each group's after and before are indices into joints,
// taken from the first piece of the run; before is -1 for the piece that starts the bar. The piece
// behind the last joint gets no group, so callers write it themselves.
int ChildRebar::JointPieces(std::vector<JointPieceGroup>* out) const {
    out->clear();
    int total = 0;
    for (int k = 0; k < static_cast<int>(joints.size()); ++k) {
        const RaftJoint& joint = joints[static_cast<std::size_t>(k)];
        // A joint's position counts from the end of the joint before it, so a lap or weld adds its
        // own length before the next position is added.
        total += joint.position;
        if (joint.IsLapOrWeld()) total += joint.length;
        const int previous = k - 1;
        if (!out->empty()) {
            JointPieceGroup& g = out->back();
            const RaftJoint& after = joints[static_cast<std::size_t>(g.after)];
            // The first piece has no joint before it and so never merges. Three equal joints at
            // 6000 give two groups: the first piece alone, then one group with count 2.
            const bool sameBefore = previous >= 0 && g.before >= 0 &&
                                    joints[static_cast<std::size_t>(previous)].length ==
                                        joints[static_cast<std::size_t>(g.before)].length;
            if (g.length == joint.position && after.Type() == joint.Type() && after.length == joint.length &&
                sameBefore) {
                ++g.count;
                continue;
            }
        }
        out->push_back(JointPieceGroup{joint.position, 1, k, previous});
    }
    // The last piece reaches back over the last joint, so that joint's effective length is left
    // out of the total. With one lap at 5000 of length 800 and an effective length of 800, the
    // total is 5000 + 800 - 800 = 5000, and a straight part of 9000 leaves a last piece of 4000.
    if (!joints.empty()) total -= joints.back().EffectiveLength();
    return total;
}

// Writes the straight part from vertex k on and returns the index of the vertex that ends it,
// which the caller fills or leaves as the end point. a and b are the lengths in the group's first
// and last bar, n the number of bars.
int ChildRebar::SketchStraightPart(Vertex* v, int k, int a, int b, int n) const {
    if (joints.empty()) {
        // Bars that differ by 50 or less count as equal and show the first bar's length only.
        if (n > 1 && std::abs(b - a) > 50)
            SetValue(v[k], b, a, kRange);
        else
            SetLength(v[k], a);
        return k + 1;
    }
    // After this step a is not below b, and they are either equal or more than 50 apart, so the
    // test for the last piece separates one length from a range.
    if (n < 2 || std::abs(b - a) <= 50) {
        b = a;
    } else {
        const int hi = std::max(a, b), lo = std::min(a, b);
        a = hi;
        b = lo;
    }
    std::vector<JointPieceGroup> groups;
    const int T = JointPieces(&groups);
    const RaftJoint* previousJoint = nullptr;
    for (const JointPieceGroup& g : groups) {
        // Groups that no longer fit are dropped from the sketch, but T still covers every joint,
        // so the last piece keeps its right length.
        if (k >= kMaxVertices - 2) break;
        const RaftJoint& after = joints[static_cast<std::size_t>(g.after)];
        // The length shown is that of the piece itself, including what the joints at both its ends
        // add, not the clear distance between them.
        int value = g.length + after.EffectiveLength();
        if (g.before >= 0) value += joints[static_cast<std::size_t>(g.before)].EffectiveLength();
        if (g.count > 1)
            SetValue(v[k], value, g.count, kRepeated);
        else
            SetLength(v[k], value);
        // The length belongs to the vertex where a piece starts and the joint mark to the one
        // where it ends, so the index moves between the two writes.
        ++k;
        MarkJoint(v[k], after, previousJoint);
        previousJoint = &after;
    }
    if (std::abs(a - b) > 10)
        SetValue(v[k], a - T, b - T, kRange);
    else
        SetLength(v[k], a - T);
    return k + 1;
}

// Chooses between three ways: no legs at all, a standard shape named by two end codes, or a free
// shape with coordinates. c and d are the straight lengths of the first and last bar and n the bar
// count; they are passed in because a partition's piece has other lengths than the group.
void ChildRebar::SketchShape(Perform* visitor, int width, int height, int c, int d, int n) const {
    if (visitor == nullptr) return;
    std::array<Vertex, kMaxVertices> v{};
    const int e = startLegs.SegmentCount(), f = endLegs.SegmentCount();
    if (e == 0 && f == 0) {
        const int k = SketchStraightPart(v.data(), 0, c, d, n);
        if (startLegs.IsMechanical()) startLegs.DescribeMechanical(&v[0]);
        if (endLegs.IsMechanical()) endLegs.DescribeMechanical(&v[static_cast<std::size_t>(k)]);
        visitor->Polyline(v.data(), k + 1, 0, 0);
        return;
    }
    int sc = startLegs.ShapeCode(), ec = endLegs.ShapeCode();
    // Two ends of code 6 pass as a standard shape only when their first angles agree within two
    // degrees and their lengths match. Otherwise both codes become -1, which leads to the free
    // shape below.
    if (sc == 6 && ec == 6) {
        const bool same =
            std::abs(AbsDegrees(startLegs.segments[0].angle) - AbsDegrees(endLegs.segments[0].angle)) <= 2 &&
            startLegs.SameLengths(endLegs);
        if (!same) sc = ec = -1;
    }
    int k = 0;
    if (sc != -1 && ec != -1) {
        int startAngle = -1, endAngle = -1;
        if (startLegs.IsMechanical()) {
            startLegs.DescribeMechanical(&v[0]);
            sc = 0;
        } else {
            // Segment 0 is the leg next to the straight part, so the start legs are written from
            // the outermost inward and the end legs further down in rising order.
            for (int j = e - 1; j >= 0; --j) {
                const RaftBarEndSegment& leg = startLegs.segments[static_cast<std::size_t>(j)];
                SetLegValue(v[static_cast<std::size_t>(k)], leg);
                if (j == 0) {
                    const int a = AbsDegrees(leg.angle);
                    v[static_cast<std::size_t>(k)].angle = static_cast<std::uint8_t>(a);
                    // Only an angle more than one degree off 90 is remembered; for a right angle
                    // the index stays -1 and the flag step below skips that end.
                    if (std::abs(a - 90) > 1) startAngle = k;
                }
                ++k;
            }
        }
        k = SketchStraightPart(v.data(), k, c, d, n);
        if (endLegs.IsMechanical()) {
            endLegs.DescribeMechanical(&v[static_cast<std::size_t>(k)]);
            ec = 0;
        } else {
            for (int j = 0; j < f && k < kMaxVertices - 1; ++j) {
                const RaftBarEndSegment& leg = endLegs.segments[static_cast<std::size_t>(j)];
                SetLegValue(v[static_cast<std::size_t>(k)], leg);
                if (j == 0) {
                    const int a = AbsDegrees(leg.angle);
                    v[static_cast<std::size_t>(k)].angle = static_cast<std::uint8_t>(a);
                    if (std::abs(a - 90) > 1) endAngle = k;
                }
                ++k;
            }
        }
        // Decides which angles are written out. 45 and 45 show none, 135 and 135 show only the one
        // at the end, 45 and 135 show both. With a single oblique end the angle shows unless it is
        // 45.
        auto show = [&](int at, bool on) {
            if (at < 0) return;
            Vertex& x = v[static_cast<std::size_t>(at)];
            x.flags = static_cast<std::uint16_t>(on ? (x.flags | kShowAngle) : (x.flags & ~kShowAngle));
        };
        const int as = startAngle >= 0 ? v[static_cast<std::size_t>(startAngle)].angle : -1;
        const int ae = endAngle >= 0 ? v[static_cast<std::size_t>(endAngle)].angle : -1;
        if (as >= 0 && ae >= 0) {
            if (as == 45 && ae == 45) {
                show(startAngle, false);
                show(endAngle, false);
            } else if (as == ae) {
                show(startAngle, false);
                show(endAngle, true);
            } else {
                show(startAngle, true);
                show(endAngle, true);
            }
        } else if (as >= 0) {
            show(startAngle, as != 45);
        } else if (ae >= 0) {
            show(endAngle, ae != 45);
        }
        // Written a second time because a mechanical start leaves k at 0, so SketchStraightPart
        // has since set the value and form bits of this same vertex.
        if (startLegs.IsMechanical()) startLegs.DescribeMechanical(&v[0]);
        if (endLegs.IsMechanical()) endLegs.DescribeMechanical(&v[static_cast<std::size_t>(k)]);
        visitor->Polyline(v.data(), k + 1, sc, ec);
        return;
    }

    // A free shape: the plan bar turned so that its straight part lies along x.
    std::vector<sys::Point3d> bar;
    std::vector<BarLine> lines;
    if (owner != nullptr) owner->BarLines(&lines, false);
    // The bar's points run through the e start legs, then the straight part from point e to e + 1,
    // then the end legs. The next line reads both straight points, so the bar must have at least e
    // + 2 of them.
    const int count = RepresentativeBar(e, f, &bar, lines);
    const sys::Point3d along = bar[static_cast<std::size_t>(e + 1)] - bar[static_cast<std::size_t>(e)];
    // Turns by the negative of the straight part's direction in plan. For a bar along y, the
    // direction (0, 1000) gives -90 degrees and the point (0, 1000) lands on (1000, 0). Height is
    // dropped.
    const double turn = -std::atan2(along.y, along.x);
    std::vector<sys::Point2d> points;
    for (const sys::Point3d& p : bar)
        points.emplace_back(p.x * std::cos(turn) - p.y * std::sin(turn),
                            p.x * std::sin(turn) + p.y * std::cos(turn));
    // Side margin, with a fixed 15 above and below. A box 400 wide leaves 400 - 130 = 270 for the
    // shape, and place adds the margins back.
    const int m = width < 201 ? 30 : 65;
    SpreadSketchPoints(points, width - 2 * m, height - 30);
    auto place = [&](int at, int point) {
        Vertex& x = v[static_cast<std::size_t>(at)];
        x.x = static_cast<float>(points[static_cast<std::size_t>(point)].x + m);
        x.y = static_cast<float>(points[static_cast<std::size_t>(point)].y + 15);
    };
    // Unlike the standard shapes, a right angle within two degrees is stored as 0 here, and angles
    // within two degrees of 45 are stored but not flagged for display.
    auto angleInto = [&](int at, const RaftBarEndSegment& leg) {
        const int a = AbsDegrees(leg.angle);
        Vertex& x = v[static_cast<std::size_t>(at)];
        if (std::abs(a - 90) <= 2) {
            x.angle = 0;
            return;
        }
        x.angle = static_cast<std::uint8_t>(a);
        if (std::abs(a - 45) > 2) x.flags = static_cast<std::uint16_t>(x.flags | kShowAngle);
    };
    place(0, 0);
    int point = 0;
    if (startLegs.IsMechanical()) {
        startLegs.DescribeMechanical(&v[0]);
    } else {
        // A record may hold up to 255 legs; the sketch shows what its 49 vertices hold.
        for (int j = e - 1; j >= 0 && k < kMaxVertices - 8; --j) {
            // The leg's length goes on the vertex where it begins; the angle goes on the next one,
            // where the innermost leg meets the straight part.
            SetLegValue(v[static_cast<std::size_t>(k)], startLegs.segments[static_cast<std::size_t>(j)]);
            ++k;
            ++point;
            place(k, point);
            if (j == 0) angleInto(k, startLegs.segments[0]);
        }
    }
    // The straight part from point e to e + 1.
    std::vector<JointPieceGroup> groups;
    const int T = JointPieces(&groups);
    const sys::Point2d from = points[static_cast<std::size_t>(e)];
    const sys::Point2d to = points[static_cast<std::size_t>(e + 1)];
    if (!groups.empty()) {
        // Joints are spaced evenly along the drawn line, whatever the real piece lengths are: two
        // groups put them at one third and two thirds.
        const sys::Point2d share = (to - from) * (1.0 / static_cast<double>(groups.size() + 1));
        const RaftJoint* previousJoint = nullptr;
        // The limits are staggered so that each later part has room: start legs stop at k = 41,
        // joints at 45, the last straight piece brings k to 46 and the end legs stop at 47, which
        // makes 48 vertices at most.
        for (std::size_t g = 0; g < groups.size() && k < kMaxVertices - 4; ++g) {
            const JointPieceGroup& group = groups[g];
            const RaftJoint& after = joints[static_cast<std::size_t>(group.after)];
            int value = group.length + after.EffectiveLength();
            if (group.before >= 0) value += joints[static_cast<std::size_t>(group.before)].EffectiveLength();
            if (group.count > 1)
                SetValue(v[static_cast<std::size_t>(k)], value, group.count, kRepeated);
            else
                SetLength(v[static_cast<std::size_t>(k)], value);
            ++k;
            const sys::Point2d at = from + share * static_cast<double>(g + 1);
            v[static_cast<std::size_t>(k)].x = static_cast<float>(at.x + m);
            v[static_cast<std::size_t>(k)].y = static_cast<float>(at.y + 15);
            MarkJoint(v[static_cast<std::size_t>(k)], after, previousJoint);
            previousJoint = &after;
        }
    }
    {
        int hi = c, lo = c;
        if (n > 1 && std::abs(d - c) > 50) {
            hi = std::max(c, d);
            lo = std::min(c, d);
        }
        // Without joints T is 0 and this writes the whole straight length.
        if (hi - lo > 10)
            SetValue(v[static_cast<std::size_t>(k)], hi - T, lo - T, kRange);
        else
            SetLength(v[static_cast<std::size_t>(k)], hi - T);
    }
    ++k;
    point = e + 1;
    place(k, point);
    if (endLegs.IsMechanical()) {
        // At a mechanical end the kind goes on the end vertex, while its text is written further
        // down on the vertex before it, once all lengths are in place.
        endLegs.MarkMechanicalKind(&v[static_cast<std::size_t>(k)]);
    } else {
        for (int j = 0; j < f && k < kMaxVertices - 2; ++j) {
            const RaftBarEndSegment& leg = endLegs.segments[static_cast<std::size_t>(j)];
            SetLegValue(v[static_cast<std::size_t>(k)], leg);
            if (j == 0) angleInto(k, leg);
            ++k;
            ++point;
            // The bar may have fewer points than there are legs to show; the vertex then keeps its
            // length but gets no position from the bar.
            if (point < count) place(k, point);
        }
    }
    // Repeated because with a mechanical start the straight part's first length was written to
    // v[0] after the first call.
    if (startLegs.IsMechanical()) startLegs.DescribeMechanical(&v[0]);
    if (endLegs.IsMechanical() && k > 0) endLegs.WriteMechanicalText(&v[static_cast<std::size_t>(k - 1)]);
    visitor->FreeShape(v.data(), k + 1, 0, 2);
}

// Passing no partition describes the group whole.
void ChildRebar::DescribeShape(Perform* visitor, int width, int height) const {
    DescribeShapeIn(visitor, width, height, nullptr);
}

void ChildRebar::DescribeShapeIn(Perform* visitor, int width, int height,
                                 const sys::PartitionObj* partition) const {
    if (visitor == nullptr || owner == nullptr) return;
    std::vector<BarLine> lines;
    owner->BarLines(&lines, false);
    // Radial bars get a fixed picture of at most four vertices instead of a layout from the plan
    // bar. In a box of 400 by 200 the straight part runs from (100, 100) to (300, 100), a start
    // leg begins at (75, 5) and an end leg finishes at (325, 195).
    if (owner->RebarKind() == ZrdAddRebar::kRadialBars) {
        std::array<Vertex, 4> v{};
        const int w2 = width / 2, w4 = width / 4, h2 = height / 2;
        int k = 0;
        if (startLegs.SegmentCount() > 0) {
            v[0].x = static_cast<float>(w2 - w4 - 25);
            v[0].y = 5;
            SetLength(v[0], startLegs.segments[0].length);
            v[0].flags = static_cast<std::uint16_t>(v[0].flags | kSegmentFlag);
            ++k;
        }
        v[static_cast<std::size_t>(k)].x = static_cast<float>(w2 - w4);
        v[static_cast<std::size_t>(k)].y = static_cast<float>(h2);
        if (!lines.empty()) {
            const int first = static_cast<int>((lines[0].end - lines[0].start).Length());
            const int last = static_cast<int>((lines.back().end - lines.back().start).Length());
            // The lengths come from the first and last line, cut to whole numbers, and show as a
            // range even when they are equal.
            if (lines.size() > 1)
                SetValue(v[static_cast<std::size_t>(k)], last, first, kRange);
            else
                SetLength(v[static_cast<std::size_t>(k)], first);
        }
        ++k;
        v[static_cast<std::size_t>(k)].x = static_cast<float>(w2 + w4);
        v[static_cast<std::size_t>(k)].y = static_cast<float>(h2);
        if (endLegs.SegmentCount() > 0) {
            SetLength(v[static_cast<std::size_t>(k)], endLegs.segments[0].length);
            ++k;
            v[static_cast<std::size_t>(k)].x = static_cast<float>(w2 + w4 + 25);
            v[static_cast<std::size_t>(k)].y = static_cast<float>(height - 5);
        }
        visitor->FreeShape(v.data(), k + 1, 0, 2);
        return;
    }
    ChildRebar piece;
    int a = 0, b = 0;
    // PartitionPiece sets a and b even when it returns false, so the call has to come before
    // either sketch; in that case they are the lengths for the whole group.
    if (PartitionPiece(partition, &piece, &a, &b))
        piece.SketchShape(visitor, width, height, a, b, GroupBarCount());
    else
        SketchShape(visitor, width, height, a, b, GroupBarCount());
}

// Returns true when piece holds the part of the bar that lies in the selected partition, with a
// and b cut to match. On false, piece is untouched and a and b are the uncut straight lengths of
// the first and last bar, or 0 when there is no owner or no line.
bool ChildRebar::PartitionPiece(const sys::PartitionObj* partitions, ChildRebar* piece, int* a,
                                int* b) const {
    *a = *b = 0;
    if (owner == nullptr) return false;
    std::vector<BarLine> lines;
    owner->BarLines(&lines, false);
    if (lines.empty()) return false;
    int first = 0, last = 0;
    BarRange(&first, &last);
    const int top = static_cast<int>(lines.size()) - 1;
    const int e = startLegs.SegmentCount();
    auto straight = [&](int bar) {
        // The range's ends are clamped to the lines that exist, so a range reaching past the list
        // reads the last line.
        const int i = std::clamp(bar, 0, top);
        std::vector<sys::Point3d> p;
        BarPolyline(&p, i, lines[static_cast<std::size_t>(i)], true);
        const double v =
            (p[static_cast<std::size_t>(e + 1)] - p[static_cast<std::size_t>(e)]).Dot(owner->barDir);
        // Converting a double outside the int range is undefined, so such a value, or one that is
        // not a number, becomes 0.
        return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
    };
    *a = straight(first);
    *b = straight(last);
    // Partition 0 is the list of every partition, which lists the group whole; taken as a partition
    // it would match the pieces lying in none and sketch one of them alone.
    if (partitions == nullptr || partitions->Selected() == 0 || joints.empty()) return false;
    std::vector<std::vector<sys::Point3d>> pieces;
    BarPieces(&pieces, lines);
    std::vector<std::int32_t> in;
    for (const std::vector<sys::Point3d>& p : pieces) {
        std::int32_t found = 0;
        // A piece belongs to the partition of its first edge that yields an index other than 0; a
        // piece with no such edge is recorded as 0.
        for (std::size_t k = 1; k < p.size() && found == 0; ++k) {
            const sys::PolyVertex vertex(sys::Point2d(p[k - 1].x, p[k - 1].y));
            const sys::Point2d next(p[k].x, p[k].y);
            found = partitions->IndexOfEdge(&vertex, &next);
        }
        in.push_back(found);
    }
    const std::int32_t c = partitions->Selected();
    int d = -1;
    // d is the last piece in the selected partition, and i further down is the first. Piece k lies
    // between joints k - 1 and k. With pieces in partitions 1, 2, 2, 3 and partition 2 selected, d
    // = 2 and i = 1: joints 0 and 2 become the cut ends and only joint 1 stays in the sketch.
    for (int k = static_cast<int>(in.size()) - 1; k >= 0 && d < 0; --k)
        if (in[static_cast<std::size_t>(k)] == c) d = k;
    if (d < 0) return false;
    *piece = *this;
    const std::size_t all = joints.size();
    const sys::Point3d barEnd = pieces.back().back();
    const sys::Point3d barStart = pieces.front().front();
    auto odd = [](const RaftJoint& j) { return (j.length & 1) != 0; };
    if (d != static_cast<int>(pieces.size()) - 1) {
        // The bar's own end lies in another piece, so its legs do not belong here and the joint
        // behind piece d becomes the end.
        piece->endLegs.segments.clear();
        const RaftJoint& J = joints[static_cast<std::size_t>(d)];
        const int L = static_cast<int>((barEnd - pieces[static_cast<std::size_t>(d)].back()).Length());
        *a -= L;
        *b -= L;
        // A lap or weld gives half its length back, rounded down: 801 adds 400. A joint of type 2
        // or 3 becomes a mechanical end instead, with its kind chosen by whether the neighbouring
        // piece has the higher partition index.
        if (J.IsLapOrWeld()) {
            *a += J.length / 2;
            *b += J.length / 2;
        } else if (J.Type() == 2 || J.Type() == 3) {
            const bool below = c < in[static_cast<std::size_t>(d + 1)];
            piece->endLegs.SetMechanical(below ? 6 : J.Type() == 2 ? 4 : 5);
        }
        piece->joints.resize(static_cast<std::size_t>(d));
        if (piece->joints.size() != all) {
            // Takes one off for the cut joint and for each joint kept before it whose length is
            // odd. The start cut below adds one for each odd joint that remains after it.
            int less = odd(J) ? 1 : 0;
            for (const RaftJoint& k : piece->joints)
                less += odd(k) ? 1 : 0;
            *a -= less;
            *b -= less;
        }
    }
    if (d > 0) {
        int i = 0;
        // Stops at d at the latest, since piece d is in the partition. Pieces between i and d stay
        // in the sketch even if they lie elsewhere.
        while (i < d && in[static_cast<std::size_t>(i)] != c)
            ++i;
        if (i > 0) {
            piece->startLegs.segments.clear();
            // Read from this group's own joints, whose numbering matches the pieces.
            const RaftJoint J = joints[static_cast<std::size_t>(i - 1)];
            const int L = static_cast<int>((pieces[static_cast<std::size_t>(i)].front() - barStart).Length());
            *a -= L;
            *b -= L;
            if (J.IsLapOrWeld()) {
                *a += J.HalfLengthUp();
                *b += J.HalfLengthUp();
                // Joint i counted its position from the end of J. With J gone its piece has to
                // include that lap, so a position of 5000 behind a lap of 800 becomes 5800. This
                // must happen before the erase, which shifts joint i to the front.
                if (static_cast<std::size_t>(i) < piece->joints.size())
                    piece->joints[static_cast<std::size_t>(i)].position += J.length;
            } else if (J.Type() == 2 || J.Type() == 3) {
                const bool below = c < in[static_cast<std::size_t>(i - 1)];
                piece->startLegs.SetMechanical(below ? 6 : J.Type() == 2 ? 4 : 5);
            }
            const std::size_t drop = std::min<std::size_t>(static_cast<std::size_t>(i), piece->joints.size());
            piece->joints.erase(piece->joints.begin(), piece->joints.begin() + static_cast<long>(drop));
            if (piece->joints.size() != all) {
                int more = 0;
                for (const RaftJoint& k : piece->joints)
                    more += odd(k) ? 1 : 0;
                *a += more;
                *b += more;
            }
        }
    }
    return true;
}

// Fits the points into W by H, each axis on its own, so proportions and angles are not kept. Long
// gaps shrink, short ones stay readable, and a shape that already fits is centred without being
// enlarged. The sign of y is turned first.
void SpreadSketchPoints(std::vector<sys::Point2d>& points, double W, double H) {
    for (sys::Point2d& p : points)
        p.y = -p.y;
    auto axis = [&](bool x, double room) {
        struct Cluster {
            double value;
            double gap;
        };
        std::vector<double> values;
        for (const sys::Point2d& p : points)
            values.push_back(x ? p.x : p.y);
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::vector<Cluster> clusters;
        // Values within 5 of a cluster's lowest value join it and later share one coordinate,
        // which straightens lines that are almost level. A gap runs from one cluster's lowest
        // value to the next one's.
        for (double s : sorted)
            if (clusters.empty() || s - clusters.back().value > 5)
                clusters.push_back({s, clusters.empty() ? 0.0 : s - clusters.back().value});
        if (clusters.empty()) return;
        auto extent = [&] {
            double sum = 0;
            for (std::size_t i = 1; i < clusters.size(); ++i)
                sum += clusters[i].gap;
            return sum;
        };
        double excess = extent() - room;
        // Each round takes the excess from gaps above 20 in proportion to their size; a gap pushed
        // below 20 is set back to 20 and the shortage goes to the next round. Gaps of 1000, 100
        // and 30 in a room of 270 first become about 239, 24 and 20, then about 227, 23 and 20.
        for (int round = 0; round < 50 && excess >= 1; ++round) {
            double s = 0;
            for (std::size_t i = 1; i < clusters.size(); ++i)
                if (clusters[i].gap > 20) s += clusters[i].gap;
            // When no gap is above 20, all of them shrink in one pass and may end below 20, as
            // fitting the box then matters more than the minimum.
            const bool all = s <= 0;
            if (all)
                for (std::size_t i = 1; i < clusters.size(); ++i)
                    s += clusters[i].gap;
            if (s <= 0) break;
            double shortfall = 0;
            for (std::size_t i = 1; i < clusters.size(); ++i) {
                Cluster& c = clusters[i];
                if (!all && c.gap <= 20) continue;
                c.gap -= excess * c.gap / s;
                if (c.gap < 20 && !all) {
                    shortfall += 20 - c.gap;
                    c.gap = 20;
                }
            }
            excess = shortfall;
            if (all) break;
        }
        const double total = extent();
        std::vector<double> placed(clusters.size());
        // Half of the unused room goes before the first cluster, which centres the shape on this
        // axis.
        double at = (room - total) / 2;
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            if (i > 0) at += clusters[i].gap;
            placed[i] = at;
        }
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double value = values[k];
            std::size_t c = 0;
            // Clusters are in rising order, so the last one not above the value is the point's
            // own. The values were copied before any point was moved, so writing coordinates here
            // does not disturb the search.
            for (std::size_t i = 0; i < clusters.size(); ++i)
                if (clusters[i].value <= value + 1e-9) c = i;
            (x ? points[k].x : points[k].y) = placed[c];
        }
    };
    axis(true, W);
    axis(false, H);
}

} // namespace nostrel
