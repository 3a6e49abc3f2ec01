// The cover shapes on the designer's canvas: drawing in page units, grips, drags and the
// text edits of the context menu. Every committed change marks the page as modified.
#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>

#include "host/print/cover_file.h"
#include "host/print/cover_picture.h"
#include "host/print/cover_service.h"
#include "host/print/cover_shape.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace host::print {
namespace {

using Grip = ui::ShapeControl::Grip;
using Monitor = ui::ShapeControl::Monitor;

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
// The light blue of the page marks and of the tables' placeholder grid.
constexpr std::uint32_t kLightBlue = 0xFFAAAAFFu;
constexpr float kOnePixel = -1.0f;
// A grip stops this far from the opposite side, so a rectangle can neither flip over nor shrink to
// nothing under the mouse.
constexpr float kMinimumSide = 5.0f;

// The steps of a drag that is still going on come with commit false and leave the page unmodified.
void Changed(bool commit) {
    if (commit) coverModified = true;
}

void Outline(Monitor* monitor, const CoverRect& r, std::uint32_t colour) {
    const ui::PointF corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                                   {r.x, r.y + r.height}};
    monitor->DrawPolyline(corners, 4, colour, kOnePixel, true);
}

void Line(Monitor* monitor, float x1, float y1, float x2, float y2, std::uint32_t colour) {
    const ui::PointF a{x1, y1}, b{x2, y2};
    monitor->DrawLine(&a, &b, colour, kOnePixel);
}

// Applies an affine matrix in the GDI+ element order: two pairs of factors, then the offset. With
// {2, 0, 0, 2, 10, 0} the point (5, 5) becomes (20, 10).
ui::PointF Mapped(const float* m, float x, float y) {
    return {m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
}

} // namespace

std::int32_t SteppedFontSize(std::int32_t s, bool up) {
    if (up) {
        if (s < 14) return s + 1;
        // Integer division lands on the next even size: 14 and 15 both give 16, and 27 gives 28.
        if (s < 28) return ((s + 2) / 2) * 2;
        if (s < 36) return 36;
        if (s < 48) return 48;
        if (s < 72) return 72;
        // A size of 72 or more has no higher step and comes back unchanged, which callers take as
        // "no change".
        return s;
    }
    // A size between two steps drops to the nearest lower one: 100 gives 72, and 60 gives 48.
    if (s > 72) return 72;
    if (s > 48) return 48;
    if (s > 36) return 36;
    if (s > 28) return 28;
    // The mirror of the way up: 28 gives 26, 17 gives 16, and both 16 and 15 give 14.
    if (s > 14) return ((s - 1) / 2) * 2;
    if (s > 8) return s - 1;
    return s;
}

// ---- texts ----

void CoverText::Draw(Monitor* monitor) {
    // The font is asked for once and kept until something that changes the name or size sets the
    // handle back to 0. The name is passed with its "$", if it has one.
    if (fontHandle == 0) fontHandle = monitor->GetFont(fontName.c_str(), static_cast<float>(fontSize));
    std::wstring shown;
    ExpandFields(shown);
    // An empty text would leave nothing on the canvas to see; the "?" is only drawn and never
    // enters the stored text, so it does not print.
    if (shown.empty()) shown = L"?";
    const ui::PointF anchor{x, y};
    // The text is the canvas's editable value: a double click edits it as typed.
    monitor->SetTextId(1);
    monitor->DrawString(shown.c_str(), &anchor, fontHandle, 0.0f, alignment & 3, IsSelected() ? kRed : kBlack,
                        1.0f);
    // Back to 0, so that what is drawn next does not carry this text's id.
    monitor->SetTextId(0);
}

void CoverText::GetGrips(ui::ShapeControl::GripList* grips) { grips->Add(Grip(this, {x, y}, 1, Grip::kRound)); }

void CoverText::MoveGrip(int index, const ui::PointF* delta, bool commit) {
    if (index != 1) return;
    x += delta->X;
    y += delta->Y;
    Changed(commit);
}

void CoverText::SetText(int, const wchar_t* value, int length) {
    if (value == nullptr) return;
    // A negative length means the value ends at its terminating zero.
    text.assign(value, length >= 0 ? static_cast<std::size_t>(length) : std::wcslen(value));
    coverModified = true;
}

