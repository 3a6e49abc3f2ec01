// The text engine: GDI+'s contexts on the layer's shared font map, fontconfig lookups and
// private font files.
#include "platform/gdiplus/font_engine.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <map>

#include "platform/gdi/face_aliases.h"
#include "platform/gdi/font_map.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/kernel/case_insensitive_path.h"
#include "platform/gdi/private_font_file.h"

namespace platform::gdiplus {
namespace {

using platform::gdi::AddApplicationFont;
using platform::gdi::GdiGuard;
using platform::gdi::GdiLock;
using platform::gdi::SharedFontConfig;

// Resolves family names to faces pango can load, registers private fonts, and supplies the
// contexts, per-em metrics and text conversions that GDI+ text needs. A name is looked up in
// fontconfig first and then among the face aliases. The public functions that reach fontconfig or
// load fonts take the GDI lock, while the helpers in the unnamed namespace count on their caller
// holding it. MetricsOf calls TextContext with the lock already held, so the lock has to be
// re-entrant. The contexts and the metrics cache live as long as the process.
bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

// Lists fonts instead of matching them: FcFontMatch would return the nearest font for an unknown
// name, while FcFontList leaves the set empty.
bool FamilyInstalled(const std::string& family) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fs = FcFontList(SharedFontConfig(), pat, os);
    bool found = fs && fs->nfont > 0;
    if (fs)
        FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return found;
}

// Finds the families by the path the font was registered under, so the file must be in the shared
// configuration already. A file may hold several faces; those of one family give a single entry.
std::vector<std::wstring> FamiliesOfFile(const std::string& path) {
    std::vector<std::wstring> out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fs = FcFontList(SharedFontConfig(), pat, os);
    for (int i = 0; fs && i < fs->nfont; ++i) {
        FcChar8* fam = nullptr;
        // The string belongs to the pattern inside fs, so it is converted to a copy before the set
        // is destroyed.
        if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            std::wstring w = WideFromUtf8(reinterpret_cast<const char*>(fam));
            bool seen = false;
            for (const std::wstring& f : out)
                seen |= f == w;
            if (!seen)
                out.push_back(w);
        }
    }
    if (fs)
        FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return out;
}

// Private collections keep their fonts for the process: families outlive their collection.
Gdiplus::Status AddFile(const std::string& path, std::vector<std::wstring>* families) {
    if (AddApplicationFont(path) == 0) return Gdiplus::FileNotFound;
    *families = FamiliesOfFile(path);
    // A file that was accepted but yields no family name is unregistered again, so a failed call
    // leaves no font behind.
    if (families->empty()) {
        platform::gdi::RemoveApplicationFont(path);
        return Gdiplus::FileNotFound;
    }
    return Gdiplus::Ok;
}

} // namespace

// Creates each of the two contexts on first use and keeps it. The caller borrows the pointer and
// must not unref it.
PangoContext* TextContext(bool antialias) {
    GdiGuard guard(GdiLock());
    static PangoContext* contexts[2] = {nullptr, nullptr};
    PangoContext*& ctx = contexts[antialias ? 1 : 0];
    if (!ctx) {
        ctx = platform::gdi::NewFontMapContext();
        cairo_font_options_t* fo = cairo_font_options_create();
        // Hinting would fit outlines and advances to the pixel grid, and widths would then no
        // longer scale in proportion to the size.
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(fo, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        // Pango copies the options, which is why they can be destroyed right after.
        pango_cairo_context_set_font_options(ctx, fo);
        cairo_font_options_destroy(fo);
        pango_cairo_context_set_resolution(ctx, 72.0);
        pango_context_set_round_glyph_positions(ctx, FALSE);
        // Han characters can differ in shape by language. Setting the language keeps font choice
        // from following the process locale, which pango would use by default.
        PangoLanguage* zh = pango_language_from_string("zh-cn");
        pango_context_set_language(ctx, zh);
    }
    return ctx;
}

std::optional<std::string> ResolveFamily(const std::wstring& name) {
    GdiGuard guard(GdiLock());
    if (name.empty())
        return std::nullopt;
    std::string utf8 = NarrowUtf8(name);
    if (FamilyInstalled(utf8))
        return utf8;
    // The Windows face names and the installed families standing in for them (shared with
    // GDI and DirectWrite).
    const platform::gdi::FaceAlias* aliases = platform::gdi::FaceAliases();
    for (std::size_t i = 0; i < platform::gdi::FaceAliasCount(); ++i) {
        const platform::gdi::FaceAlias& a = aliases[i];
        if (a.gdiplusFamily && SameName(name, WideFromUtf8(a.name)) && FamilyInstalled(a.gdiplusFamily))
            return std::string(a.gdiplusFamily);
    }
    return std::nullopt;
}

std::wstring GenericFamilyName(int which) {
    GdiGuard guard(GdiLock());
    static const char* generic[] = {"sans-serif", "serif", "monospace"};
    // An index outside 0 to 2 falls back to sans-serif.
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(generic[which < 0 || which > 2 ? 0 : which]));
    // Both substitutions must precede FcFontMatch: the first applies the configuration's rules,
    // which map a generic name to real families, and the second fills in properties left unset.
    FcConfigSubstitute(SharedFontConfig(), pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(SharedFontConfig(), pat, &result);
    // Remains the answer when the match fails or carries no family name.
    std::wstring name = L"DejaVu Sans";
    FcChar8* fam = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch && fam)
        name = WideFromUtf8(reinterpret_cast<const char*>(fam));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return name;
}

