#include "plugins/korvath/forms/foot_form/foot_shape_hook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "plugins/korvath/forms/foot_form/foot_shape_io.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath {

namespace {

using ui::PointF;
using Monitor = ui::ShapeControl::Monitor;

constexpr std::uint32_t kOutline = 0xFFFFFF; // inverted on the white canvas: black
constexpr std::uint32_t kDimension = 0x00FF00;
constexpr std::uint32_t kBars = 0xFF00FF;
constexpr std::uint32_t kBarText = 0xD80000;
constexpr float kUpright = 1.57F;
constexpr int kBelow = 9;
constexpr int kAbove = 1;

int PictureFont(Monitor* monitor) {
    // Asked once; the canvas keeps its fonts for the module's life.
    static const int font = monitor->GetFont(L"Arial", 100);
    return font;
}

void Line(Monitor* m, float x1, float y1, float x2, float y2, std::uint32_t colour = kDimension, float width = 2) {
    const PointF a{x1, y1};
    const PointF b{x2, y2};
    m->DrawLine(&a, &b, colour, width);
}

void Tick(Monitor* m, float x, float y) { Line(m, x - 30, y - 30, x + 30, y + 30, kDimension, 10); }

void Outline(Monitor* m, std::initializer_list<PointF> points) {
    m->DrawPolyline(points.begin(), static_cast<std::uint32_t>(points.size()), kOutline, 2, true);
}

void Text(Monitor* m, int tag, const std::wstring& text, float x, float y, int font, float angle, int align,
          std::uint32_t colour = kDimension) {
    const PointF anchor{x, y};
    m->SetTextId(tag);
    m->DrawText(text.c_str(), static_cast<int>(text.size()), &anchor, font, angle, align, colour, 0.9F);
    m->SetTextId(0);
}

std::wstring Whole(double value) { return std::to_wstring(std::lround(value)); }

int LeadingMagnitude(std::wstring_view text) {
    int n = 0;
    notation::ParseIntPrefix(text, &n);
    return n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(n);
}

} // namespace

void FootShapeHook::Draw(Monitor* m) {
    const int font = PictureFont(m);
    Outline(m, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // Base height.
    Line(m, 1050, 1100, 1150, 1100);
    Line(m, 1050, 1400, 1150, 1400);
    Line(m, 1100, 1050, 1100, 1450);
    Tick(m, 1100, 1100);
    Tick(m, 1100, 1400);
    Text(m, kBaseHeight, Whole(params.tiers[0].height), 1105, 1250, font, kUpright, kBelow);
    // Length along X.
    Line(m, 0, -50, 0, -150);
    Line(m, 1000, -50, 1000, -150);
    Line(m, -50, -100, 1050, -100);
    Tick(m, 0, -100);
    Tick(m, 1000, -100);
    Text(m, kLength, Whole(params.tiers[0].length), 500, -105, font, 0, kBelow);
    // Width along Y.
    Line(m, 1050, 0, 1150, 0);
    Line(m, 1050, 1000, 1150, 1000);
    Line(m, 1100, -50, 1100, 1050);
    Tick(m, 1100, 0);
    Tick(m, 1100, 1000);
    Text(m, kWidth, Whole(params.tiers[0].width), 1150, 500, font, kUpright, kBelow);
    switch (params.SectionKind()) {
    case FootingBlock::kRectangular:
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {0, 1400}});
        break;
    case FootingBlock::kStepped:
        Line(m, 1050, 1700, 1150, 1700);
        Line(m, 1100, 1050, 1100, 1750);
        Tick(m, 1100, 1700);
        Text(m, kTierHeight, Whole(params.tiers[1].height), 1105, 1550, font, kUpright, kBelow);
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {666, 1400}, {666, 1700}, {333, 1700}, {333, 1400}, {0, 1400}});
        Outline(m, {{333, 333}, {666, 333}, {666, 666}, {333, 666}});
        DrawStepDimensions(m, font);
        break;
    case FootingBlock::kSloped:
        Line(m, 1050, 1600, 1150, 1600);
        Line(m, 1100, 1050, 1100, 1650);
        Tick(m, 1100, 1600);
        Text(m, kTierHeight, Whole(params.tiers[1].height), 1105, 1500, font, kUpright, kBelow);
        Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1400}, {666, 1600}, {333, 1600}, {0, 1400}});
        Outline(m, {{333, 333}, {666, 333}, {666, 666}, {333, 666}});
        Line(m, 333, 333, 0, 0, kOutline);
        Line(m, 666, 333, 1000, 0, kOutline);
        Line(m, 666, 666, 1000, 1000, kOutline);
        Line(m, 333, 666, 0, 1000, kOutline);
        DrawStepDimensions(m, font);
        break;
    default:
        break;
    }
    if (list_ != nullptr && list_->barsHidden) return;
    Line(m, 30, 200, 970, 200, kBars, 15);
    Text(m, kBarsX, params.BarsText(1), 420, 195, font, 0, kBelow, kBarText);
    Line(m, 800, 30, 800, 970, kBars, 10);
    Text(m, kBarsY, params.BarsText(2), 805, 600, font, kUpright, kBelow, kBarText);
}