// Only the anchor is mapped; the font size stays, and the page is not marked as modified here.
void CoverText::Transform(const float* m) {
    const ui::PointF p = Mapped(m, x, y);
    x = p.X;
    y = p.Y;
}

void CoverText::Move(const ui::PointF* delta, bool commit) {
    x += delta->X;
    y += delta->Y;
    Changed(commit);
}

void CoverText::ToggleBold() {
    if (fontName.empty() || fontName[0] != L'$')
        fontName.insert(fontName.begin(), L'$');
    else
        fontName.erase(0, 1);
    // The cached handle belongs to the other weight, so the next Draw has to ask again.
    fontHandle = 0;
    coverModified = true;
}

void CoverText::SetAlignment(std::int32_t a) {
    // Choosing the alignment already in force must not mark the page as modified.
    if (a == alignment) return;
    alignment = a;
    coverModified = true;
}

void CoverText::StepFontSize(bool up) {
    const std::int32_t next = SteppedFontSize(fontSize, up);
    // At either end of the ladder the size stays the same and the page stays unmodified.
    if (next == fontSize) return;
    fontSize = next;
    fontHandle = 0;
    coverModified = true;
}

// ---- lines ----

void CoverLine::Draw(Monitor* monitor) { Line(monitor, startX, startY, endX, endY, kBlack); }

void CoverLine::GetGrips(ui::ShapeControl::GripList* grips) {
    // The index given here comes back in MoveGrip, where 1 is the start and anything else the end.
    // Each grip also carries the opposite end of the line.
    grips->Add(Grip(this, {startX, startY}, 1, 0, {endX, endY}));
    grips->Add(Grip(this, {endX, endY}, 2, 0, {startX, startY}));
}

void CoverLine::MoveGrip(int index, const ui::PointF* delta, bool commit) {
    if (index == 1) {
        startX += delta->X;
        startY += delta->Y;
    } else {
        endX += delta->X;
        endY += delta->Y;
    }
    Changed(commit);
}

void CoverLine::Transform(const float* m) {
    const ui::PointF a = Mapped(m, startX, startY), b = Mapped(m, endX, endY);
    startX = a.X;
    startY = a.Y;
    endX = b.X;
    endY = b.Y;
}

void CoverLine::Move(const ui::PointF* delta, bool commit) {
    startX += delta->X;
    startY += delta->Y;
    endX += delta->X;
    endY += delta->Y;
    Changed(commit);
}

// ---- rectangles and what is drawn in one ----

void CoverRect::Draw(Monitor* monitor) { Outline(monitor, *this, kBlack); }

// Numbered clockwise from the top left corner; MoveGrip works out from these numbers which sides
// move.
void CoverRect::GetGrips(ui::ShapeControl::GripList* grips) {
    grips->Add(Grip(this, {x, y}, 1, 0));
    grips->Add(Grip(this, {x + width, y}, 2, 0));
    grips->Add(Grip(this, {x + width, y + height}, 3, 0));
    grips->Add(Grip(this, {x, y + height}, 4, 0));
}

void CoverRect::MoveGrip(int index, const ui::PointF* delta, bool commit) {
    // Taken before x and y change, because these are the sides that stay put when the left or top
    // is dragged.
    const float right = x + width, bottom = y + height;
    const float dx = delta->X, dy = delta->Y;
    const bool left = index == 1 || index == 4, top = index == 1 || index == 2;
    if (index < 1 || index > 4) return;
    if (left) {
        // With x = 100 and width 50, a drag by 60 would reach 160; it stops at 145, and the width
        // is 5.
        x = std::min(x + dx, right - kMinimumSide);
        width = right - x;
    } else {
        // With x = 100 and width 50, a drag by -48 would put the right side at 102; it is held at
        // 105, so the width is again 5.
        width = std::max(x + kMinimumSide, right + dx) - x;
    }
    if (top) {
        y = std::min(y + dy, bottom - kMinimumSide);
        height = bottom - y;
    } else {
        height = std::max(y + kMinimumSide, bottom + dy) - y;
    }
    Changed(commit);
}

// Maps the origin alone, so a matrix that scales moves the rectangle without resizing it.
void CoverRect::Transform(const float* m) {
    const ui::PointF p = Mapped(m, x, y);
    x = p.X;
    y = p.Y;
}

