// Where a secondary wall's bars and ties stand: the across offsets of a bar item's bars on a
// straight wall and on the faces of an arc wall, their count and main length, and the tie grid
// over the elevation. The wall's first segment, its width and the project's wall covers decide.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/sys/plugin/truncated_int32.h"

namespace durvane {

namespace {

constexpr std::int64_t kMargin = 50; // bars keep this far from the ends of a straight range
// For a unit direction, y above this means the bar stands within about 8 degrees of vertical (acos
// 0.99), and the bar is then treated as upright.
constexpr double kErciBarLayoutAlongAxis = 0.99;
constexpr double kRemainderStep = 0.099; // a count-rounding digit's share of a spacing
constexpr double kPi = 3.14159265358979323846;
constexpr std::int64_t kTieStart = 50;
constexpr std::int64_t kTieEndGap = 40;
constexpr std::int32_t kTieHooks = 20;
constexpr int kGradeDiameterColumn = 4;
// Count-mode bars are zeros; no more than a bar count of the rebar list can hold.
constexpr std::int32_t kMostCountBars = 65535;

// The wall measures the arc formulas share, gathered in one call. The circle has meaning only
// while arc is true.
struct WallFrame {
    const ErCiCGGQiangGj* wall = nullptr;
    bool arc = false;
    sys::Arc2d circle;
    double width = 0.0;
    double innerCover = 0.0;
    double outerCover = 0.0;
};

WallFrame FrameOf(const ErCiCGGQiangGj* wall) {
    WallFrame f;
    f.wall = wall;
    // Without a wall the frame stays zeroed and arc stays false, so callers need to test only arc.
    if (wall == nullptr) return f;
    f.arc = wall->FirstArc(f.circle);
    f.width = wall->width;
    const QiangSetting& settings = ModuleWallSettings();
    f.innerCover = settings.InnerCover();
    f.outerCover = settings.OuterCover();
    return f;
}

// The arc length of the near (1) or far (2) face.
double FaceLength(const WallFrame& f, int face) {
    // The near face lies towards the arc's centre and the far face away from it. With radius 5000,
    // width 200 and covers of 15, the radii are 4915 and 5085.
    const double r = face == 1 ? f.circle.radius - (f.width * 0.5 - f.innerCover)
                               : f.circle.radius + (f.width * 0.5 - f.outerCover);
    return f.circle.Sweep() * r;
}

double AxisLength(const WallFrame& f) {
    return f.circle.Sweep() * f.circle.radius;
}

// Decides whether the gap left after the last full step earns one more bar. With a threshold of 5
// the limit is 0.495 of the spacing, so at 200 a remainder of 100 adds a bar and 98 does not. The
// share is slightly under a tenth so that a remainder of exactly five tenths passes the strict
// comparison.
bool RemainderAddsBar(double remainder, int spacing) {
    return remainder / spacing > CountRoundingThreshold() * kRemainderStep;
}

} // namespace

double ErCiXYJ::RowOffset() const {
    // Works for a range given in either order. The subtraction is done in double because the
    // difference of two int32 values may not fit in one.
    return acrossStart + (static_cast<double>(acrossEnd) - acrossStart) * rowFraction;
}

void ErCiXYJ::EndPoints(sys::Point2d& a, sys::Point2d& b) const {
    // The along and across values belong to a frame turned with the bar. Adding the perpendicular
    // part brings both ends into elevation coordinates, x along the wall and y the height.
    const sys::Point2d n = direction.Perpendicular().Multiply(RowOffset());
    a = direction.Multiply(alongStart).Add(n);
    b = direction.Multiply(alongEnd).Add(n);
}

void ErCiXYJ::Positions(std::vector<std::int32_t>& out) const {
    out.clear();
    // In count mode only the size of the list carries information; a negative count gives an empty
    // list.
    if (count != 0) {
        out.assign(static_cast<std::size_t>(std::clamp(count, 0, kMostCountBars)), 0);
        return;
    }
    // A notation without a spacing lays out nothing (the loop would never end).
    const int s = spacing.Spacing();
    if (s <= 0) return;
    // The margins and steps are computed in 64 bits, so a range near the int32 limits cannot
    // overflow before the loop ends.
    const std::int64_t from = acrossStart, to = acrossEnd;
    if (from < to) {
        for (std::int64_t p = from + kMargin; p <= to - kMargin; p += s) out.push_back(static_cast<std::int32_t>(p));
        // The extra bar stands at the margin itself, not a full step on. A range of 0 to 3000 at
        // 200 gives 15 bars from 50 to 2850; the remaining 100 up to 2950 adds a sixteenth when
        // the threshold is 5.
        if (!out.empty() && RemainderAddsBar(static_cast<double>(to - kMargin - out.back()), s))
            out.push_back(static_cast<std::int32_t>(to - kMargin));
    } else {
        // A reversed range is walked downwards so that the offsets keep the user's order. Equal
        // ends also come here and give no bars, since the two margins cross.
        for (std::int64_t p = from - kMargin; p >= to + kMargin; p -= s) out.push_back(static_cast<std::int32_t>(p));
        if (!out.empty() && RemainderAddsBar(static_cast<double>(out.back() - to - kMargin), s))
            out.push_back(static_cast<std::int32_t>(to + kMargin));
    }
}

void ErCiXYJ::ArcFacePositions(std::vector<std::int32_t>& out, int face) const {
    out.clear();
    if (count != 0) {
        out.assign(static_cast<std::size_t>(std::clamp(count, 0, kMostCountBars)), 0);
        return;
    }
    const int s = spacing.Spacing();
    const WallFrame f = FrameOf(owner);
    if (s <= 0 || !f.arc) return;
    // The cosine equals the y of a unit direction, so an upright bar gets the full difference
    // between axis and face length and a bar along the wall gets none. For a sweep of 1 radian,
    // radius 5000 and a near face radius of 4915, the shift is 85 for upright bars.
    const double c =
        (AxisLength(f) - FaceLength(f, face)) * std::cos(std::atan2(direction.y, direction.x) - kPi / 2.0);
    if (acrossStart < acrossEnd) {
        // Unlike Positions, no end margin is applied here.
        for (std::int64_t p = sys::TruncatedInt32(c + acrossStart); p <= acrossEnd; p += s)
            out.push_back(static_cast<std::int32_t>(p));
        if (!out.empty() && RemainderAddsBar(static_cast<double>(acrossEnd) - out.back(), s)) out.push_back(acrossEnd);
    } else {
        // In a reversed range the shift goes to the end value, so in both orders it is the
        // numerically smaller bound that moves.
        const std::int64_t b = sys::TruncatedInt32(c + acrossEnd);
        for (std::int64_t p = acrossStart; p >= b; p -= s) out.push_back(static_cast<std::int32_t>(p));
        if (!out.empty() && RemainderAddsBar(static_cast<double>(out.back() - b), s))
            out.push_back(static_cast<std::int32_t>(b));
    }
}

// A row only in the middle layer is left out because it follows the axis, whose length the along
// values already measure.
bool ErCiXYJ::IsArcFaceRow() const {
    return owner != nullptr && owner->IsArcWall() && direction.y < kErciBarLayoutAlongAxis && (layers & 3) != 0;
}

std::int32_t ErCiXYJ::BarLength() const {
    if (!IsArcFaceRow()) return sys::TruncatedInt32(std::fabs(static_cast<double>(alongEnd) - alongStart));
    const WallFrame f = FrameOf(owner);
    sys::Point2d a, b;
    EndPoints(a, b);
    // When both faces are present the near one decides the length.
    const double face = FaceLength(f, (layers & 1) != 0 ? 1 : 2);
    // Keeps the gaps at both ends as they are on the axis and lets the main leg take up the whole
    // difference. With an axis of 5000, a face of 4915 and ends at 50 and 4950, the result is
    // 4815, not 4900.
    return sys::TruncatedInt32(std::fabs(face - (AxisLength(f) - b.x) - a.x));
}

int ErCiXYJ::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    std::size_t bars = 0;
    if (owner != nullptr && owner->IsArcWall()) {
        // A two-face row along the wall counts its near face here; its far face is the
        // derived copy's.
        std::vector<std::int32_t> positions;
        if ((layers & 1) != 0) {
            ArcFacePositions(positions, 1);
            bars += positions.size();
        }
        // A far face on its own is counted here, and so is the far face of an upright row, whose
        // positions are worked out per face.
        if (layers == 2 || ((layers & 2) != 0 && direction.y > kErciBarLayoutAlongAxis)) {
            ArcFacePositions(positions, 2);
            bars += positions.size();
        }
        if ((layers & 4) != 0) {
            Positions(positions);
            bars += positions.size();
        }
    } else {
        std::vector<std::int32_t> positions;
        Positions(positions);
        // On a straight wall the present layers share the same offsets, so 15 positions with
        // layers 3 make 30 bars.
        bars = positions.size() * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(layers & 7)));
    }
    return static_cast<std::uint16_t>(bars);
}

