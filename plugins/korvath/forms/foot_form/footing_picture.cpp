/*
 * Draws the plan and section of a footing block as a fixed schematic and writes typed texts back
 * into the block. The lines keep the same coordinates whatever the sizes are; only the texts show
 * real values. DrawBlock gives each value text a tag, and EditBlock uses the same tag to find the
 * field that a typed text changes. The typed text passes through PictureSize for sizes, or
 * ReadSecondTierText for step parts. The small drawing helpers keep colours and line widths
 * uniform.
 */
#include "plugins/korvath/forms/foot_form/footing_picture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "plugins/korvath/foundation/second_tier_text.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath::picture {

namespace {

// Splits both sides of the plan into thirds, matching the inner square that DrawBlock outlines
// from 333 to 666. A 400 / 1200 / 400 step is therefore drawn as three equal parts.
void DrawStepDimensions(Monitor* m, const FootingBlock& block, int font) {
    constexpr float kAt[] = {0, 333, 666, 1000};
    constexpr float kMid[] = {166.5F, 500, 832.5F};
    Line(m, -50, -210, 1050, -210);
    for (float x : kAt) {
        Line(m, x, -170, x, -250);
        Tick(m, x, -210);
    }
    // The part index is added to the tag here and subtracted again in EditBlock, so the order of
    // the parts must stay the same in both.
    for (int part = 0; part < 3; ++part)
        Text(m, kFirstStepX + part, block.SecondTierText(part, true), kMid[part], -220, font, 0, kBelow);
    Line(m, -100, -50, -100, 1050);
    for (float y : kAt) {
        Line(m, -150, y, -50, y);
        Tick(m, -100, y);
    }
    for (int part = 0; part < 3; ++part)
        Text(m, kFirstStepY + part, block.SecondTierText(part, false), -110, kMid[part], font, kUpright, kAbove);
}

} // namespace

void Line(Monitor* m, float x1, float y1, float x2, float y2, std::uint32_t colour, float width) {
    const ui::PointF a{x1, y1};
    const ui::PointF b{x2, y2};
    m->DrawLine(&a, &b, colour, width);
}

void Tick(Monitor* m, float x, float y) { Line(m, x - 30, y - 30, x + 30, y + 30, kDimension, 10); }

// The final true closes the shape, so callers list each corner once without repeating the first.
void Outline(Monitor* m, std::initializer_list<ui::PointF> points) {
    m->DrawPolyline(points.begin(), static_cast<std::uint32_t>(points.size()), kOutline, 2, true);
}

void OpenPolyline(Monitor* m, std::initializer_list<ui::PointF> points, std::uint32_t colour, float width) {
    m->DrawPolyline(points.begin(), static_cast<std::uint32_t>(points.size()), colour, width, false);
}

void Text(Monitor* m, int tag, const std::wstring& text, float x, float y, int font, float angle, int align,
          std::uint32_t colour) {
    const ui::PointF anchor{x, y};
    // The tag is set before the text is drawn and put back to 0 after it, so that nothing drawn
    // later carries this value's tag.
    m->SetTextId(tag);
    m->DrawText(text.c_str(), static_cast<int>(text.size()), &anchor, font, angle, align, colour, 0.9F);
    m->SetTextId(0);
}

// Rounds to the nearest whole number, halves away from zero: 299.5 shows as 300.
std::wstring Whole(double value) { return std::to_wstring(std::lround(value)); }

int PictureMagnitude(std::wstring_view typed) {
    const std::int64_t n = sys::ReadTypedLeadingInteger(typed);
    // The sign is dropped, so "-600" gives 600. INT64_MIN has no positive counterpart and negating
    // it would overflow, hence its own case.
    const std::int64_t size = n < 0 ? (n == INT64_MIN ? INT64_MAX : -n) : n;
    return static_cast<int>(std::min<std::int64_t>(size, INT_MAX));
}

int PictureSize(std::wstring_view typed) {
    return std::max(PictureMagnitude(typed), 50);
}

