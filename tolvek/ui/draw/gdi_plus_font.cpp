// The toolkit's GDI+ fonts: by family name, "DODI" from the host, and private families.
#include "tolvek/ui/draw/gdi_plus_font.h"

#include <new>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace ui {

namespace {

using namespace Gdiplus;

// Turns a family name, size, style and unit into a GDI+ font, or font bytes into a family. A name
// is first compared with the symbol family, ignoring ASCII case; on a match the application's main
// window is asked for its family by a message. Failing that, the name is looked up among the
// installed families, with the generic sans-serif as the last resort.
bool IsSymbolFamily(const wchar_t* name) {
    const wchar_t* want = L"dodi";
    for (; *want != L'\0'; ++name, ++want) {
        wchar_t c = *name;
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != *want) return false;
    }
    return *name == L'\0';
}

// The host's family of the rebar-symbol font, or null when there is no host or it has none.
const FontFamily* HostSymbolFamily() {
    sys::Application* app = sys::AppInstance();
    if (app == nullptr) return nullptr;
    HWND main = app->GetMainWindow();
    if (main == nullptr) return nullptr;
    // SendMessageW waits for the answer. The family stays the host's and is not deleted here.
    return reinterpret_cast<const FontFamily*>(SendMessageW(main, kHostServiceMessage, 1, 3));
}

} // namespace

Font* CreateGdiPlusFont(const wchar_t* family, float size, int style, int unit) {
    if (family != nullptr && IsSymbolFamily(family)) {
        if (const FontFamily* symbols = HostSymbolFamily())
            return new (std::nothrow) Font(symbols, size, style, UnitPoint);
    }
    const FontFamily named(family != nullptr ? family : L"");
    const FontFamily* chosen = named.IsAvailable() ? &named : FontFamily::GenericSansSerif();
    Font* font = new (std::nothrow) Font(chosen, size, style, static_cast<Unit>(unit));
    // A family can be installed and still lack the style, which shows only in the status of the
    // finished font. The pointer comparison avoids trying the generic family twice.
    if (font != nullptr && font->GetLastStatus() != Ok && chosen != FontFamily::GenericSansSerif()) {
        delete font;
        font = new (std::nothrow) Font(FontFamily::GenericSansSerif(), size, style, static_cast<Unit>(unit));
    }
    return font;
}

void DeleteGdiPlusFont(Font* font) { delete font; }

std::unique_ptr<FontFamily> LoadPrivateFontFamily(const void* bytes, int length) {
    if (bytes == nullptr || length <= 0) return nullptr;
    PrivateFontCollection collection;
    collection.AddMemoryFont(bytes, length);
    if (collection.GetFamilyCount() == 0) return nullptr;
    auto family = std::make_unique<FontFamily>();
    INT found = 0;
    collection.GetFamilies(1, family.get(), &found);
    // The count alone is not enough: the family object must also be usable.
    if (found != 1 || !family->IsAvailable()) return nullptr;
    return family;
}

} // namespace ui
