// sys::ZrAxisGrid: construction, record, drawing, in-place edits and line access of the
// axis grid (the dimension chain and AddLine have files of their own).
#include "tolvek/sys/builtin/zr_axis_grid.h"

#include <cmath>
#include <cwchar>
#include <new>
#include <string>

#include "tolvek/sys/builtin/axis_label.h"
#include "tolvek/sys/builtin/float_narrow.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// Keeps the grid lines in one vector in which the index is a line's identity: drawing publishes it
// in text keys and pick tags, and SetTextField, GetLine, RemoveLine and LineLabel look lines up by
// it. The dimension chain is a cache over that vector. The constructor and a typed dimension
// rebuild it at once, Read only marks it as pending, and code that needs it goes through
// Dimensions() first. Drawing works in local coordinates under a pushed matrix, while GetLine
// converts its points to world coordinates itself.
constexpr double kSpacing = 3000.0;   // between the lines of a new grid
constexpr double kOverhang = 500.0;   // of a new grid's lines beyond the outer lines
constexpr double kBubbleGap = 1400.0; // from a line's end to its bubble's centre
constexpr double kBubbleRadius = 300.0;
constexpr float kLabelHeight = 400.0f;
constexpr int kLabelAlignment = 5; // middle centre
constexpr float kLabelWidthFactor = 0.7f;
// Typed dimensions below this are taken as slips and ignored.
constexpr double kMinimumSpacing = 100.0;
// A typed dimension is cut to an int: one beyond the int's range would wrap to another
// spacing, and is ignored as well.
constexpr double kMostSpacing = 2147483647.0;
constexpr int kFlagBulge = 4; // record flag: a bulge follows

} // namespace

const ClassDescriptor ZrAxisGrid::ClassDesc = {"ZrAxisGrid", &Entity::ClassDesc, &ZrAxisGrid::Create};

// The vertical lines take indices 0 to n - 1 and the horizontal ones follow from n. With n = 3 and
// m = 2, top is 3500 and right is 6500: the verticals stand at x = 0, 3000 and 6000 and run from y
// = -500 to 3500, and the horizontals run from x = -500 to 6500. The chain is built last because
// it is derived from the finished lines.
ZrAxisGrid::ZrAxisGrid(const Point2d& origin, double angle, int n, int m) : origin_(origin), angle_(angle) {
    if (n < 2) n = 2;
    if (m < 2) m = 2;
    const double top = kSpacing * (m - 1) + kOverhang;
    const double right = kSpacing * (n - 1) + kOverhang;
    lines_.reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>(m));
    for (int i = 0; i < n; ++i) {
        AxisLine line;
        line.start = {kSpacing * i, -kOverhang};
        line.end = {kSpacing * i, top};
        line.label = std::to_wstring(i + 1);
        lines_.push_back(std::move(line));
    }
    for (int j = 0; j < m; ++j) {
        AxisLine line;
        line.start = {-kOverhang, kSpacing * j};
        line.end = {right, kSpacing * j};
        line.label = AxisLetterLabel(j + 1);
        lines_.push_back(std::move(line));
    }
    RebuildDimensions();
}

ZrAxisGrid::~ZrAxisGrid() = default;

HandledObject* ZrAxisGrid::Create() {
    // A failed allocation gives a null pointer instead of an exception.
    return new (std::nothrow) ZrAxisGrid();
}

const ClassDescriptor* ZrAxisGrid::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrAxisGrid::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* grid = static_cast<ZrAxisGrid*>(target);
    grid->origin_ = origin_;
    grid->angle_ = angle_;
    grid->lines_ = lines_;
    // Goes through Dimensions() and not the member, so a chain still pending in this grid is built
    // before it is copied. That is what allows the copy's pending flag to be cleared on the next
    // line.
    grid->dimensions_ = Dimensions();
    grid->dimensionsPending_ = false;
    return target;
}

bool ZrAxisGrid::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* grid = static_cast<const ZrAxisGrid*>(other);
    // The angle is compared exactly, although a record holds it only as a float. A grid turned by
    // 0.1 can therefore differ from its own copy read back from a record. The dimensions are left
    // out of the comparison because they follow from the lines.
    if (!grid->origin_.IsEqual(origin_) || grid->angle_ != angle_ || grid->lines_.size() != lines_.size())
        return false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const AxisLine& a = lines_[i];
        const AxisLine& b = grid->lines_[i];
        if (!a.start.IsEqual(b.start) || !a.end.IsEqual(b.end) || a.label != b.label || a.flags != b.flags ||
            a.bulge != b.bulge)
            return false;
    }
    return true;
}

