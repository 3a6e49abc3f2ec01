// The shapes the haunch bars describe to the rebar list's sketches: distribution bars and
// two-point main bars as straight bars, main bars of two to five segments as bent bars with
// end codes, any other main bar as a free sketch fitted into the box; rings as stirrups.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/coordinate_clusters.h"
#include "plugins/korvath/haunch/haunch_whole_value.h"
#include "plugins/korvath/haunch/jy_rebar.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {

namespace {

// These three are cosines: directions count as the same way within about 4.4 degrees, as one line
// within about 5.1, and as lying along x within about 8.1.
constexpr double kSameWay = 0.997;
constexpr double kSameLine = 0.996;
constexpr double kAlongX = 0.99;
constexpr std::uint16_t kLastSketchVertex = 0x100;
constexpr int kSketchMarginX = 30;
constexpr int kSketchMarginY = 15;

using Records = std::array<sys::RebarShapeVertex, JYRebar::kSketchVertices>;

// angle is the turn from this segment into the next, in whole degrees: 0 is straight on and 90 a
// square corner. The last segment has no next one and keeps 0.
struct Segment {
    sys::Point2d direction;
    sys::Point2d start;
    sys::Point2d end;
    int length = 0;
    int angle = 0;
};

std::vector<Segment> SegmentsOf(const std::vector<sys::Point2d>& path) {
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < path.size(); ++i) {
        Segment s;
        s.start = path[i - 1];
        s.end = path[i];
        s.direction = (s.end - s.start).Normalized();
        s.length = HaunchWholeValue((s.end - s.start).Dot(s.direction));
        segments.push_back(s);
    }
    for (std::size_t k = 0; k + 1 < segments.size(); ++k) {
        // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
        const double dot = std::clamp(segments[k].direction.Dot(segments[k + 1].direction), -1.0, 1.0);
        segments[k].angle = HaunchWholeValue(57.3 * std::acos(dot));
    }
    return segments;
}

// 2 when the point lies strictly left of the segment, else 1.
int Side(const sys::Point2d& p, const Segment& s) {
    const sys::Point2d left(-s.direction.y, s.direction.x);
    return (p - s.start).Dot(left) > 0 ? 2 : 1;
}

// Angles are whole, so 86 to 94 count as square; exactly 85 and 95 satisfy neither this test nor
// NotSquare.
bool Square(const Segment& s) { return std::abs(s.angle - 90) < 5; }
bool NotSquare(const Segment& s) { return std::abs(s.angle - 90) > 5; }
// Turns of 43 to 47 degrees get no angle in the sketch.
bool Labelled(int angle) { return std::abs(angle - 45) > 2; }

void LabelAngle(sys::RebarShapeVertex& record, int angle) {
    if (Labelled(angle)) record.angle = static_cast<std::uint8_t>(std::clamp(angle, 0, 255));
}

int Lift(bool on) { return on ? 2 : 0; }