void FootShapeHook::DrawStepDimensions(Monitor* m, int font) {
    constexpr float kAt[] = {0, 333, 666, 1000};
    constexpr float kMid[] = {166.5F, 500, 832.5F};
    Line(m, -50, -210, 1050, -210);
    for (float x : kAt) {
        Line(m, x, -170, x, -250);
        Tick(m, x, -210);
    }
    for (int part = 0; part < 3; ++part)
        Text(m, kFirstStepX + part, params.SecondTierText(part, true), kMid[part], -220, font, 0, kBelow);
    Line(m, -100, -50, -100, 1050);
    for (float y : kAt) {
        Line(m, -150, y, -50, y);
        Tick(m, -100, y);
    }
    for (int part = 0; part < 3; ++part)
        Text(m, kFirstStepY + part, params.SecondTierText(part, false), -110, kMid[part], font, kUpright, kAbove);
}

void FootShapeHook::SetText(int tag, const wchar_t* text, int length) {
    const std::wstring_view typed = text != nullptr ? std::wstring_view(text, static_cast<std::size_t>(std::max(length, 0)))
                                                    : std::wstring_view();
    if (tag >= kBaseHeight && tag <= kTierHeight) {
        const int n = std::max(LeadingMagnitude(typed), 50);
        if (tag == kBaseHeight) params.tiers[0].height = std::max(n, 200);
        if (tag == kTierHeight) params.tiers[1].height = std::max(n, 200);
        if (tag == kLength) params.ScaleSecondTier(n, true);
        if (tag == kWidth) params.ScaleSecondTier(n, false);
    } else if (tag == kBarsX || tag == kBarsY) {
        params.SetBarsText(typed, tag == kBarsX ? 1 : 2);
    } else if (tag >= kFirstStepX && tag < kFirstStepY + 3) {
        // One leading "=" makes the entry symmetric in its direction, two in both.
        const bool symmetric = !typed.empty() && typed[0] == L'=';
        const bool both = typed.size() > 1 && typed[1] == L'=';
        std::wstring_view rest = typed.substr(std::min<std::size_t>(typed.size(), (symmetric ? 1 : 0) + (both ? 1 : 0)));
        int n = 0;
        notation::ParseIntPrefix(rest, &n);
        const bool alongX = tag < kFirstStepY;
        const int part = tag - (alongX ? kFirstStepX : kFirstStepY);
        params.SetSecondTier(n, part, alongX, symmetric);
        if (both) params.SetSecondTier(n, part, !alongX, true);
    }
    if (list_ != nullptr) list_->changed = true;
}

} // namespace korvath
