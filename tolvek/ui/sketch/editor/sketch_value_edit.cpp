// ui::SketchEditControl::ValueEdit: the in-place editor of one value text, drawn over the
// sketch in sketch units. It has a caret, a selection, typing and backspace; no caret keys,
// no Delete and no clipboard.
#include <cmath>
#include <cwctype>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/editor/sketch_edit_control.h"

namespace ui {

namespace {

// The width of text[from, to) with the font.
float WidthOf(GdiPlusHelper* painter, const std::wstring& text, int from, int to, SketchFont font) {
    // An empty range has no width and is not passed on to be measured.
    if (to <= from) return 0;
    float w = 0;
    float h = 0;
    painter->MeasureText(text.data() + from, to - from, font, &w, &h);
    return w;
}

} // namespace

// Puts anchor and caret in order and limits them to the text, so that a drag to the left and an
// anchor of -1 need no special care elsewhere. Anchor 5 and caret 2 in a text of four characters
// give 2 and 4.
void SketchEditControl::ValueEdit::GetSelection(int* a, int* b) const {
    int first = selectionAnchor;
    int second = caret;
    if (second < first) std::swap(first, second);
    if (first < 0) first = 0;
    const int length = static_cast<int>(text.size());
    if (second > length) second = length;
    if (first > second) first = second;
    *a = first;
    *b = second;
}

// Undoes the translation and rotation that Draw sets up, giving a point that can be compared with
// the box. With an angle of 90, a point 10 below the anchor, (0,10), becomes (10,0), which is 10
// along the text.
Vec2f SketchEditControl::ValueEdit::ToTextFrame(Vec2f point) const {
    Vec2f p{point.x - anchorX, point.y - anchorY};
    if (angle != 0) {
        const float radians = -angle / 57.29578f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        p = {p.x * c - p.y * s, p.x * s + p.y * c};
    }
    return p;
}

void SketchEditControl::ValueEdit::Draw(GdiPlusHelper* painter) {
    const int length = static_cast<int>(text.size());
    float w = 0;
    float h = 0;
    if (length == 0) {
        float ignored = 0;
        // An empty text still needs a height for its box and caret, so a sample letter supplies
        // it.
        painter->MeasureText(L"A", 1, font, &ignored, &h);
    } else {
        painter->MeasureText(text.data(), length, font, &w, &h);
    }
    // The low two bits of align are horizontal (1 centred, 2 right), the next two vertical (4
    // middle, 8 bottom). Align 5 with a text of 40 by 10 gives ox -20 and oy -5, and a box from
    // -24 to 24 and -10 to 10.
    const int horizontal = align & 3;
    const int vertical = align & 12;
    const float ox = horizontal == 1 ? -w / 2 : (horizontal == 2 ? -w : 0);
    const float oy = vertical == 4 ? -h / 2 : (vertical == 8 ? -h : 0);
    // OnClick and IndexAt work with the box stored here, so hit tests are valid once the text has
    // been drawn. IndexAt adds the same margin of 4 back to find where the text starts.
    boxLeft = ox - 4;
    boxRight = ox + w + 4;
    boxTop = oy - 5;
    boxBottom = oy + h + 5;

    int a = 0;
    int b = 0;
    GetSelection(&a, &b);
    float selectionLeft = 0;
    float selectionRight = 0;
    float caretX = ox;
    if (a != b) {
        selectionLeft = a > 0 ? ox + WidthOf(painter, text, 0, a, font) : ox;
        // A selection that reaches the end uses the full measured width, so its edge agrees with
        // the text and with the caret position there.
        selectionRight = b < length ? selectionLeft + WidthOf(painter, text, a, b, font) : ox + w;
    } else if (a == length) {
        caretX = ox + w;
    } else if (a > 0) {
        caretX = ox + WidthOf(painter, text, 0, a, font);
    }

    const Gdiplus::GraphicsState state = painter->SaveState();
    painter->Translate(anchorX, anchorY);
    painter->Rotate(angle);
    // Painted before the text, so the highlight lies behind the letters.
    if (a != b) {
        painter->SetFillColor(0x640000FF);
        painter->FillRectangle(selectionLeft, oy, selectionRight - selectionLeft, h);
    }
    painter->SetPen(0x00FF00, 1);
    painter->DrawRectangle(boxLeft, boxTop, boxRight - boxLeft, boxBottom - boxTop);
    if (a == b) {
        painter->SetPen(0, 1);
        painter->DrawLine(caretX, oy, caretX, oy + h);
    }
    painter->SetFillColor(0xFF0000);
    painter->SetTextAlign(align);
    painter->DrawTextAt(text.data(), length, font, 0, 0);
    painter->RestoreState(state);
}

// x is in the text frame, as ToTextFrame returns it. The result is the gap nearest to x, from 0 to
// the length: with two characters 10 wide starting at 0, x = 4 gives 0, 12 gives 1 and 15 gives 2.
int SketchEditControl::ValueEdit::IndexAt(HWND window, float x) const {
    const int length = static_cast<int>(text.size());
    if (length == 0) return 0;
    HDC dc = GetDC(window);
    int index = length;
    {
        // The inner block ends the helper's life before the device context it measures with is
        // released.
        GdiPlusHelper measure(dc);
        float left = boxLeft + 4;
        for (int i = 0; i < length; ++i) {
            float w = 0;
            float h = 0;
            measure.MeasureText(text.data() + i, 1, font, &w, &h);
            if (x < left + w / 2) {
                index = i;
                break;
            }
            left += w;
        }
    }
    if (dc != nullptr) ReleaseDC(window, dc);
    return index;
}

// False means the point is outside the box and nothing changed. A click inside drops the selection
// and returns true even when the caret was already there.
bool SketchEditControl::ValueEdit::OnClick(HWND window, Vec2f point) {
    const Vec2f p = ToTextFrame(point);
    if (p.x < boxLeft || p.x > boxRight || p.y < boxTop || p.y > boxBottom) return false;
    const int i = IndexAt(window, p.x);
    if (selectionAnchor != caret || i != selectionAnchor) {
        selectionAnchor = caret = i;
        if (window != nullptr) InvalidateRect(window, nullptr, TRUE);
    }
    return true;
}

bool SketchEditControl::ValueEdit::OnDrag(HWND window, Vec2f point) {
    // A negative anchor means that no click has set it yet, so there is no point to drag from. The
    // box is not tested, so dragging beyond the text selects up to its end.
    if (selectionAnchor < 0) return false;
    const int i = IndexAt(window, ToTextFrame(point).x);
    if (i == caret) return false;
    caret = i;
    return true;
}

bool SketchEditControl::ValueEdit::OnChar(wchar_t ch) {
    int a = 0;
    int b = 0;
    GetSelection(&a, &b);
    const auto c = static_cast<wint_t>(ch);
    if (std::iswalnum(c) || std::iswpunct(c) || ch == L' ') {
        // Replaces the selection, or inserts when a equals b. In "1250" with 1 ... 3 selected,
        // typing 3 gives "130" with the caret at 2.
        text.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), 1, ch);
        selectionAnchor = caret = a + 1;
        return true;
    }
    if (ch == 8) {
        if (a != b) {
            text.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
            selectionAnchor = caret = a;
        } else if (a > 0) {
            text.erase(static_cast<std::size_t>(a - 1), 1);
            selectionAnchor = caret = a - 1;
        }
        // Backspace counts as handled even at the start of the text, where there is nothing to
        // remove.
        return true;
    }
    return false;
}

void SketchEditControl::ValueEdit::Commit() {
    if (element == nullptr) return;
    // The result is not looked at: a refused text leaves the old value in the sketch and the
    // editor closes all the same. SetValue has to run before Close clears the element.
    element->SetValue(this);
    Close();
}

void SketchEditControl::ValueEdit::Close() {
    // A null element marks the editor as closed, which makes a second Commit do nothing. The
    // element itself is not deleted here.
    element = nullptr;
}

} // namespace ui