void ZrAxisGrid::Write(WriteStream* stream) const {
    stream->WriteByte(0);
    stream->WritePoint2d(origin_);
    stream->WriteFloat(NarrowToFloat(angle_));
    stream->WriteVarUInt(static_cast<std::uint32_t>(lines_.size()));
    for (const AxisLine& line : lines_) {
        stream->WriteFloat(NarrowToFloat(line.start.x));
        stream->WriteFloat(NarrowToFloat(line.start.y));
        stream->WriteFloat(NarrowToFloat(line.end.x));
        stream->WriteFloat(NarrowToFloat(line.end.y));
        const bool curved = line.bulge != 0.0f;
        // The low two bits carry the line's own flags and the next one announces the bulge: flags
        // 1 on an arc gives 5, flags 2 on a straight line gives 2. Read splits the byte with the
        // same masks, so a new line flag can't take the value 4.
        stream->WriteByte((line.flags & 3) | (curved ? kFlagBulge : 0));
        if (curved) stream->WriteFloat(line.bulge);
        stream->WriteWString(line.label.c_str());
    }
}

// The count is not trusted for a reservation: lines are taken one by one until the data
// runs out, which throws "err" and leaves the grid as it was.
void ZrAxisGrid::Read(ReadStream* stream) {
    stream->ReadByte();
    const Point2d origin = stream->ReadPoint2d();
    const float angle = stream->ReadFloat();
    const std::uint32_t count = stream->ReadVarUInt();
    std::vector<AxisLine> lines;
    for (std::uint32_t i = 0; i < count; ++i) {
        AxisLine line;
        line.start.x = stream->ReadFloat();
        line.start.y = stream->ReadFloat();
        line.end.x = stream->ReadFloat();
        line.end.y = stream->ReadFloat();
        const std::uint8_t flags = stream->ReadByte();
        line.flags = flags & 3;
        if (flags & kFlagBulge) line.bulge = stream->ReadFloat();
        stream->ReadWString(line.label);
        lines.push_back(std::move(line));
    }
    // The members are replaced only after the last line has been read, since any read above may
    // throw.
    origin_ = origin;
    angle_ = angle;
    lines_ = std::move(lines);
    // The old chain belongs to the replaced lines, so it is emptied as well as marked for
    // building.
    dimensions_.clear();
    dimensionsPending_ = true;
}

// The bulge is tested first, so an arc whose ends lie above each other is still kOther. Ends less
// than 1 apart in x count as vertical, for instance x = 3000 and x = 3000.6. A line shorter than 1
// both ways is vertical too, because that test precedes the horizontal one.
int ZrAxisGrid::LineKind(const AxisLine& line) {
    if (line.bulge != 0.0f) return kOther;
    if (std::fabs(line.start.x - line.end.x) < 1.0) return kVertical;
    if (std::fabs(line.start.y - line.end.y) < 1.0) return kHorizontal;
    return kOther;
}

// Slight slants are snapped to the exact axis, so a line from (0, -500) to (0.6, 3500) still gets
// its bubbles straight along y.
Point2d ZrAxisGrid::LineDirection(const AxisLine& line) {
    switch (LineKind(line)) {
    case kVertical:
        return {0.0, 1.0};
    case kHorizontal:
        return {1.0, 0.0};
    default:
        return (line.end - line.start).Normalized();
    }
}

// The turn comes before the shift, and ToLocal undoes them in reverse order. With origin (100, 0)
// and a half turn, local (10, 0) lands on world (90, 0). The matrix set up in WorldDraw and
// DrawForPick has to describe this same mapping, or drawn lines and GetLine would disagree.
Point2d ZrAxisGrid::ToWorld(const Point2d& local) const {
    return origin_ + local.Rotated(angle_);
}

Point2d ZrAxisGrid::ToLocal(const Point2d& world) const {
    return (world - origin_).Rotated(-angle_);
}