std::vector<std::wstring> InstalledFamilies() {
    GdiGuard guard(GdiLock());
    std::vector<std::wstring> out;
    FcPattern* pat = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fs = platform::gdi::ListInstalledFonts(pat, os);
    // Fontconfig lists faces, so a family with regular and bold appears more than once. The map
    // drops repeats while out keeps the order of first appearance.
    std::map<std::wstring, bool> seen;
    for (int i = 0; fs && i < fs->nfont; ++i) {
        FcChar8* fam = nullptr;
        if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            std::wstring w = WideFromUtf8(reinterpret_cast<const char*>(fam));
            if (!seen[w]) {
                seen[w] = true;
                out.push_back(w);
            }
        }
    }
    if (fs)
        FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return out;
}

Gdiplus::Status AddPrivateFontData(const void* data, std::size_t size, std::vector<std::wstring>* families) {
    GdiGuard guard(GdiLock());
    // Cleared before the checks, so every failure leaves the caller an empty list.
    families->clear();
    // Sizes of exactly 12 bytes and exactly 64 MiB still pass; anything outside is refused before
    // a file is written.
    if (!data || size < 12 || size > 64u * 1024 * 1024)
        return Gdiplus::InvalidParameter;
    std::optional<std::string> written = platform::gdi::WritePrivateFontFile(data, size);
    if (!written)
        return Gdiplus::Win32Error;
    const std::string& path = *written;
    Gdiplus::Status s = AddFile(path, families);
    if (s != Gdiplus::Ok) {
        // The file is deleted only on failure. After success it must stay, since the font is
        // registered by its path.
        platform::gdi::RemovePrivateFontFile(path);
        return s;
    }
    return Gdiplus::Ok;
}

Gdiplus::Status AddPrivateFontFile(const std::wstring& path, std::vector<std::wstring>* families) {
    GdiGuard guard(GdiLock());
    families->clear();
    std::string utf8 = NarrowUtf8(path);
    // Windows separators are replaced first, so that the case lookup gets a path split in the
    // platform's own way.
    for (char& c : utf8)
        if (c == '\\')
            c = '/';
    utf8 = platform::ResolvePathCase(utf8);
    struct stat st{};
    // stat follows symbolic links, so a link to a regular file is accepted while a directory is
    // not.
    if (utf8.empty() || ::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Gdiplus::FileNotFound;
    return AddFile(utf8, families);
}

FamilyMetrics MetricsOf(const std::string& face, int style) {
    GdiGuard guard(GdiLock());
    static std::map<std::pair<std::string, int>, FamilyMetrics> cache;
    // Only bold (1) and italic (2) select another face. Underline and strikeout are masked off, so
    // style 5, bold with underline, shares the entry of style 1.
    auto key = std::make_pair(face, style & 3);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // If the font cannot be loaded, the struct's default values are returned and cached too, so
    // that face is not tried again.
    FamilyMetrics m;
    PangoFontDescription* desc = MakeDescription(face, style);
    PangoFont* font = pango_context_load_font(TextContext(true), desc);
    if (font) {
        PangoFontMetrics* pm = pango_font_get_metrics(font, nullptr);
        // The em in pango units is 256 * 1024 = 262144; an ascent of 196608 units therefore
        // becomes 0.75.
        double em = kLayoutEm * PANGO_SCALE;
        m.ascent = pango_font_metrics_get_ascent(pm) / em;
        m.descent = pango_font_metrics_get_descent(pm) / em;
        int height = pango_font_metrics_get_height(pm);
        // Pango reports a height of 0 when the line height is unknown; ascent plus descent then
        // takes its place.
        m.lineSpacing = height > 0 ? height / em : m.ascent + m.descent;
        pango_font_metrics_unref(pm);
        g_object_unref(font);
    }
    pango_font_description_free(desc);
    cache[key] = m;
    return m;
}

PangoFontDescription* MakeDescription(const std::string& face, int style) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face.c_str());
    pango_font_description_set_weight(desc, (style & Gdiplus::FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, (style & Gdiplus::FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units, not points, so the context's resolution does not scale
    // it.
    pango_font_description_set_absolute_size(desc, kLayoutEm * PANGO_SCALE);
    return desc;
}

std::string ToUtf8(const wchar_t* text, int length, std::vector<int>* byteOf) {
    std::string out;
    if (byteOf)
        byteOf->clear();
    for (int i = 0; text && i < length; ++i) {
        auto c = static_cast<std::uint32_t>(text[i]);
        if (c == 0)
            break;
        // Recorded before the bytes are appended, so it is where the character starts. For U+0041,
        // U+00E9, U+4E2D the entries are 0, 1, 3 and finally 6.
        if (byteOf)
            byteOf->push_back(static_cast<int>(out.size()));
        // Replacement comes before encoding, so the offsets that follow count the new length: 0x85
        // becomes U+F085 and takes three bytes, EF 82 85.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        else if (c >= 0x80 && c <= 0x9F)
            c += 0xF000; // control characters to the shaper; symbol fonts draw them there
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    // The end entry is added even for null or empty text, so byteOf holds at least one element.
    if (byteOf)
        byteOf->push_back(static_cast<int>(out.size()));
    return out;
}

std::string NarrowUtf8(const std::wstring& text) {
    // ToUtf8's rules apply to names as well: an embedded NUL cuts the text, and codes 0x80 to 0x9F
    // are moved, so converting back does not restore them.
    return ToUtf8(text.c_str(), static_cast<int>(text.size()), nullptr);
}

std::wstring WideFromUtf8(const char* text) {
    std::wstring out;
    if (!text)
        return out;
    glong n = 0;
    // The fast conversion does not validate, so text must be well-formed UTF-8 ending in a NUL.
    // The returned array is owned here and released with g_free.
    gunichar* u = g_utf8_to_ucs4_fast(text, -1, &n);
    for (glong i = 0; i < n; ++i)
        out.push_back(static_cast<wchar_t>(u[i]));
    g_free(u);
    return out;
}

} // namespace platform::gdiplus