void DrawBlock(Monitor* m, const FootingBlock& block, int font) {
    Outline(m, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // Base height.
    Line(m, 1050, 1100, 1150, 1100);
    Line(m, 1050, 1400, 1150, 1400);
    Line(m, 1100, 1050, 1100, 1450);
    Tick(m, 1100, 1100);
    Tick(m, 1100, 1400);
    Text(m, kBaseHeight, Whole(block.tiers[0].height), 1105, 1250, font, kUpright, kBelow);
    // Length along X.
    Line(m, 0, -50, 0, -150);
    Line(m, 1000, -50, 1000, -150);
    Line(m, -50, -100, 1050, -100);
    Tick(m, 0, -100);
    Tick(m, 1000, -100);
    Text(m, kLength, Whole(block.tiers[0].length), 500, -105, font, 0, kBelow);
    // Width along Y.
    Line(m, 1050, 0, 1150, 0);
    Line(m, 1050, 1000, 1150, 1000);
    Line(m, 1100, -50, 1100, 1050);
    Tick(m, 1100, 0);
    Tick(m, 1100, 1000);
    Text(m, kWidth, Whole(block.tiers[0].width), 1150, 500, font, kUpright, kBelow);
    // The upper tier's height and the step chains appear only for stepped and sloped blocks, so a
    // rectangular one offers no text with those tags.
    switch (block.SectionKind()) {
    case FootingBlock::kRectangular:
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {0, 1400}});
        break;
    case FootingBlock::kStepped:
        // The tier height continues the base height's chain: it shares the tick at 1400 and adds
        // one at 1700.
        Line(m, 1050, 1700, 1150, 1700);
        Line(m, 1100, 1050, 1100, 1750);
        Tick(m, 1100, 1700);
        Text(m, kTierHeight, Whole(block.tiers[1].height), 1105, 1550, font, kUpright, kBelow);
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {666, 1400}, {666, 1700}, {333, 1700}, {333, 1400}, {0, 1400}});
        Outline(m, {{333, 333}, {666, 333}, {666, 666}, {333, 666}});
        DrawStepDimensions(m, block, font);
        break;
    case FootingBlock::kSloped:
        Line(m, 1050, 1600, 1150, 1600);
        Line(m, 1100, 1050, 1100, 1650);
        Tick(m, 1100, 1600);
        Text(m, kTierHeight, Whole(block.tiers[1].height), 1105, 1500, font, kUpright, kBelow);
        // The sides rise from 1400 at the base's edges to 1600 at the thirds, where the flat top
        // begins.
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {666, 1600}, {333, 1600}, {0, 1400}});
        Outline(m, {{333, 333}, {666, 333}, {666, 666}, {333, 666}});
        // The four sloping edges in plan, from the corners of the top to those of the base, in the
        // outline colour because they belong to the shape.
        Line(m, 333, 333, 0, 0, kOutline);
        Line(m, 666, 333, 1000, 0, kOutline);
        Line(m, 666, 666, 1000, 1000, kOutline);
        Line(m, 333, 666, 0, 1000, kOutline);
        DrawStepDimensions(m, block, font);
        break;
    default:
        break;
    }
}

// True means that the tag belongs to the block, even when the typed text held no number: "abc"
// still sets a length of 50.
bool EditBlock(FootingBlock& block, int tag, std::wstring_view typed) {
    if (tag >= kBaseHeight && tag <= kTierHeight) {
        // PictureSize has already raised the number to 50; heights are then raised to 200. Typing
        // 100 gives a height of 200 but a length of 100.
        const int n = PictureSize(typed);
        if (tag == kBaseHeight) block.tiers[0].height = std::max(n, 200);
        if (tag == kTierHeight) block.tiers[1].height = std::max(n, 200);
        if (tag == kLength) block.ScaleSecondTier(n, true);
        if (tag == kWidth) block.ScaleSecondTier(n, false);
        return true;
    }
    if (tag >= kFirstStepX && tag < kFirstStepY + 3) {
        const SecondTierText step = ReadSecondTierText(typed);
        const bool alongX = tag < kFirstStepY;
        // Tag 15, for example, is along Y and gives part 15 - 14 = 1, the middle one.
        const int part = tag - (alongX ? kFirstStepX : kFirstStepY);
        block.SetSecondTier(step.value, part, alongX, step.symmetric);
        // "==400" on a 2000 x 2000 base gives 400 / 1200 / 400 along X and Y, whichever chain it
        // was typed into.
        if (step.both) block.SetSecondTier(step.value, part, !alongX, true);
        return true;
    }
    return false;
}

} // namespace korvath::picture