void ZrAxisGrid::WorldDraw(sys::WorldDraw* draw, int) {
    if (!draw) return;
    draw->PushMatrix();
    draw->Translate(origin_.x, origin_.y, 0.0);
    draw->Rotate(angle_, Point3d::ZAxis);
    DrawLines(draw, false);
    // Set after DrawLines, which changes the pen colour for its own lines and bubbles.
    draw->SetColor(0, 255, 0);
    DrawDimensions(draw);
    draw->PopMatrix();
}

void ZrAxisGrid::DrawInPenColor(sys::WorldDraw* draw, void*) {
    WorldDraw(draw, 0);
}

void ZrAxisGrid::DrawForPick(sys::WorldDraw* draw) {
    if (!draw) return;
    draw->PushMatrix();
    draw->Translate(origin_.x, origin_.y, 0.0);
    draw->Rotate(angle_, Point3d::ZAxis);
    DrawLines(draw, true);
    draw->PopMatrix();
}

void ZrAxisGrid::DrawLines(sys::WorldDraw* draw, bool pick) {
    if (!draw) return;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const AxisLine& line = lines_[i];
        // Counts arcs as well, even where picking skips them, so a tag or key always leads back to
        // the same element of the vector.
        const auto index = static_cast<std::uint32_t>(i);
        if (line.bulge != 0.0f) {
            if (pick) continue;
            draw->SetColor(255, 0, 0);
            Arc2d arc;
            // When no arc can be made from the ends and the bulge, the chord is drawn so that the
            // line stays visible.
            if (Arc2d::FromBulge(line.start, line.end, line.bulge, arc))
                draw->DrawArc(arc.center.ToPoint3d(), arc.radius, arc.startAngle, arc.endAngle);
            else
                draw->DrawLine2d(line.start, line.end);
            continue;
        }
        draw->SetColor(96, 0, 0);
        if (pick) draw->SetEntity(kLineTag + index);
        draw->DrawLine2d(line.start, line.end);
        if (pick) continue;

        draw->SetColor(255, 255, 255);
        const Point2d d = LineDirection(line);
        if (!(line.flags & AxisLine::kNoStartBubble)) {
            // The gap runs to the centre, so the circle begins 1100 beyond the line's end. For a
            // line from (0, -500) to (0, 3500) the centres are (0, -1900) and (0, 4900).
            const Point2d center = line.start - d * kBubbleGap;
            draw->DrawCircle(center.ToPoint3d(), kBubbleRadius);
            // The key must be set before the text it belongs to is drawn. Start and end bubbles
            // get different keys although both show the same label.
            draw->SetTextKey(kStartBubbleKey + index);
            draw->DrawText(center.ToPoint3d(), line.label.c_str(), kLabelHeight, 0.0f, kLabelAlignment,
                           kLabelWidthFactor);
        }
        if (!(line.flags & AxisLine::kNoEndBubble)) {
            const Point2d center = line.end + d * kBubbleGap;
            draw->DrawCircle(center.ToPoint3d(), kBubbleRadius);
            draw->SetTextKey(kEndBubbleKey + index);
            draw->DrawText(center.ToPoint3d(), line.label.c_str(), kLabelHeight, 0.0f, kLabelAlignment,
                           kLabelWidthFactor);
        }
    }
}

// Each dimension is offset to the outside of the grid: the chain runs clockwise round the
// grid, so the left normal of a segment's direction points outwards.
void ZrAxisGrid::DrawDimensions(sys::WorldDraw* draw) {
    // Called for its effect: it builds a pending chain, so that the loop can use the member
    // directly.
    Dimensions();
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        const Point2d& s = dimensions_[i].start;
        const Point2d& e = dimensions_[i].end;
        Point2d u;
        if (std::fabs(e.x - s.x) < 1.0)
            u = e.y < s.y ? Point2d(0.0, -1.0) : Point2d(0.0, 1.0);
        else
            u = e.x < s.x ? Point2d(-1.0, 0.0) : Point2d(1.0, 0.0);
        // For a segment running up the left side, u is (0, 1) and n is (-1, 0), so the measured
        // points move 500 to the left and the third point lies 1500 to the left.
        const Point2d n = u.Perpendicular();
        draw->SetTextKey(kDimensionKey + static_cast<std::uint32_t>(i));
        draw->DrawDimension(s + n * 500.0, e + n * 500.0, s + n * 1500.0, 0.0, 100.0, 100.0, nullptr, 250.0,
                            50.0, 0xFFFFFF, 1.0);
    }
}

