// The line layout of the owner-drawn editors: ui::TextLine::PlaceFrom and the three layout
// operations of ui::GdiPlusHelper (make, draw, highlight).
#include "tolvek/ui/draw/text_layout.h"

#include <algorithm>

#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace ui {

// Places the cells one after another from x using their stored widths, so a line can be moved
// without its font or text. The line's own width does not change.
void TextLine::PlaceFrom(float x) {
    for (TextCell& cell : cells) {
        cell.x = x;
        x += cell.width;
    }
}

// Fills one line with cells placed from 0; LayoutText moves them later if the alignment asks for
// it. The line keeps a pointer into text, not a copy, so the text must outlive any drawing of the
// layout.
void GdiPlusHelper::MeasureLine(TextLine* line, const wchar_t* text, int first, int count, const Gdiplus::Font* font) {
    line->text = text + first;
    line->cells.clear();
    line->cells.reserve(static_cast<std::size_t>(std::max(count, 0)));
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const wchar_t c = text[first + i];
        float width = 0;
        // A line feed keeps a cell of width 0, so its index can be found and selected without
        // widening the line.
        if (c != L'\n') MeasureText(&c, 1, font, &width, nullptr);
        line->cells.push_back(TextCell{x, width, first + i});
        x += width;
    }
    line->width = x;
}

void GdiPlusHelper::LayoutText(const wchar_t* text, int length, const Gdiplus::Font* font, int align,
                               float boxWidth, float boxHeight, bool grow, float lineSpacing, TextLayout* layout,
                               float* textWidth, float* textHeight) {
    // Returns before anything is written, so the layout and both sizes keep what the caller had in
    // them.
    if (font == nullptr || text == nullptr || length <= 0 || layout == nullptr) return;
    // Written so that a spacing that is not a number lays out as 1.0 too.
    float spacing = lineSpacing >= 1.0f ? lineSpacing : 1.0f;
    if (spacing > 2.0f) spacing = 2.0f;
    const float f = FontPixelHeight(font);

    // Lines end at a line feed (which they keep), at a NUL or at the end of the text; a text
    // ending in a line feed has a last, empty line.
    const std::size_t firstNew = layout->size();
    // The loop runs to i == length so that the end of the text closes the last line; that test
    // comes first, so text[length] is not read. For "ab\n" the line feed at 2 closes a line of 3
    // cells, and i = 3 closes an empty one.
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        const bool atEnd = i == length || text[i] == L'\0';
        if (!atEnd && text[i] != L'\n') continue;
        const bool lineFeed = !atEnd;
        TextLine& line = layout->emplace_back();
        MeasureLine(&line, text, start, i - start + (lineFeed ? 1 : 0), font);
        line.lineHeight = f * spacing;
        line.fontHeight = f;
        if (!lineFeed) break;
        start = i + 1;
    }

    // Lines already in the layout are left alone: sizes and placing below cover only those added
    // by this call.
    const std::size_t lineCount = layout->size() - firstNew;
    float widest = 0;
    for (std::size_t k = firstNew; k < layout->size(); ++k)
        widest = std::max(widest, (*layout)[k].width);
    const float tall = f * spacing * static_cast<float>(lineCount);
    if (textWidth != nullptr) *textWidth = widest;
    if (textHeight != nullptr) *textHeight = tall;

    float w = boxWidth;
    float h = boxHeight;
    if (grow) {
        w = std::max(w, widest);
        h = std::max(h, tall);
    }
    // Two bits for each direction: 0 start, 1 centre, 2 end. A value of 3 matches no case below
    // and so acts as 0.
    const int horizontal = align & 3;
    const int vertical = (align >> 2) & 3;
    float offset = 0;
    if (vertical == 1 && h > tall) offset = (h - tall) / 2;
    if (vertical == 2 && h > tall) offset = h - tall;

    // The extra spacing lies above the text of each line.
    float top = offset;
    // With f 20 and spacing 1.5 the text starts 10 below the line's top.
    float textY = offset + (spacing - 1.0f) * f;
    for (std::size_t k = firstNew; k < layout->size(); ++k) {
        TextLine& line = (*layout)[k];
        line.top = top;
        line.textY = textY;
        // MeasureLine has already placed the cells from 0, so a line that fills or exceeds the box
        // needs no move.
        if (horizontal == 1 && w > line.width) line.PlaceFrom((w - line.width) / 2);
        if (horizontal == 2 && w > line.width) line.PlaceFrom(w - line.width);
        top += line.lineHeight;
        textY += line.lineHeight;
    }
}

void GdiPlusHelper::DrawLayout(const TextLayout& layout, const Gdiplus::Font* font, float x, float y) {
    if (brush_ == nullptr || font == nullptr) return;
    // The format is shared with the other text calls, so the alignment is saved here and put back
    // after the loop. Start alignment makes the point given to DrawString the left top of the
    // line.
    const Gdiplus::StringAlignment alignment = format_->GetAlignment();
    const Gdiplus::StringAlignment lineAlignment = format_->GetLineAlignment();
    format_->SetAlignment(Gdiplus::StringAlignmentNear);
    format_->SetLineAlignment(Gdiplus::StringAlignmentNear);
    format_->SetFormatFlags(Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsNoWrap |
                            Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                            Gdiplus::StringFormatFlagsNoFitBlackBox);
    for (const TextLine& line : layout) {
        if (line.cells.empty() || line.text == nullptr) continue;
        graphics_->DrawString(line.text, static_cast<INT>(line.cells.size()), font,
                              Gdiplus::PointF(x + line.cells.front().x, y + line.textY), format_.get(),
                              brush_.get());
    }
    format_->SetAlignment(alignment);
    format_->SetLineAlignment(lineAlignment);
}

// Fills the characters from the lower end up to, but not including, the upper one; the ends may
// come in either order. Each line gets a single rectangle of its full line height, extra spacing
// included.
void GdiPlusHelper::FillLayoutSelection(const TextLayout& layout, float x, float y, int from, int to) {
    if (from > to) std::swap(from, to);
    if (from == to || brush_ == nullptr) return;
    for (const TextLine& line : layout) {
        if (line.cells.empty()) continue;
        if (line.cells.front().index >= to || line.cells.back().index < from) continue;
        float left = line.cells.front().x;
        float right = line.cells.back().x;
        for (const TextCell& cell : line.cells) {
            // The left edge ends at the cell of from, or stays at the line's first cell when the
            // selection began earlier. With 2 to 7 on "abcd\nefgh" the second line starts at index
            // 5, keeps its first cell's x, and stops at index 7.
            if (cell.index <= from) left = cell.x;
            if (cell.index >= to) break;
            right = cell.x + cell.width;
        }
        // A selection of just the line feed has no width and fills nothing.
        if (right > left) graphics_->FillRectangle(brush_.get(), x + left, y + line.top, right - left, line.lineHeight);
    }
}

} // namespace ui
