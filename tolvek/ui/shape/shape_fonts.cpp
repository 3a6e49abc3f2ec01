// The shape canvas's shared text resources (shape_fonts.h).
#include "tolvek/ui/shape/shape_fonts.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/shx/text_type_interface.h"
#include "tolvek/ui/draw/gdi_plus_font.h"

namespace ui {

namespace {

// Family, style and size together form the lookup key; the family is stored without its style
// prefix and the size is in points. The font sits behind a unique_ptr so that the address
// ShapeFontAt hands out survives the vector growing.
struct CachedFont {
    std::wstring family;
    int style = 0;
    float size = 0;
    std::unique_ptr<Gdiplus::Font> font;
};

// Entries are only appended, never removed or reordered, so an index from ShapeGetFont keeps
// naming the same font.
std::vector<CachedFont>& Cache() {
    static std::vector<CachedFont> cache; // never freed while the program runs
    return cache;
}

float g_resolution = 0;
TextTypeInterface* g_hostStyle = nullptr;

// trunc(value) as an int; values beyond the int range (and NaN) are held at its ends, so a
// wild height in a document cannot reach a conversion the language leaves undefined.
int TruncatedInt(float value) {
    // NaN has to go first: both range tests below are false for it, so it would reach the cast.
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    // As a float this limit rounds up to 2147483648, hence >=; the largest value that gets past is
    // 2147483520, which fits an int.
    if (t >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (t <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

bool SameFamily(const std::wstring& a, const std::wstring& b) {
    return lstrcmpiW(a.c_str(), b.c_str()) == 0;
}

} // namespace

int ShapeGetFont(const wchar_t* family, float height) {
    // Height 20.9 at 96 dpi becomes MulDiv(20, 72, 96) = 15 points; MulDiv rounds to nearest, so
    // height 10 gives 8. After SetShapeResolution the same height can yield a new entry, while
    // indices already given out keep their old point size.
    const float size = static_cast<float>(MulDiv(TruncatedInt(height), 72, TruncatedInt(g_resolution)));
    int style = Gdiplus::FontStyleRegular;
    std::wstring name = family != nullptr ? family : L"";
    if (!name.empty()) {
        // At most one prefix is read: "$#Arial" is bold with the family "#Arial".
        if (name[0] == L'$') style = Gdiplus::FontStyleBold;
        else if (name[0] == L'#') style = Gdiplus::FontStyleItalic;
        else if (name[0] == L'%') style = Gdiplus::FontStyleUnderline;
        if (style != Gdiplus::FontStyleRegular) name.erase(0, 1);
    }
    std::vector<CachedFont>& cache = Cache();
    // Comparing sizes with == works because they come from whole numbers. The slot number is
    // raised by one, which leaves 0 free to mean no font.
    for (std::size_t i = 0; i < cache.size(); ++i)
        if (cache[i].style == style && cache[i].size == size && SameFamily(cache[i].family, name))
            return static_cast<int>(i) + 1;
    CachedFont entry;
    entry.family = name;
    entry.style = style;
    entry.size = size;
    entry.font = std::make_unique<Gdiplus::Font>(name.c_str(), size, style, Gdiplus::UnitPoint);
    cache.push_back(std::move(entry));
    return static_cast<int>(cache.size());
}

const Gdiplus::Font* ShapeFontAt(int index) {
    const std::vector<CachedFont>& cache = Cache();
    if (index < 1 || index > static_cast<int>(cache.size())) return nullptr;
    return cache[static_cast<std::size_t>(index) - 1].font.get();
}

int ShapeFontCount() {
    return static_cast<int>(Cache().size());
}

float ShapeResolution() {
    return g_resolution;
}

void SetShapeResolution(float dpi) {
    g_resolution = dpi;
}

const Gdiplus::StringFormat* ShapeTextFormat() {
    // An object of the image that carries the toolkit: a plug-in module that is unloaded
    // frees it with its other statics instead of losing it.
    struct Format {
        // Built as a copy of the shared GDI+ format, so the settings below change this object
        // alone.
        Gdiplus::StringFormat value{Gdiplus::StringFormat::GenericTypographic()};
        Format() {
            value.SetLineAlignment(Gdiplus::StringAlignmentNear);
            value.SetFormatFlags(0x4884);
        }
    };
    static const Format format;
    return &format.value;
}

void ShapeMeasureText(const Gdiplus::Graphics& graphics, const wchar_t* text, int length, int font, float* size) {
    // Zeroed before the checks, so each early return leaves (0, 0).
    size[0] = 0;
    size[1] = 0;
    const Gdiplus::Font* f = ShapeFontAt(font);
    if (text == nullptr || f == nullptr) return;
    // The layout area is practically unbounded, so its edges neither wrap nor cut the text.
    const float huge = std::numeric_limits<float>::max();
    Gdiplus::RectF box;
    if (graphics.MeasureString(text, length, f, Gdiplus::RectF(0, 0, huge, huge), ShapeTextFormat(), &box) !=
        Gdiplus::Ok)
        return;
    size[0] = box.Width;
    size[1] = box.Height;
}

TextTypeInterface* GetHostTextStyle() {
    if (g_hostStyle != nullptr) return g_hostStyle;
    sys::Application* app = sys::AppInstance();
    if (app == nullptr) return nullptr;
    HWND main = app->GetMainWindow();
    if (main == nullptr) return nullptr;
    // SendMessageW returns only after the window has answered, and the answer is the pointer
    // itself. A zero answer leaves g_hostStyle null.
    g_hostStyle = reinterpret_cast<TextTypeInterface*>(SendMessageW(main, kHostServiceMessage, 1, 2));
    return g_hostStyle;
}

void ResetHostTextStyle() {
    g_hostStyle = nullptr;
}

} // namespace ui
