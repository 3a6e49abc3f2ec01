/*
 * Draws a bar end with its segments and takes edited values back. Draw writes each length and
 * angle under a value id and SetText decodes the same id to find the segment, so the two must
 * agree on the numbering. An edit changes only the shape held here and raises the list's note;
 * Draw builds picture and texts from that shape each time, and GetShape hands it out.
 */
#include "plugins/korvath/freebar/shape_hook.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath {

namespace {

constexpr std::uint32_t kBars = 0xFF00FF;
constexpr std::uint32_t kValues = 0x128912;
constexpr int kCentred = 1;
// The base picture's points before the segments are added (EndShape::BuildPicture).
constexpr int kBasePoints = 6;

int HookFont(ui::ShapeControl::Monitor* monitor) {
    // One font for every hook picture, asked once; the canvas keeps its fonts.
    static const int font = monitor->GetFont(L"Arial", 40);
    return font;
}

std::wstring Number(double value) {
    wchar_t buffer[sys::kFormatNumberBufferSize];
    const int n = sys::FormatNumber(value, 0, buffer);
    return std::wstring(buffer, static_cast<std::size_t>(std::max(n, 0)));
}

sys::Point2d Unit(const sys::Point2d& from, const sys::Point2d& to) { return to.Subtract(from).Normalized(); }

void DrawValue(ui::ShapeControl::Monitor* m, int id, const std::wstring& text, const sys::Point2d& at,
               sys::Point2d direction, int font) {
    sys::FlipToReadable(direction);
    const ui::PointF anchor{static_cast<float>(at.x), static_cast<float>(at.y)};
    m->SetTextId(id);
    m->DrawText(text.c_str(), static_cast<int>(text.size()), &anchor, font,
                static_cast<float>(std::atan2(direction.y, direction.x)), kCentred, kValues, 1.0F);
    m->SetTextId(0);
}

} // namespace

void ShapeHook::Draw(ui::ShapeControl::Monitor* m) {
    const int font = HookFont(m);
    std::vector<sys::Point2d> points;
    BuildPicture(points);
    std::vector<ui::PointF> picture;
    for (const sys::Point2d& p : points)
        picture.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    m->DrawPolyline(picture.data(), static_cast<std::uint32_t>(picture.size()), kBars, 5, false);
    const int count = std::min<int>(shape.count, EndShape::kMaxSegments);
    // The lambdas below index up to kBasePoints + count - 1, so a shorter picture keeps its
    // outline but gets no values.
    if (static_cast<int>(points.size()) < kBasePoints + count) return;
    // Segment i runs from its inner point (next to the bar) to its outer one.
    auto inner = [&](int i) { return startSide ? points[static_cast<std::size_t>(count - i)] : points[static_cast<std::size_t>(kBasePoints - 1 + i)]; };
    // On the start side the segments precede the body, outermost first: with two, segment 0 runs
    // from points[2] to points[1] and segment 1 from points[1] to points[0]. On the end side they
    // follow it: 5 to 6, then 6 to 7.
    auto outer = [&](int i) { return startSide ? points[static_cast<std::size_t>(count - 1 - i)] : points[static_cast<std::size_t>(kBasePoints + i)]; };
    for (int i = 0; i < count; ++i) {
        const sys::Point2d a = inner(i);
        const sys::Point2d b = outer(i);
        const sys::Point2d own = Unit(a, b);
        DrawValue(m, i + 1, Number(EndShape::SegmentLength(shape.segment[i])), sys::Point2d::MidPoint(a, b), own, font);
        // The angle text is shifted and turned by the horizontal for segment 0, by the segment's
        // own direction for the second of two, otherwise by the previous segment's.
        sys::Point2d label = i == 0 ? sys::Point2d(1, 0) : Unit(inner(i - 1), outer(i - 1));
        if (count == 2 && i == 1) label = own;
        const sys::Point2d at(a.x + 20.0 * label.x, a.y);
        DrawValue(m, (i + 1) | kAngleBit, Number(EndShape::SegmentAngle(shape.segment[i])), at, label, font);
    }
}

void ShapeHook::SetText(int tag, const wchar_t* text, int length) {
    const std::wstring_view typed =
        text != nullptr ? std::wstring_view(text, static_cast<std::size_t>(std::max(length, 0))) : std::wstring_view();
    int n = 0;
    notation::ParseIntPrefix(typed, &n);
    // An overflowing number reads as the int limit; neither field holds that much anyway.
    n = std::clamp(n, -(1 << 22), 1 << 22);
    // Id 0x1002 carries the angle bit; its low part 2 less 1 gives segment 1. A plain 2 means that
    // segment's length.
    if ((tag & kAngleBit) != 0)
        shape.SetSegmentAngle((tag & 0xFFF) - 1, n);
    else
        shape.SetSegmentLength(tag - 1, n);
    if (list_ != nullptr) list_->modified = true;
}

void ShapeHook::GetShape(EndShape* out) const {
    out->Clear();
    out->count = shape.count;
    out->segment[0] = shape.segment[0];
    out->segment[1] = shape.segment[1];
}

// Replacing the hook destroys the earlier one, so a pointer from GetAt or a reference from Hook
// must not be kept across this call.
void ShapeListHookIO::SetShape(const EndShape& shape, bool startSide) {
    modified = false;
    hook_ = std::make_unique<ShapeHook>(this, shape, startSide);
}

} // namespace korvath
