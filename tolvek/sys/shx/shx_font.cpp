// sys::ShxFont: the glyph table of a loaded SHX font.
#include "tolvek/sys/shx/shx_font.h"

#include <cstdlib>
#include <new>

namespace sys {

namespace {
constexpr std::size_t kGlyphSlots = 65536;
}

void ShxFont::FreeTable::operator()(ShxGlyph** slots) const {
    std::free(slots);
}

ShxFont::ShxFont() : table_(static_cast<ShxGlyph**>(std::calloc(kGlyphSlots, sizeof(ShxGlyph*)))) {
    if (!table_) throw std::bad_alloc();
}

ShxGlyph* ShxFont::FindGlyph(const wchar_t* code) const {
    if (code == nullptr) return nullptr;
    wchar_t c = *code;
    if (c == 0x3010) c = L'[';
    if (c == 0x3011) c = L']';
    if (c < 0 || static_cast<std::size_t>(c) >= kGlyphSlots) return nullptr;
    return table_[static_cast<std::size_t>(c)];
}

void ShxFont::SetGlyph(char16_t key, const std::vector<std::uint8_t>& bytes) {
    glyphs_.push_back(std::make_unique<ShxGlyph>(bytes, this));
    table_[key] = glyphs_.back().get();
}

} // namespace sys