// The bent-bar codes of two to five segments; false for a shape they do not cover.
bool BentBarCodes(const std::vector<Segment>& s, Records& records, int* startCode, int* endCode) {
    const std::size_t m = s.size();
    if (m == 2) {
        // The longer segment is the body and the other its hook; at equal lengths the first is the
        // hook. The hook's code is 1 or 2 by its side, plus 2 when the corner is not square. A bar
        // of 2000 and then 300, turning left by 60 degrees, gets end code 4 and the label 60,
        // while a turn of 90 gives code 2 and no label.
        if (s[0].length > s[1].length) {
            *startCode = 0;
            *endCode = Side(s[1].end, s[0]) + Lift(NotSquare(s[0]));
        } else {
            *startCode = Side(s[0].start, s[1]) + Lift(NotSquare(s[0]));
            *endCode = 0;
        }
        if (*startCode > 2)
            LabelAngle(records[0], s[0].angle);
        else if (*endCode > 2)
            LabelAngle(records[1], s[0].angle);
        return true;
    }
    // The middle segment is the body, and each outer one is a hook judged against it.
    if (m == 3) {
        *startCode = Side(s[0].start, s[1]) + Lift(NotSquare(s[0]));
        *endCode = Side(s[2].end, s[1]) + Lift(NotSquare(s[1]));
        if (*startCode > 2) LabelAngle(records[0], s[0].angle);
        if (*endCode > 2) LabelAngle(records[1], s[1].angle);
        return true;
    }
    if (m == 4) {
        // When the first and third segments run the same way, the start is an offset rather than a
        // hook. Its codes are 5 and 6, and here the 2 is added for a square corner, the reverse of
        // the hooks. A bar going 300 right, 100 up and then right again starts to the right of its
        // body, which gives 5 + 2 = 7 and no label.
        if (s[0].direction.Dot(s[2].direction) > kSameWay) {
            *startCode = (Side(s[0].start, s[2]) == 2 ? 6 : 5) + Lift(Square(s[0]));
            *endCode = Side(s[3].end, s[2]) + Lift(NotSquare(s[2]));
            if (*startCode < 7) LabelAngle(records[1], s[0].angle);
            if (*endCode > 2) LabelAngle(records[2], s[2].angle);
            return true;
        }
        if (s[1].direction.Dot(s[3].direction) > kSameWay) {
            *startCode = Side(s[0].start, s[1]) + Lift(NotSquare(s[0]));
            *endCode = (Side(s[3].end, s[1]) == 2 ? 6 : 5) + Lift(Square(s[2]));
            if (*startCode > 2) LabelAngle(records[0], s[0].angle);
            if (*endCode < 7 && Labelled(s[2].angle)) LabelAngle(records[2], s[1].angle);
            return true;
        }
        // Neither end is an offset. False makes DescribeShape fall back to the free sketch, and no
        // code or record has been written by then.
        return false;
    }
    // Both ends are offsets here, so the first and last segments must each run the same way as the
    // middle one.
    if (m == 5 && s[0].direction.Dot(s[2].direction) > kSameWay && s[4].direction.Dot(s[2].direction) > kSameWay) {
        *startCode = (Side(s[0].start, s[2]) == 2 ? 6 : 5) + Lift(Square(s[0]));
        *endCode = (Side(s[4].start, s[2]) == 2 ? 6 : 5) + Lift(Square(s[3]));
        if (*startCode < 7) LabelAngle(records[2], s[0].angle);
        if (*endCode < 7) LabelAngle(records[3], s[1].angle);
        return true;
    }
    return false;
}

struct Line {
    sys::Point2d direction;
    sys::Point2d start;
    sys::Point2d end;
    double Extent() const { return (end - start).Dot(direction); }
};

// The direction of the longest straight line the segments make, collinear ones merged.
sys::Point2d LongestDirection(const std::vector<Segment>& segments) {
    std::vector<Line> lines;
    for (const Segment& s : segments) {
        Line* merged = nullptr;
        for (Line& line : lines) {
            // Only directions are compared, and either sense will do. Parallel segments that lie
            // apart are therefore joined too: 500 right, 100 up and 500 right make one line of
            // extent 1000.
            if (std::abs(line.direction.Dot(s.direction)) >= kSameLine) {
                merged = &line;
                break;
            }
        }
        if (merged == nullptr) {
            lines.push_back({s.direction, s.start, s.end});
            continue;
        }
        const bool sameWay = merged->direction.Dot(s.direction) > 0;
        const sys::Point2d farEnd = sameWay ? s.end : s.start;
        const sys::Point2d nearEnd = sameWay ? s.start : s.end;
        // The extent is taken, and the far end tested, before start can move; with start moved
        // first, the distance and the extent would no longer be measured from the same point.
        const double length = merged->Extent();
        if ((farEnd - merged->start).Dot(merged->direction) > length) merged->end = farEnd;
        if ((nearEnd - merged->start).Dot(merged->direction) < 0) merged->start = nearEnd;
    }
    // The stable sort leaves equal extents in path order, so the earlier line sets the direction.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.Extent() > b.Extent(); });
    return lines.empty() ? sys::Point2d(1, 0) : lines.front().direction;
}

