// ui::DataGridView::TextBoxView: editing one value of a sketch cell in place - opening it by
// a press or by its tag, the caret and selection, typing, the keys, committing and painting.
#include "tolvek/ui/grid/text_box_view.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/in_pick_text_draw.h"
#include "tolvek/ui/grid/window_dc.h"

namespace ui {

namespace {

constexpr std::uint32_t kTextSelectionFill = 0x640000FF;
constexpr std::uint32_t kBoxPen = 0xFF00FF00;
constexpr std::uint32_t kCaretPen = 0xFF000000;
constexpr std::uint32_t kValueText = 0xFFFF0000;

} // namespace

// ---- opening and closing ----

DataGridView::TextBoxView* DataGridView::TextBoxView::OpenAt(float x, float y, int pickColumn, int pickRow) {
    if (grid_->document_ == nullptr) return nullptr;
    tag = 0;
    InPickTextDraw sink = InPickTextDraw::AtPoint(grid_, x, y);
    grid_->document_->DrawSketch(&sink, pickColumn, pickRow, grid_->GetColumnWidth(pickColumn),
                                 grid_->GetRowHeight(pickRow));
    if (!sink.Found() || (tag & 0x100) == 0) return nullptr;
    Open(pickColumn, pickRow);
    return this;
}

bool DataGridView::TextBoxView::OpenByTag(int tagColumn, int tagRow, int wantedTag) {
    if (grid_->document_ == nullptr) return false;
    InPickTextDraw sink = InPickTextDraw::ForTag(grid_, wantedTag);
    grid_->document_->DrawSketch(&sink, tagColumn, tagRow, grid_->GetColumnWidth(tagColumn),
                                 grid_->GetRowHeight(tagRow));
    if (!sink.Found()) return false;
    Open(tagColumn, tagRow);
    return true;
}

void DataGridView::TextBoxView::Open(int beginColumn, int beginRow) {
    column = beginColumn;
    row = beginRow;
    anchor = 0;
    caret = static_cast<int>(text.size());
    selecting = false;
    initialText = text;
}

void DataGridView::TextBoxView::SendIfChanged() {
    if (text == initialText || grid_->document_ == nullptr) return;
    grid_->ForgetRowTops(); // a row's height may follow its sketch
    grid_->document_->SetSketchValue(text.c_str(), column, row, tag);
}

void DataGridView::TextBoxView::Commit() {
    if (grid_->activeView_ != this) return;
    SendIfChanged();
    grid_->activeView_ = nullptr;
    grid_->InvalidateCells();
}

// ---- coordinates ----

void DataGridView::TextBoxView::ToValueCoordinates(float x, float y, float* lx, float* ly) const {
    const float zoom = grid_->zoom_;
    float vx = (x - cellX) / zoom - positionX;
    float vy = (y - cellY) / zoom - positionY;
    if (angle != 0) {
        const float a = -angle / 57.29578f;
        const float rx = vx * std::cos(a) - vy * std::sin(a);
        const float ry = vx * std::sin(a) + vy * std::cos(a);
        vx = rx;
        vy = ry;
    }
    if (lx != nullptr) *lx = vx;
    if (ly != nullptr) *ly = vy;
}

void DataGridView::TextBoxView::GetSelectionSpan(int* start, int* end) const {
    const int length = static_cast<int>(text.size());
    if (start != nullptr) *start = std::max(std::min(anchor, caret), 0);
    if (end != nullptr) *end = std::min(std::max(anchor, caret), length);
}

float DataGridView::TextBoxView::MeasureSpan(GdiPlusHelper* graphics, int first, int count) {
    if (count <= 0) return 0;
    float w = 0;
    float h = 0;
    graphics->MeasureText(text.c_str() + first, count, grid_->GetFont(fontIndex), &w, &h);
    return w;
}

int DataGridView::TextBoxView::CharIndexAt(float x) {
    if (text.empty()) return 0;
    WindowDc dc(grid_->Hwnd());
    if (dc.Get() == nullptr) return static_cast<int>(text.size());
    GdiPlusHelper graphics(dc.Get());
    float d = boxLeft + 4;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const float w = MeasureSpan(&graphics, i, 1);
        if (x < d + w / 2) return i;
        d += w;
    }
    return length;
}

// ---- mouse ----

bool DataGridView::TextBoxView::OnMouseDown(int x, int y, int button) {
    if (button != 1 || grid_->activeView_ != this || !visible) return false;
    float lx = 0;
    float ly = 0;
    ToValueCoordinates(static_cast<float>(x), static_cast<float>(y), &lx, &ly);
    if (lx >= boxLeft && lx <= boxRight && ly >= boxTop && ly <= boxBottom) {
        anchor = caret = CharIndexAt(lx);
        selecting = true;
        return true;
    }
    // A press elsewhere commits and goes on to the other views, which may open another value.
    Commit();
    return false;
}