void CoverRect::Move(const ui::PointF* delta, bool commit) {
    x += delta->X;
    y += delta->Y;
    Changed(commit);
}

void CoverTableG::Draw(Monitor* monitor) {
    Outline(monitor, *this, kBlack);
    if (textFont == 0) textFont = monitor->GetFont(L"宋体", 9.0f);
    // The same limit as in CoverTableG::Print; the two must agree, or the designer would show
    // another layout than the printed page.
    const bool down = height > 0.7f * width;
    CoverService* service = CoverService::current;
    if (service == nullptr) {
        // No list to show: a light grid and the table's name say where it will go.
        if (down) {
            Line(monitor, x + width / 2, y, x + width / 2, y + height, kLightBlue);
            // About one grid row per 20 units: a height of 130 gives n = 6 and five inner lines.
            // Below a height of 40 the loop does not run, so an n of 0 never divides.
            const int n = static_cast<int>(height / 20);
            for (int k = 1; k < n; ++k) {
                const float at = y + static_cast<float>(k) * height / static_cast<float>(n);
                Line(monitor, x, at, x + width, at, kLightBlue);
            }
        } else {
            Line(monitor, x, y + height / 2, x + width, y + height / 2, kLightBlue);
            const int n = static_cast<int>(width / 40);
            for (int k = 1; k < n; ++k) {
                const float at = x + static_cast<float>(k) * width / static_cast<float>(n);
                Line(monitor, at, y, at, y + height, kLightBlue);
            }
        }
        const ui::PointF middle{x + width / 2, y + height / 2};
        const wchar_t* caption = std::string(TypeTag()) == "TabG" ? L"重量统计表" : L"接头统计表";
        monitor->DrawString(caption, &middle, textFont, 0.0f, 1 | 4, kLightBlue, 0.7f);
        return;
    }
    // Filled on the first draw that has a service and kept with the shape after that; while the
    // service gives no rows, each draw asks again.
    if (rows.empty()) {
        if (std::string(TypeTag()) == "TabG")
            service->WeightTable(rows);
        else
            service->JointTable(rows);
    }
    if (rows.empty()) return;
    if (symbolFont == 0) symbolFont = monitor->GetFont(L"DODI", 9.0f);
    auto keyFont = [&](const std::wstring& key) {
        return !key.empty() && std::iswalpha(static_cast<wint_t>(key[0])) ? symbolFont : textFont;
    };
    auto centred = [&](const std::wstring& text, int font, float cx, float cy) {
        const ui::PointF at{cx, cy};
        monitor->DrawString(text.c_str(), &at, font, 0.0f, 1 | 4, kBlack, 1.0f);
    };
    const float n = static_cast<float>(rows.size());
    if (down) {
        const float c = width / 2, m = height / n;
        Line(monitor, x + c, y, x + c, y + height, kBlack);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float top = y + static_cast<float>(i) * m;
            if (i > 0) Line(monitor, x, top, x + width, top, kBlack);
            // The canvas centres a string on a point, so the middle of the cell is passed, where
            // printing passes the cell's box.
            centred(rows[i].first, keyFont(rows[i].first), x + c / 2, top + m / 2);
            centred(rows[i].second, textFont, x + c + c / 2, top + m / 2);
        }
    } else {
        const float c = height / 2, m = width / n;
        Line(monitor, x, y + c, x + width, y + c, kBlack);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float left = x + static_cast<float>(i) * m;
            if (i > 0) Line(monitor, left, y, left, y + height, kBlack);
            centred(rows[i].first, keyFont(rows[i].first), left + m / 2, y + c / 2);
            centred(rows[i].second, textFont, left + m / 2, y + c + c / 2);
        }
    }
}

void CoverImage::Draw(Monitor* monitor) {
    if (IsSelected()) Outline(monitor, *this, kBlack);
    // Decoded anew on each draw and held until DrawImage has returned; the default picture is
    // borrowed and not freed here.
    std::unique_ptr<Gdiplus::Image> own = DecodeCoverPicture(png.get());
    Gdiplus::Image* picture = own ? own.get() : DefaultCoverPicture();
    if (picture) monitor->DrawImage(picture, x, y, width, height);
}

} // namespace host::print
