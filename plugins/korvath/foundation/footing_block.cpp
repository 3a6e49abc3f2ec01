/*
 * Keeps the geometry of a footing made of a base, tiers[0], and for non-rectangular kinds a second
 * tier, tiers[1]. The base's x and y are a plan position, while the second tier's are offsets from
 * that corner along the base's rotated axes. A direction whose offset and size are both 0 counts
 * as unplaced; SecondTierLayout then supplies thirds of the base without storing them.
 * SetSecondTier and ScaleSecondTier edit one direction at a time, and AppendOutlines, the
 * comparisons and the writers skip the second tier of a rectangular block.
 */
#include "plugins/korvath/foundation/footing_block.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/plugin/digit_runs.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kMinSizeOfText = 200;
// A base narrower than this still takes second-tier values below it.
constexpr int kMinBaseForTier = 50;
constexpr double kFullTurn = 6.2831;

// The near offset and the size of one direction of tier 1, and its base size.
struct Direction {
    double* offset;
    double* size;
    double base;
};

// Offset and size point into the tiers, so writes reach the block at once; base is a copy and
// keeps its old value when the tier's size changes.
Direction DirectionOf(FootingTier (&tiers)[2], bool alongLength) {
    if (alongLength) return {&tiers[1].x, &tiers[1].length, tiers[0].length};
    return {&tiers[1].y, &tiers[1].width, tiers[0].width};
}

} // namespace

void FootingTier::Write(sys::WriteStream& stream) const {
    // Read takes the five values in this same order, so the two must change together.
    for (double v : {x, y, length, width, height})
        stream.WriteDouble(v);
}

void FootingTier::Read(sys::ReadStream& stream) {
    x = stream.ReadDouble();
    y = stream.ReadDouble();
    length = stream.ReadDouble();
    width = stream.ReadDouble();
    height = stream.ReadDouble();
}

bool FootingBlock::IsDirectionPlaced(bool alongLength) const {
    // An offset of 0 with a nonzero size is still placed: the tier is flush with the base's edge.
    return alongLength ? (tiers[1].x != 0.0 || tiers[1].length != 0.0)
                       : (tiers[1].y != 0.0 || tiers[1].width != 0.0);
}

std::wstring FootingBlock::SecondTierText(int which, bool alongLength) const {
    if (!IsDirectionPlaced(alongLength)) return L"?";
    const double offset = alongLength ? tiers[1].x : tiers[1].y;
    const double size = alongLength ? tiers[1].length : tiers[1].width;
    const double base = alongLength ? tiers[0].length : tiers[0].width;
    double value = size;
    if (which == kNearOffset)
        value = offset;
    else if (which == kFarOffset)
        value = base - offset - size;
    return std::to_wstring(TruncateToInt(value));
}

// With o the near offset, s the second-tier size and D the base size (at least 50):
// a placed direction takes the one value asked for; an unplaced one, or a symmetric edit,
// centres the tier (an offset gives the same far offset, a size equal offsets). A result
// that leaves the base, or a negative offset or size, takes everything back.
void FootingBlock::SetSecondTier(int value, int which, bool alongLength, bool symmetric) {
    Direction d = DirectionOf(tiers, alongLength);
    // A symmetric 0 returns the direction to unplaced; further down it would instead centre a tier
    // of size 0 or of the full base.
    if (symmetric && value == 0) {
        *d.offset = 0.0;
        *d.size = 0.0;
        UpdateUnplacedFlag();
        return;
    }
    const int base = std::max(TruncateToInt(d.base), kMinBaseForTier);
    if (value >= base) return;
    // For a base of 3000 and an unplaced direction, size 1000 gives offset 1000, and offset 600
    // gives size 1800. With 1000 and 1000 placed, a far offset of 600 moves the near one to 1400
    // and keeps the size.
    const FootingTier kept = tiers[1];
    if (IsDirectionPlaced(alongLength) && !symmetric) {
        if (which == kNearOffset)
            *d.offset = value;
        else if (which == kTierSize)
            *d.size = value;
        else if (which == kFarOffset)
            *d.offset = static_cast<double>(base) - value - *d.size;
    } else if (which == kTierSize) {
        *d.offset = (static_cast<double>(base) - value) * 0.5;
        *d.size = value;
    } else if (which == kNearOffset || which == kFarOffset) {
        *d.offset = value;
        *d.size = static_cast<double>(base) - 2.0 * value;
    }
    // A symmetric offset of 1600 on a base of 3000 makes the size -200, so the snapshot is put
    // back.
    if (*d.offset + *d.size > base || *d.offset < 0.0 || *d.size < 0.0) tiers[1] = kept;
    UpdateUnplacedFlag();
}