void DescribeFreeSketch(const std::vector<sys::Point2d>& path, const std::vector<Segment>& segments,
                        sys::ZrRebarBase::Perform* visitor, int width, int height) {
    // The sketch holds kSketchVertices records: a longer path is cut there.
    const std::size_t n = std::min<std::size_t>(path.size(), JYRebar::kSketchVertices);
    std::vector<sys::Point2d> points(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(n));
    const sys::Point2d longest = LongestDirection(segments);
    // A longest line pointing along negative x also passes as level. Otherwise the points are
    // turned about the first one until that line lies along x: for a line straight up, the point
    // (0, L) from the origin becomes (L, 0).
    if (std::abs(longest.Dot(sys::Point2d(1, 0))) < kAlongX) {
        const sys::Point2d origin = points.front();
        const double angle = -longest.Angle();
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (sys::Point2d& p : points) {
            const sys::Point2d d = p - origin;
            p = sys::Point2d(d.x * c - d.y * s, d.x * s + d.y * c);
        }
    }
    // The margins come off both sides here and are added back once below, so a box 200 wide leaves
    // 140 for the points.
    QuantizePoints(&points, width - 2 * kSketchMarginX, height - 2 * kSketchMarginY, -1);
    Records records{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        records[i].x = static_cast<float>(points[i].x + kSketchMarginX);
        records[i].y = static_cast<float>(points[i].y + kSketchMarginY);
        // Each record carries the length of the segment that starts at its point, taken from the
        // bar itself and not from the scaled points. The last point starts none.
        if (i + 1 < points.size() && i < segments.size()) records[i].length = segments[i].length;
    }
    records[points.size() - 1].flags |= kLastSketchVertex;
    visitor->FreeShape(records.data(), static_cast<int>(points.size()), 0, 2);
}

// Halves round up, so 124 gives 120 and 125 gives 130; a negative value gives 0.
int RoundToTen(int v) {
    if (v < 0) return 0;
    return (v / 10 + (v % 10 >= 5 ? 1 : 0)) * 10;
}

} // namespace

void JYRebar::DescribeShape(Perform* visitor, int width, int height) const {
    if (visitor == nullptr) return;
    Records records{};
    if (isDistribution != 0) {
        records[0].length = layers.empty() ? 0 : layers.front().height;
        visitor->Polyline(records.data(), 2, 0, 0);
        return;
    }
    // A main bar always has a first path of two points or more; without one it shows nothing.
    if (paths.empty() || paths.front().size() < 2) return;
    // The first path stands for all of them, because TryAddPath accepts only main bars whose
    // segment lengths match it.
    const std::vector<sys::Point2d>& path = paths.front();
    if (path.size() == 2) {
        int length = HaunchWholeValue((path[1] - path[0]).Length());
        RoundBarLength(&length);
        records[0].length = length;
        visitor->Polyline(records.data(), 2, 0, 0);
        return;
    }
    const std::vector<Segment> segments = SegmentsOf(path);
    int startCode = 0;
    int endCode = 0;
    // The size test comes first, so BentBarCodes sees two to five segments. It may set angles in
    // records; the lengths are filled in only after it has succeeded.
    if (segments.size() <= 5 && BentBarCodes(segments, records, &startCode, &endCode)) {
        for (std::size_t k = 0; k < segments.size(); ++k)
            records[k].length = segments[k].length;
        visitor->Polyline(records.data(), static_cast<int>(segments.size()) + 1, startCode, endCode);
        return;
    }
    DescribeFreeSketch(path, segments, visitor, width, height);
}

void JYRingRebar::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    const int first = RoundToTen(leftWidth + rightWidth);
    const int last = RoundToTen(leftWidth + rightWidth + leftWidthChange + rightWidthChange);
    // Two widths travel in one number, the first ring's in the upper 32 bits and the last ring's
    // in the lower. Widths of 398 and 402 both round to 400 and are sent as that single value.
    const std::uint64_t length = first == last ? static_cast<std::uint64_t>(first)
                                               : (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint32_t>(last);
    visitor->Stirrup(height, length, 2, 2, sys::ZrRebarBase::Perform::kStirrupRatio);
}

} // namespace korvath