void ErCiXYJ::AppendDescription(std::wstring* text) const {
    if (text == nullptr) return;
    // Only the first marker is replaced: "a[@]b" at 200 becomes "a@200b", and "ab" in count mode.
    const std::size_t at = pattern.find(L"[@]");
    if (at == std::wstring::npos) {
        *text = pattern;
    } else if (count == 0) {
        *text = pattern.substr(0, at) + L"@" + std::to_wstring(spacing.Spacing()) + pattern.substr(at + 3);
    } else {
        *text = pattern.substr(0, at) + pattern.substr(at + 3);
    }
}

bool ErCiXYJ::ApplyListEdit(int code, const wchar_t* text) {
    // The column sits above the low eight bits of the code, whose value is ignored, so 1024 to
    // 1279 are all accepted.
    if ((code >> 8) != kGradeDiameterColumn || text == nullptr) return false;
    const sys::GradeDiameter bar = sys::GradeDiameter::FromText(text);
    if (!bar.IsValid()) return false;
    // A stored item is changed in the wall's record, so that one undo takes the edit back; the
    // far-face copies of an arc wall follow their item. A derived copy alone is not stored.
    for (std::size_t i = 0; owner != nullptr && i < owner->barItems.size(); ++i) {
        // The item is recognised by its address, so a copy with equal fields does not match even
        // when it has the same owner.
        if (&owner->barItems[i] != this) continue;
        // The edit works on the wall it is handed, so it carries the index and the parsed bar in
        // place of this item's pointer, and tests the index against that wall's own list.
        return owner->EditRecord([i, bar](ErCiCGGQiangGj& wall) {
            if (i >= wall.barItems.size()) return false;
            wall.barItems[i].spacing.SetSpec(bar.grade, bar.Diameter());
            wall.RebuildArcItems();
            return true;
        });
    }
    spacing.SetSpec(bar.grade, bar.Diameter());
    return true;
}

