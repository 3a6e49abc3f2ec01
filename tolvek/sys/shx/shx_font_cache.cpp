// The process-wide SHX font cache and the loader that fills it.
#include "tolvek/sys/shx/shx_font_cache.h"

#include <cstring>

#include "tolvek/sys/shx/shx_code_page.h"
#include "tolvek/sys/shx/shx_font_reader.h"
#include "tolvek/sys/shx/shx_reader.h"

namespace sys {

namespace {

// Font units to text heights, by the font's exact name; 1 for any other name.
float ScaleFactorOf(const char* name) {
    struct Scale {
        const char* name;
        float factor;
    };
    static const Scale kScales[] = {
        {"VODADUV", 1.0f / 25.0f},  {"ZEDADOD", 1.0f / 130.0f}, {"GBCBIG", 1.0f / 90.0f},
        {"SONGBIG", 1.0f / 100.0f}, {"HZTXT", 1.0f / 130.0f},   {"TIMES", 1.0f / 130.0f},
    };
    for (const Scale& s : kScales)
        if (std::strcmp(name, s.name) == 0) return s.factor;
    return 1.0f;
}

} // namespace

ShxFontCache& ShxFontCache::Instance() {
    static ShxFontCache cache;
    return cache;
}

ShxFont* ShxFontCache::Find(const char* name) const {
    for (const auto& f : fonts_)
        if (f->name == name) return f.get();
    return nullptr;
}

ShxFont* ShxFontCache::Add(std::unique_ptr<ShxFont> font) {
    if (font == nullptr || Count() >= kCapacity) return nullptr;
    fonts_.push_back(std::move(font));
    return fonts_.back().get();
}

std::unique_ptr<ShxFont> ReadShxFont(const char* name, const void* bytes, int size) {
    if (name == nullptr || name[0] == '\0') return nullptr;
    ShxReader reader(static_cast<const std::uint8_t*>(bytes), size);
    std::unique_ptr<ShxFont> font;
    switch (reader.ReadHeader()) {
    case 1:
        font = ReadShapesFont(reader, ShapeFontCodePage(name, 437));
        break;
    case 2:
        font = ReadShapesFont(reader, ShapeFontCodePage(name, 1252));
        break;
    case 3: {
        const int codePage = BigFontCodePage(name);
        if (codePage != 0) font = ReadBigFont(reader, codePage);
        break;
    }
    case 4:
        font = ReadUniFont(reader);
        break;
    default:
        break;
    }
    if (font == nullptr) return nullptr;
    font->name = name;
    font->scaleFactor = ScaleFactorOf(name);
    return font;
}

ShxFont* LoadShxFont(const char* name, const void* bytes, int size) {
    if (name == nullptr || name[0] == '\0') return nullptr;
    ShxFontCache& cache = ShxFontCache::Instance();
    if (ShxFont* cached = cache.Find(name)) return cached;
    if (cache.Count() >= ShxFontCache::kCapacity) return nullptr;
    return cache.Add(ReadShxFont(name, bytes, size));
}

} // namespace sys
