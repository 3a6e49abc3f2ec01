// sys::ShxFont: one loaded SHX font, its metrics and its glyphs by UTF-16 code unit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/shx/shx_glyph.h"

namespace sys {

struct ShxFont {
    ShxFont();
    ShxFont(const ShxFont&) = delete;
    ShxFont& operator=(const ShxFont&) = delete;

    // The glyph for a character: U+3010 and U+3011 use the font's '[' and ']'; null when
    // the font has none (and for code points beyond the 16-bit range).
    ShxGlyph* FindGlyph(const wchar_t* code) const;
    // Stores a glyph of these shape bytes at `key`, replacing what was there.
    void SetGlyph(char16_t key, const std::vector<std::uint8_t>& bytes);

    int above = 0; // height of capitals in font units
    int below = 0;
    int modes = 0;
    int encoding = 0;      // unicode fonts only
    int embeddingType = 0; // unicode fonts only
    int bigFontHeight = 0; // big fonts with the 5-byte information record only
    int bigFontWidth = 0;
    float scaleFactor = 1.0f; // text heights per font unit
    // The name the font was loaded under, whole.
    std::string name;

private:
    // One slot per UTF-16 code unit, so that a lookup is one index. The slots come from
    // calloc: the system hands a block this large over already zeroed, so loading a font
    // does not clear half a megabyte, and slots never used cost no memory.
    struct FreeTable {
        void operator()(ShxGlyph** slots) const;
    };
    std::unique_ptr<ShxGlyph*[], FreeTable> table_;
    // Every glyph read, in file order; a replaced glyph stays until the font goes.
    std::vector<std::unique_ptr<ShxGlyph>> glyphs_;
};

} // namespace sys
