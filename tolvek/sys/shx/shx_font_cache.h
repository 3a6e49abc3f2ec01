// sys::ShxFontCache and sys::LoadShxFont: the process-wide fonts, loaded once by name.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/shx/shx_font.h"

namespace sys {

// The loaded fonts in the order they came, found by the exact (case-sensitive) name.
// Fonts stay until the process ends. The cache holds at most kCapacity fonts: loading
// an eleventh distinct font gives no font, so that outside names cannot make it grow
// without bound.
class ShxFontCache {
public:
    static constexpr int kCapacity = 10;

    static ShxFontCache& Instance();

    ShxFont* Find(const char* name) const;
    // Takes the font; null (and the font is dropped) when the cache is full.
    ShxFont* Add(std::unique_ptr<ShxFont> font);
    int Count() const { return static_cast<int>(fonts_.size()); }

private:
    std::vector<std::unique_ptr<ShxFont>> fonts_;
};

// The font of this name: the cached one when the name was loaded before (the bytes are
// then not looked at), else the font read from the bytes, which is cached. Null for an
// empty name, data that is no readable SHX font, a big font whose name implies no code
// page, and when the cache is full; nothing is cached then. The bytes are copied, so the
// caller may free them afterwards.
ShxFont* LoadShxFont(const char* name, const void* bytes, int size);

// What LoadShxFont does past the cache: reads the font and gives it its name and scale
// factor, or null. The caller owns the result.
std::unique_ptr<ShxFont> ReadShxFont(const char* name, const void* bytes, int size);

} // namespace sys