void ZrAxisGrid::SetTextField(int field, const wchar_t* text, int) {
    if (!text) return;
    // The key of a dimension uses the top bit, which makes the int negative; as an unsigned value
    // it can be masked plainly. 0x80000002 gives index 2 with the dimension bit set.
    const auto key = static_cast<std::uint32_t>(field);
    const std::size_t index = key & 0xFFFF;
    if (key & kDimensionKey) {
        // This call also builds a pending chain, which makes the direct access to dimensions_
        // below valid.
        if (index >= Dimensions().size()) return;
        const double wanted = std::trunc(ReadTypedDecimal(text));
        if (wanted < kMinimumSpacing || wanted > kMostSpacing) return;
        const Segment2d segment = dimensions_[index];
        // Both lengths are cut to whole numbers, so typing the old whole value again changes
        // nothing. A segment of 3000.4 counts as 3000; typing 3600 adds 600 and leaves it 3600.4
        // long.
        const double old = std::trunc(segment.Length());
        if (wanted == old) return;
        const double delta = wanted - old;
        // Every line end at or beyond the far end of the dimension moves: lines crossing
        // it stretch, lines wholly beyond it move.
        const bool vertical = std::fabs(segment.end.x - segment.start.x) < 1.0;
        if (vertical) {
            const double limit = std::fmax(segment.start.y, segment.end.y) - 1e-8;
            for (AxisLine& line : lines_) {
                if (line.start.y >= limit) line.start.y += delta;
                if (line.end.y >= limit) line.end.y += delta;
            }
        } else {
            // The larger coordinate is the far end whichever way the segment runs, and the small
            // slack keeps rounding from leaving out a line that lies on it. For a dimension from x
            // = 0 to 3000 retyped as 3600, verticals at 3000 and 6000 move to 3600 and 6600, and
            // horizontals ending at 6500 now end at 7100. Ends at -500 stay.
            const double limit = std::fmax(segment.start.x, segment.end.x) - 1e-8;
            for (AxisLine& line : lines_) {
                if (line.start.x >= limit) line.start.x += delta;
                if (line.end.x >= limit) line.end.x += delta;
            }
        }
        RebuildDimensions();
        return;
    }
    // Either bubble renames the line, since both draw the one label.
    if (key & (kStartBubbleKey | kEndBubbleKey)) {
        if (index >= lines_.size()) return;
        std::wstring label(text);
        const std::size_t first = label.find_first_not_of(L' ');
        // Text that is empty or made of spaces keeps the old label. Otherwise only the outer
        // spaces go: " A 1 " becomes "A 1".
        if (first == std::wstring::npos) return;
        const std::size_t last = label.find_last_not_of(L' ');
        lines_[index].label = label.substr(first, last - first + 1);
    }
}

// The new angle comes from the transformed direction vector, so only its direction counts and not
// its length. The result lies between minus pi and pi, even if the angle was outside that range
// before.
void ZrAxisGrid::TransformBy(const Matrix44& matrix) {
    origin_ = matrix.TransformPoint2d(origin_);
    const Point2d direction = matrix.TransformVector2d(Point2d().FromAngle(angle_));
    angle_ = std::atan2(direction.y, direction.x);
}

int ZrAxisGrid::GetLine(int n, Point2d& start, Point2d& end, double& bulge) const {
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size()) return 0;
    const AxisLine& line = lines_[static_cast<std::size_t>(n)];
    start = ToWorld(line.start);
    end = ToWorld(line.end);
    bulge = line.bulge;
    return line.bulge != 0.0f ? 2 : 1;
}

void ZrAxisGrid::RemoveLine(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size()) return;
    // The caller rebuilds the chain afterwards; until then it is the one before the removal.
    Dimensions();
    // Every later line moves down by one index, so keys and tags from an earlier drawing no longer
    // fit. When removing several lines by index, go from the highest to the lowest.
    lines_.erase(lines_.begin() + n);
}

std::wstring ZrAxisGrid::LineLabel(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size()) return {};
    return lines_[static_cast<std::size_t>(n)].label;
}

} // namespace sys
