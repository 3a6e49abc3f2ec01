/*
 * Draws one stack of bar pieces and takes back the numbers typed into the drawing. DrawBars puts a
 * tag on each editable number, and SetText receives such a tag together with the new text. The
 * edit is worked out by ApplyZjpbtEdit on copies of the segment lists, and the changed lists are
 * stored inside one undo record of the canvas. A piece's index is part of its tag, so drawing and
 * editing must see the segments in the same order.
 */
#include "plugins/pellimor/layout/zhu_zjpbt.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

// Copies into the target when there is one and gives null when the target is of another type.
// Without a target the copy is a new object on the heap.
sys::QuickDraw::IShape* Zhu_Zjpbt::Clone(IShape* target) {
    Zhu_Zjpbt* out = target != nullptr ? dynamic_cast<Zhu_Zjpbt*>(target) : new Zhu_Zjpbt;
    if (out != nullptr) out->CopyFrom(*this);
    return out;
}

// The segments are copied by value, so later edits of one stack leave the other alone. The canvas
// is shared, only its pointer is copied.
void Zhu_Zjpbt::CopyFrom(const Zhu_Zjpbt& other) {
    if (&other == this) return;
    x = other.x;
    canvas = other.canvas;
    segments = other.segments;
}

void Zhu_Zjpbt::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) { DrawBars(renderer, highlighted); }

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// Colours are 0xRRGGBB, not in COLORREF order, where 0xff0000 would be blue.
constexpr int kWhite = 0xffffff;
constexpr int kBarGreen = 0xadff2f;
constexpr int kColumnLine = 0xff00ff;
constexpr int kJointRed = 0xff0000;
constexpr int kLengthGreen = 0x75fa61;

void DrawLine(sys::QuickDraw::IRender* r, double x0, double y0, double x1, double y1) {
    const sys::Point2d a(x0, y0), b(x1, y1);
    r->DrawLine(a, b);
}

void Stroke(sys::QuickDraw::IRender* r, double x0, double y0, double x1, double y1, double width) {
    const sys::Point2d points[] = {{x0, y0}, {x1, y1}};
    r->DrawPolyline(points, 2, width, false);
}

void Text(sys::QuickDraw::IRender* r, const std::wstring& text, double x, double y, double height, double angle,
          int alignment) {
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, 1.0);
}

// A number that can be edited in place: white, under its tag.
void Number(sys::QuickDraw::IRender* r, std::intptr_t tag, long long value, double x, double y, double height,
            double angle) {
    r->SetColor(kWhite);
    r->SetTextKey(tag);
    Text(r, std::to_wstring(value), x, y, height, angle, 5);
}

} // namespace