void DataGridView::TextBoxView::OnMouseMove(int x, int y, int keys) {
    if (!selecting || keys != 1) return;
    float lx = 0;
    ToValueCoordinates(static_cast<float>(x), static_cast<float>(y), &lx, nullptr);
    const int i = CharIndexAt(lx);
    if (i == caret) return;
    caret = i;
    grid_->InvalidateCells();
}

void DataGridView::TextBoxView::OnDoubleClick(int, int, int) {}

// ---- keyboard ----

bool DataGridView::TextBoxView::OnChar(int character) {
    int s = 0;
    int e = 0;
    GetSelectionSpan(&s, &e);
    const auto ch = static_cast<wint_t>(character);
    if (character == L' ' || std::iswalnum(ch) || std::iswpunct(ch)) {
        if (e > s) text.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
        text.insert(text.begin() + s, static_cast<wchar_t>(character));
        anchor = caret = s + 1;
        grid_->InvalidateCells();
        return true;
    }
    if (character == 8) {
        if (e > s) {
            text.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
            anchor = caret = s;
        } else if (s > 0) {
            text.erase(static_cast<std::size_t>(s - 1), 1);
            anchor = caret = s - 1;
        }
        grid_->InvalidateCells();
        return true;
    }
    return false;
}

bool DataGridView::TextBoxView::OnKeyDown(int key) {
    int s = 0;
    int e = 0;
    GetSelectionSpan(&s, &e);
    const int length = static_cast<int>(text.size());
    switch (key) {
    case VK_DELETE:
        if (s == e) {
            if (s < length) text.erase(static_cast<std::size_t>(s), 1);
        } else {
            text.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
            anchor = caret = s;
        }
        grid_->InvalidateCells();
        return true;
    case VK_LEFT:
    case VK_RIGHT: {
        const int before = caret;
        const int beforeAnchor = anchor;
        if (s != e)
            anchor = caret = key == VK_LEFT ? s : e;
        else if (key == VK_LEFT && s > 0)
            anchor = caret = s - 1;
        else if (key == VK_RIGHT && s < length)
            anchor = caret = s + 1;
        if (caret != before || anchor != beforeAnchor) grid_->InvalidateCells();
        return true;
    }
    case VK_RETURN:
        SendIfChanged();
        grid_->activeView_ = nullptr;
        grid_->InvalidateCells();
        return true;
    case VK_TAB: {
        SendIfChanged();
        const bool next = OpenByTag(column, row, tag + 1);
        if (!next) grid_->activeView_ = nullptr;
        grid_->InvalidateCells();
        return next;
    }
    default:
        return false;
    }
}

// ---- painting ----

void DataGridView::TextBoxView::Paint(GdiPlusHelper* g) {
    if (grid_->activeView_ != this || !visible) return;
    const Gdiplus::Font* font = grid_->GetFont(fontIndex);
    const int length = static_cast<int>(text.size());
    float w = 0;
    float h = 0;
    if (length > 0) {
        g->MeasureText(text.c_str(), length, font, &w, &h);
    } else {
        g->MeasureText(L"A", 1, font, &w, &h);
        w = 0;
    }
    const int horizontal = format & 3;
    const int vertical = format & 0xC;
    const float ox = horizontal == 1 ? -w / 2 : horizontal == 2 ? -w : 0.0f;
    const float oy = vertical == 4 ? -h / 2 : vertical == 8 ? -h : 0.0f;
    boxLeft = ox - 4;
    boxRight = ox + w + 4;
    boxTop = oy - 2;
    boxBottom = oy + h + 2;

    int s = 0;
    int e = 0;
    GetSelectionSpan(&s, &e);
    auto prefixX = [&](int index) {
        if (index <= 0) return ox;
        if (index >= length) return ox + w;
        return ox + MeasureSpan(g, 0, index);
    };

    const auto state = g->SaveState();
    g->Translate(cellX, cellY);
    g->Scale(grid_->zoom_, grid_->zoom_);
    g->Translate(positionX, positionY);
    if (angle != 0) g->Rotate(angle);
    if (s != e) {
        const float from = prefixX(s);
        const float to = e >= length ? ox + w : from + MeasureSpan(g, s, e - s);
        g->SetFillColor(kTextSelectionFill);
        g->FillRectangle(from, oy, to - from, h);
    }
    g->SetPen(kBoxPen, 1);
    g->DrawRectangle(boxLeft, boxTop, boxRight - boxLeft, boxBottom - boxTop);
    if (s == e) {
        const float caretX = prefixX(s);
        g->SetPen(kCaretPen, 1);
        g->DrawLine(caretX, oy, caretX, oy + h);
    }
    g->SetFillColor(kValueText);
    g->SetTextAlign(format & 0xF);
    g->DrawTextAt(text.c_str(), length, font, 0, 0);
    g->RestoreState(state);
}

} // namespace ui