void FootingBlock::ScaleSecondTier(int newSize, bool alongLength) {
    Direction d = DirectionOf(tiers, alongLength);
    const int old = TruncateToInt(d.base);
    (alongLength ? tiers[0].length : tiers[0].width) = newSize;
    if (!IsDirectionPlaced(alongLength)) return;
    double& o = *d.offset;
    double& s = *d.size;
    // A tier that no longer fits becomes unplaced, even a centred one: offset 1000 and size 1000
    // do not fit a new base of 1800.
    if (o + s > newSize) {
        o = 0.0;
        s = 0.0;
        return;
    }
    // Only a centred tier follows the base; an old base of 0 gives no proportion.
    if (old != 0 && TruncateToInt(old - o - s) == o) {
        // With offset and size 1000 centred on 3000, a new base of 2400 makes both 800.
        o = newSize * (o / old);
        s = newSize * (s / old);
    }
}

SecondTierPlacement FootingBlock::SecondTierLayout() const {
    auto layout = [](double offset, double size, double base, int* outOffset, int* outSize) {
        if (offset != 0.0 || size != 0.0) {
            *outOffset = TruncateToInt(offset);
            *outSize = TruncateToInt(size);
            return;
        }
        // Cut thirds can leave 1 or 2 over. A base of 2000 gives size 666 and, with 2 over, offset
        // 667, so both margins are 667; a base of 1000 gives 333 for both, and the 1 over falls to
        // the far side.
        const int third = TruncateToInt(base / 3.0);
        *outSize = third;
        *outOffset = base - 3.0 * third == 2.0 ? third + 1 : third;
    };
    SecondTierPlacement out;
    layout(tiers[1].x, tiers[1].length, tiers[0].length, &out.offsetAlongLength, &out.length);
    layout(tiers[1].y, tiers[1].width, tiers[0].width, &out.offsetAlongWidth, &out.width);
    return out;
}

void FootingBlock::ClearSecondTierOffsets() {
    tiers[1].x = 0.0;
    tiers[1].y = 0.0;
    tiers[1].length = 0.0;
    tiers[1].width = 0.0;
    flags &= ~kSecondTierUnplaced;
}

void FootingBlock::UpdateUnplacedFlag() {
    flags &= ~kSecondTierUnplaced;
    if (IsRectangular()) return;
    const FootingTier& t = tiers[1];
    const bool unplaced = unplacedRule_ == UnplacedRule::kEitherDirection
                              ? !IsDirectionPlaced(true) || !IsDirectionPlaced(false)
                              : (t.x == 0.0 && t.width == 0.0) || (t.y == 0.0 && t.length == 0.0);
    if (unplaced) flags |= kSecondTierUnplaced;
}

int FootingBlock::TopLevel(std::uint64_t floorId) const {
    return FloorElevation(floorId) + topOffset;
}

// The value is cut after each tier, while TotalHeight cuts the sum once, so with fractional
// heights the top less TotalHeight can differ from this level.
int FootingBlock::BottomLevel(std::uint64_t floorId) const {
    int bottom = TruncateToInt(static_cast<double>(TopLevel(floorId)) - tiers[0].height);
    if (!IsRectangular()) bottom = TruncateToInt(static_cast<double>(bottom) - tiers[1].height);
    return bottom;
}

int FootingBlock::TotalHeight() const {
    return TruncateToInt(tiers[0].height + (IsRectangular() ? 0.0 : tiers[1].height));
}

std::wstring FootingBlock::SizeText() const {
    std::wstring text = std::to_wstring(TruncateSizeToInt(tiers[0].length)) + L"x" +
                        std::to_wstring(TruncateSizeToInt(tiers[0].width)) + L"x" +
                        std::to_wstring(TruncateSizeToInt(tiers[0].height));
    if (!IsRectangular()) text += L"+" + std::to_wstring(TruncateSizeToInt(tiers[1].height));
    return text;
}

bool FootingBlock::SetSizeText(std::wstring_view text) {
    const std::vector<int> numbers = sys::DigitRuns(text);
    if (numbers.size() < 3) return false;
    // 3000x2400x150+300 sets the base to 3000, 2400 and 200, as each base number is raised to the
    // minimum; the fourth is taken as it is, and without one the second tier keeps its height.
    tiers[0].length = std::max(numbers[0], kMinSizeOfText);
    tiers[0].width = std::max(numbers[1], kMinSizeOfText);
    tiers[0].height = std::max(numbers[2], kMinSizeOfText);
    if (numbers.size() > 3 && !IsRectangular()) tiers[1].height = numbers[3];
    return true;
}

sys::Point2d FootingBlock::LengthDirection() const {
    return {std::cos(rotation), std::sin(rotation)};
}

sys::Point2d FootingBlock::WidthDirection() const {
    return {-std::sin(rotation), std::cos(rotation)};
}

std::vector<sys::Point2d> FootingBlock::BaseOutline() const {
    const sys::Point2d u = LengthDirection();
    const sys::Point2d v = WidthDirection();
    const sys::Point2d p0(tiers[0].x, tiers[0].y);
    const sys::Point2d p1 = p0 + u * tiers[0].length;
    const sys::Point2d p2 = p1 + v * tiers[0].width;
    const sys::Point2d p3 = p0 + v * tiers[0].width;
    return {p0, p1, p2, p3};
}