void Zhu_Zjpbt::DrawBars(sys::QuickDraw::IRender* renderer, bool highlighted) {
    (void)highlighted;
    if (renderer == nullptr) return;
    std::int32_t unit = 0;
    const std::int32_t threshold = GetLengthRounding(&unit);
    const double X = x;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Zjpbt_Segment& s = segments[i];
        // Field 3 of piece 2 gets tag 203. Fields must stay below 100 or they would run into the
        // next piece.
        const std::intptr_t tag = static_cast<std::intptr_t>(100 * i);
        const double B = s.bottom, T = s.top, CB = s.columnBottom, CT = s.columnTop;
        const double th = s.topHook, bh = s.bottomHook;
        std::vector<sys::Point2d> bar;
        // The line runs from the bottom hook up to the top hook, and a hook's sign gives its side.
        // A dowel at x 0 from -600 to 500 with a bottom hook of 200 gives (200, -600), (0, -600),
        // (0, 500).
        if (s.dowel && s.bottomHook != 0) bar.emplace_back(X + bh, B);
        bar.emplace_back(X, B);
        bar.emplace_back(X, T);
        if (s.topHook != 0) bar.emplace_back(X + th, T);

        // Subtracted in 64 bits so that extreme values cannot overflow. With the bar top at 3500
        // and the column top at 3000, 500 is written at height 3250, halfway between them.
        const std::int64_t above = std::int64_t{s.top} - s.columnTop;
        if (above > 0) Number(renderer, tag + 1, above, X + 80, T - above / 2.0, 100, kHalfPi);
        if (s.topHook != 0) Number(renderer, tag + 4, std::abs(s.topHook), X + th / 2, T + 50, 50, 0);
        if (s.dowel && s.bottomHook != 0) Number(renderer, tag + 5, std::abs(s.bottomHook), X + bh / 2, B - 40, 50, 0);
        renderer->SetColor(kBarGreen);
        renderer->DrawPolyline(bar.data(), static_cast<int>(bar.size()), 30, false);
        renderer->SetColor(kColumnLine);
        DrawLine(renderer, X - 200, CB, X + 200, CB);
        // A dowel has no column top line, joint symbol, name or length.
        if (s.dowel) continue;
        DrawLine(renderer, X - 200, CT, X + 200, CT);

        renderer->SetColor(kJointRed);
        const double L = s.lapLength;
        switch (s.jointKind) {
        case 0:
            Stroke(renderer, X + 60, B + 60, X - 60, B - 60, 25);
            Stroke(renderer, X + 60, B - 60, X - 60, B + 60, 25);
            break;
        case 1: {
            const sys::Point2d at(X, B);
            renderer->FillCircle(at, 50);
            break;
        }
        case 2:
        case 6:
            Stroke(renderer, X, B + 60, X, B - 60, 50);
            if (s.jointKind == 6) DrawLine(renderer, X - 60, B + 60, X + 60, B - 60);
            break;
        default:
            // Other kinds are drawn as a lap reaching down from the joint: with B at 500 and a
            // length of 875 it ends at -375.
            Stroke(renderer, X, B, X, B - L, 50);
            Number(renderer, tag + 2, s.lapLength, X - 80, B - L / 2, 50, kHalfPi);
            break;
        }

        wchar_t name[sys::GradeDiameter::kFormatCapacity] = {};
        // A negative result from Format counts as an empty name.
        const int n = s.bar.Format(name, false);
        renderer->SetColor(kBarGreen);
        Text(renderer, std::wstring(name, static_cast<std::size_t>(n > 0 ? n : 0)) + L"-", X - 80, (T + B) / 2, 100,
             kHalfPi, 6);
        renderer->SetColor(kLengthGreen);
        renderer->SetTextKey(tag + 3);
        Text(renderer, std::to_wstring(ZjpbtShownLength(s, unit, threshold)), X - 80, (T + B) / 2, 100, kHalfPi, 4);
    }
}

void Zhu_Zjpbt::SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) {
    const std::wstring typed(text != nullptr ? std::wstring(text, length) : std::wstring());
    auto* layout = dynamic_cast<CZongJinPaiBuTu*>(on);
    // An edit with '=' reaches every stack of the canvas; without a canvas only this one.
    std::vector<Zhu_Zjpbt*> stacks = layout != nullptr ? layout->Stacks() : std::vector<Zhu_Zjpbt*>{};
    std::size_t self = stacks.size();
    for (std::size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i] == this) self = i;
    // Also reached when the canvas does not list this stack; the edit then works on this one
    // alone.
    if (self == stacks.size()) {
        stacks = {this};
        self = 0;
    }
    std::vector<ZjpbtSegmentList> lists;
    lists.reserve(stacks.size());
    for (const Zhu_Zjpbt* s : stacks) lists.push_back(s->segments);
    std::vector<char> touched(stacks.size(), 0);
    if (on != nullptr) on->BeginRecord();
    if (layout != nullptr) ++layout->changeCount;
    // Casting a large tag straight to int could hit a real field: 0x1000000CB would become 203.
    const int field = tag > 1000000 ? -1 : static_cast<int>(tag);
    // The callback records a stack once, at its first change. The stack still holds its old
    // segments then, because the edit works on the copies.
    ApplyZjpbtEdit(lists, self, field, typed, [&](std::size_t i) {
        if (touched[i]) return;
        touched[i] = 1;
        if (on != nullptr) on->RecordModify(stacks[i]);
    });
    // Stored before EndRecord, so the new segments belong to the same undo step.
    for (std::size_t i = 0; i < stacks.size(); ++i)
        if (touched[i]) stacks[i]->segments = std::move(lists[i]);
    if (on != nullptr) on->EndRecord();
}

} // namespace pellimor
