// The style table of an xlsx workbook: fonts, cell formats, border sets and fills.

#include "host/quantity/xlsx_style_table.h"

#include <cwctype>
#include <string_view>

namespace {

// Turns fonts and cell looks into stable numbers by linear search over append-only lists.
// FontIndex finds or adds a font. CellFormatIndex first resolves border bits and fill colour to
// indices in their own lists, then finds or adds the combination with font and alignment. Entries
// are not removed or reordered, so an index keeps its meaning for the life of the table.
constexpr std::size_t kMaxFontName = 49;

// Folding goes through towlower one character at a time, so equality beyond ASCII depends on the C
// locale.
bool EqualNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
    }
    return true;
}

std::uint32_t Opaque(std::uint32_t colour) {
    return (colour & 0xFF000000u) == 0 ? colour | 0xFF000000u : colour;
}

} // namespace

int XlsxStyleTable::FontIndex(const wchar_t* name, int size, int style, std::uint32_t colour) {
    const std::wstring_view text = name ? std::wstring_view(name) : std::wstring_view();
    if (size == 0 && style == 0 && colour == 0 && EqualNoCase(text, L"宋体")) return 0;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const XlsxFont& f = fonts_[i];
        if (f.style == style && f.size == size && f.colour == colour && EqualNoCase(f.name, text)) {
            return static_cast<int>(i + 1);
        }
    }
    // Checked before storing, so no listed name exceeds the limit and the search above cannot
    // match a longer one.
    if (text.size() > kMaxFontName) return 0;
    fonts_.push_back(XlsxFont{std::wstring(text), size, style, colour});
    return static_cast<int>(fonts_.size());
}

int XlsxStyleTable::CellFormatIndex(int font, int alignment, int borderBits, std::uint32_t fillColour) {
    // Masked before the default test, so a value such as 0x10 counts as no border.
    borderBits &= 0xF;
    if (font == 0 && alignment == 4 && borderBits == 0 && fillColour == 0) return 0;

    int border = 0;
    if (borderBits != 0) {
        std::size_t i = 0;
        while (i < borders_.size() && borders_[i] != static_cast<std::uint32_t>(borderBits)) ++i;
        if (i == borders_.size()) borders_.push_back(static_cast<std::uint32_t>(borderBits));
        border = static_cast<int>(i + 1);
    }
    int fill = 0;
    if (fillColour != 0) {
        const std::uint32_t colour = Opaque(fillColour);
        std::size_t i = 0;
        while (i < fills_.size() && fills_[i] != colour) ++i;
        if (i == fills_.size()) fills_.push_back(colour);
        fill = static_cast<int>(i + 2);
    }
    // Compares resolved indices, so fill colours 0x00112233 and 0xFF112233 lead to the same
    // format.
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        const XlsxCellFormat& f = formats_[i];
        if (f.font == font && f.alignment == alignment && f.border == border && f.fill == fill) {
            return static_cast<int>(i + 1);
        }
    }
    formats_.push_back(XlsxCellFormat{font, alignment, border, fill});
    return static_cast<int>(formats_.size());
}