std::int32_t ErCiLaGou::TieLength() const {
    const QiangSetting& settings = ModuleWallSettings();
    const std::int32_t width = owner != nullptr ? owner->width : 0;
    // A width of 200 with covers of 15 gives 190. A thin or missing wall can make this negative,
    // which DescribeShape turns into 0.
    return width - settings.InnerCover() - settings.OuterCover() + kTieHooks;
}

void ErCiLaGou::TiePoints(std::vector<sys::Point3d>& out) const {
    out.clear();
    if (owner == nullptr || !tie.IsValid() || owner->path.size() < 2) return;
    const ErCiCGGQiangGj& wall = *owner;
    const std::int64_t a = tie.spacingAcross, b = tie.spacingAlong;
    const std::int64_t length = wall.Length(), height = wall.Height();
    std::vector<sys::Bound2d> holes;
    // Openings become rectangles in the grid's own coordinates, so the test below needs no
    // conversion.
    for (const ErCiOpening& o : wall.path[0].openings)
        holes.emplace_back(sys::Point2d(o.start, o.bottom),
                           sys::Point2d(o.end, static_cast<double>(o.bottom) + o.height));
    std::vector<sys::Point2d> grid;
    std::int64_t row = 0;
    for (std::int64_t y = kTieStart; y < height - kTieEndGap; y += b, ++row) {
        // Pattern 0 staggers the grid: with 400 across, even rows start at 50 and odd rows at 250.
        // Other patterns start each row at 50.
        const std::int64_t first =
            tie.pattern == 0 && (row % 2) == 1 ? static_cast<std::int64_t>(kTieStart + a * 0.5) : kTieStart;
        for (std::int64_t x = first; x < length - kTieEndGap; x += a) {
            const sys::Point2d p(static_cast<double>(x), static_cast<double>(y));
            bool inHole = false;
            for (const sys::Bound2d& hole : holes) inHole = inHole || hole.Contains(p);
            if (!inHole) grid.push_back(p);
        }
    }
    sys::Arc2d arc;
    const bool isArc = wall.FirstArc(arc);
    const bool positive = wall.path[0].vertex.bulge > 0;
    const sys::Point2d origin = wall.path[0].vertex.point, u = wall.Direction();
    for (const sys::Point2d& p : grid) {
        sys::Point2d at;
        // x is a length on the axis, so dividing by the radius gives an angle: 2500 on a radius of
        // 5000 is 0.5 radian. The sign of the bulge decides from which end of the arc it is
        // counted.
        if (isArc)
            at = arc.PointAt(positive ? arc.startAngle + p.x / arc.radius : arc.endAngle - p.x / arc.radius);
        else
            at = origin.Add(u.Multiply(p.x));
        out.emplace_back(at.x, at.y, p.y);
    }
}

int ErCiLaGou::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    std::vector<sys::Point3d> points;
    TiePoints(points);
    return static_cast<std::uint16_t>(points.size());
}

void ErCiLaGou::DescribeShape(Perform* visitor, int, int) const {
    // The clamp has to come before the cast, or a negative length would turn into a huge unsigned
    // one.
    if (visitor != nullptr) visitor->StraightBar(static_cast<std::uint32_t>(std::max(TieLength(), 0)), 1, 2, 90);
}

bool ErCiLaGou::ApplyListEdit(int code, const wchar_t* text) {
    if ((code >> 8) != kGradeDiameterColumn || text == nullptr) return false;
    const sys::GradeDiameter bar = sys::GradeDiameter::FromText(text);
    if (!bar.IsValid()) return false;
    // Only the wall's own tie item is edited through the record; a detached copy just changes
    // itself.
    if (owner != nullptr && &owner->ties == this)
        return owner->EditRecord([bar](ErCiCGGQiangGj& wall) {
            wall.ties.tie.bar = bar;
            return true;
        });
    tie.bar = bar;
    return true;
}

} // namespace durvane