void FootingBlock::AppendOutlines(std::vector<std::vector<sys::Point2d>>* outlines) const {
    outlines->push_back(BaseOutline());
    if (IsRectangular()) return;
    const sys::Point2d u = LengthDirection();
    const sys::Point2d v = WidthDirection();
    // The layout is used instead of tiers[1] so that an unplaced direction is drawn at its thirds
    // and not with zero extent.
    const SecondTierPlacement t = SecondTierLayout();
    const sys::Point2d q0 =
        sys::Point2d(tiers[0].x, tiers[0].y) + u * t.offsetAlongLength + v * t.offsetAlongWidth;
    const sys::Point2d q1 = q0 + u * t.length;
    outlines->push_back({q0, q1, q1 + v * t.width, q0 + v * t.width});
}

// Plan position and second-tier offsets are left out, so blocks that differ in nothing else match;
// SameBlock compares the tiers whole.
bool FootingBlock::SameBlockShape(const FootingBlock& other) const {
    if (flags != other.flags || name != other.name || topOffset != other.topOffset ||
        rotation != other.rotation)
        return false;
    const FootingTier& a = tiers[0];
    const FootingTier& b = other.tiers[0];
    if (a.length != b.length || a.width != b.width || a.height != b.height) return false;
    if (IsRectangular()) return true;
    const FootingTier& c = tiers[1];
    const FootingTier& d = other.tiers[1];
    return c.length == d.length && c.width == d.width && c.height == d.height;
}

bool FootingBlock::SameBlock(const FootingBlock& other) const {
    return flags == other.flags && name == other.name && topOffset == other.topOffset &&
           rotation == other.rotation && tiers[0] == other.tiers[0] &&
           (IsRectangular() || tiers[1] == other.tiers[1]);
}

void FootingBlock::WriteTierSizes(sys::XmlNode& section) const {
    WriteSectionInt(section, L"长", TruncateToInt(tiers[0].length));
    WriteSectionInt(section, L"宽", TruncateToInt(tiers[0].width));
    WriteSectionInt(section, L"高", TruncateToInt(tiers[0].height));
    if (IsRectangular()) return;
    // Stored values are written, so an unplaced direction goes out as 0 and 0, not as thirds.
    WriteSectionInt(section, L"X", TruncateToInt(tiers[1].x));
    WriteSectionInt(section, L"Y", TruncateToInt(tiers[1].y));
    WriteSectionInt(section, L"二层长", TruncateToInt(tiers[1].length));
    WriteSectionInt(section, L"二层宽", TruncateToInt(tiers[1].width));
    WriteSectionInt(section, L"二层高", TruncateToInt(tiers[1].height));
}

void FootingBlock::WriteTiers(sys::WriteStream& stream) const {
    tiers[0].Write(stream);
    if (!IsRectangular()) tiers[1].Write(stream);
}

// The stream has no mark for a second tier: the block must already have the kind it was written
// with, or later reads lose their place.
void FootingBlock::ReadTiers(sys::ReadStream& stream) {
    tiers[0].Read(stream);
    if (!IsRectangular()) tiers[1].Read(stream);
}

std::wstring SectionKindName(const FootingBlock& block) {
    switch (block.SectionKind()) {
    case FootingBlock::kRectangular:
        return L"矩形";
    case FootingBlock::kStepped:
        return L"阶形";
    case FootingBlock::kSloped:
        return L"坡形";
    default:
        return L"";
    }
}

void SetPlanPosition(FootingBlock& block, const sys::Point2d& point) {
    block.tiers[0].x = point.x;
    block.tiers[0].y = point.y;
}

void SetPlanRotation(FootingBlock& block, double angle) {
    // The limit lies just under two pi, so a full turn becomes 0; a larger angle also becomes 0
    // and is not reduced by whole turns. Negative angles stay.
    block.rotation = angle > kFullTurn ? 0.0 : angle;
}

void SetRectFromThreePoints(FootingBlock& block, sys::Point2d points[3]) {
    // The swap reorders the caller's array so that the edge from a to b runs upward or level.
    if (points[0].y > points[1].y) std::swap(points[0], points[1]);
    const sys::Point2d& a = points[0];
    const sys::Point2d& b = points[1];
    const sys::Point2d u = (b - a).Normalized();
    const sys::Point2d v = u.Perpendicular();
    const double d = v.Dot(points[2] - a);
    // The third point counts by its distance from the edge. On the negative side of v it moves the
    // corner: (0,0), (4,0), (1,-2) with v = (0,1) give d = -2, corner (0,-2), length 4 and width
    // 2.
    const double lo = std::min(0.0, d);
    const double hi = std::max(0.0, d);
    const sys::Point2d corner = a + v * lo;
    block.tiers[0].x = corner.x;
    block.tiers[0].y = corner.y;
    block.tiers[0].length = u.Dot(b - corner);
    block.tiers[0].width = std::abs(hi - lo);
    block.rotation = u.Angle();
}

} // namespace korvath
