/*
 * Loads the shapes of a cover page, scales the drawing context from 420 x 594 page units to the
 * target area and lets each shape draw itself in list order. Texts and tables take their live
 * values through CoverService::current, which may be null, so each use of it is guarded.
 * PrintCoverShapes sets the fill colour and pen once, before the first shape, and the shapes rely
 * on that. Printing consumes the list: a shape is destroyed as soon as it is drawn, and the list
 * ends empty.
 */
#include "host/print/cover_print.h"

#include <ctime>
#include <cwctype>
#include <memory>

#include "host/print/cover_file.h"
#include "host/print/cover_picture.h"
#include "host/print/cover_service.h"
#include "platform/gdiplus/com_stream.h"
#include "platform/gdiplus/image.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace host::print {

// While this is null, only the date field is filled in and a table prints just its frame.
CoverService* CoverService::current = nullptr;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;

struct FontDeleter {
    // A font made by ui::CreateGdiPlusFont goes back through its matching function, whichever
    // return path drops the pointer.
    void operator()(Gdiplus::Font* font) const { ui::DeleteGdiPlusFont(font); }
};
using FontPtr = std::unique_ptr<Gdiplus::Font, FontDeleter>;

// Sizes in page units: the cover's own 420 x 594 units, whatever the context's page unit.
FontPtr PageFont(const wchar_t* family, float size, int style) {
    // UnitWorld makes the size follow the context's scale, so a 12 unit font on an area of 840 x
    // 1188 comes out 24 units high, in step with the shapes.
    return FontPtr(ui::CreateGdiPlusFont(family, size, style, Gdiplus::UnitWorld));
}

// The centring comes from the alignment set on the context beforehand, not from here; an empty
// text or a font that could not be made draws nothing.
void TextCentred(ui::GdiPlusHelper& g, const std::wstring& text, const Gdiplus::Font* font, float x, float y, float w,
                 float h) {
    if (!text.empty() && font) g.DrawTextInRect(text.c_str(), static_cast<int>(text.size()), font, x, y, w, h);
}

} // namespace

// Works in one pass from left to right and appends to out without clearing it. Whatever is not a
// known field is copied character by character.
void CoverText::ExpandFields(std::wstring& out) const {
    CoverService* service = CoverService::current;
    for (std::size_t i = 0; i < text.size();) {
        // A backslash before "[" is dropped and the bracket kept, so \[日期] shows as [日期] and is
        // not replaced.
        if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'[') {
            out += L'[';
            i += 2;
            continue;
        }
        if (text[i] == L'[') {
            const std::size_t close = text.find(L']', i + 1);
            // A field has exactly two characters between its brackets: for one that starts at 0
            // the "]" is at 3. With no "]" at all, find returns npos, which fails this test too.
            if (close == i + 3) {
                const std::wstring name = text.substr(i + 1, 2);
                bool known = true;
                // The date needs no service, so it is tested before the null check.
                if (name == L"日期") {
                    const std::time_t now = std::time(nullptr);
                    std::tm t{};
                    localtime_r(&now, &t);
                    out += std::to_wstring(t.tm_year + 1900) + L"年" + std::to_wstring(t.tm_mon + 1) + L"月" +
                           std::to_wstring(t.tm_mday) + L"日";
                } else if (!service) {
                    known = false;
                } else if (name == L"项目") {
                    service->ProjectText(out);
                } else if (name == L"栋号") {
                    service->BuildingText(out);
                } else if (name == L"楼层") {
                    service->FloorText(out);
                } else if (name == L"料表") {
                    service->ListTitle(out);
                } else if (name == L"相同") {
                    out += std::to_wstring(service->SameFloorCount());
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown field loses nothing: its "[" is copied here and the scan goes on with the
        // next character.
        out += text[i++];
    }
}

void CoverText::Print(ui::GdiPlusHelper& g) {
    if (text.empty()) return;
    std::wstring shown;
    ExpandFields(shown);
    const bool bold = !fontName.empty() && fontName[0] == L'$';
    FontPtr font = PageFont(bold ? fontName.c_str() + 1 : fontName.c_str(), static_cast<float>(fontSize),
                            bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular);
    if (!font || shown.empty()) return;
    float w = 0, h = 0;
    g.MeasureText(shown.c_str(), static_cast<int>(shown.size()), font.get(), &w, &h);
    // x is an anchor, not always the left edge. With x = 210 and a measured width of 80, centred
    // text starts at 170 and right-aligned text at 130.
    float left = x;
    if (alignment == kCentre) left -= w / 2;
    if (alignment == kRight) left -= w;
    // The alignment is already worked into left; without this reset, the centring set by a table
    // printed earlier would still apply.
    g.SetTextAlign(0);
    g.DrawTextAt(shown.c_str(), static_cast<int>(shown.size()), font.get(), left, y);
}

void CoverLine::Print(ui::GdiPlusHelper& g) { g.DrawLine(startX, startY, endX, endY); }

void CoverRect::Print(ui::GdiPlusHelper& g) { g.DrawRectangle(x, y, width, height); }

void CoverTableG::Print(ui::GdiPlusHelper& g) {
    g.DrawRectangle(x, y, width, height);
    g.SetTextAlign(1 | (1 << 2));
    CoverService* service = CoverService::current;
    if (!service) return;
    if (rows.empty()) {
        // CoverTableJ inherits this method, so the tag decides which statistics are fetched. The
        // rows then stay with the shape.
        if (std::string(TypeTag()) == "TabG")
            service->WeightTable(rows);
        else
            service->JointTable(rows);
    }
    if (rows.empty()) return;
    FontPtr text = PageFont(L"宋体", 9, Gdiplus::FontStyleRegular);
    FontPtr symbol = PageFont(L"DODI", 9, Gdiplus::FontStyleRegular);
    const float n = static_cast<float>(rows.size());
    auto keyFont = [&](const std::wstring& key) {
        return !key.empty() && std::iswalpha(static_cast<wint_t>(key[0])) ? symbol.get() : text.get();
    };
    // A tall table puts keys left and values right, one row per entry; a flat one puts keys above
    // values, one column per entry. At width 200 the limit is 140.
    if (height > 0.7f * width) {
        const float c = width / 2, m = height / n;
        g.DrawLine(x + c, y, x + c, y + height);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float top = y + static_cast<float>(i) * m;
            if (i > 0) g.DrawLine(x, top, x + width, top);
            TextCentred(g, rows[i].first, keyFont(rows[i].first), x, top, c, m);
            TextCentred(g, rows[i].second, text.get(), x + c, top, c, m);
        }
    } else {
        const float c = height / 2, m = width / n;
        g.DrawLine(x, y + c, x + width, y + c);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float left = x + static_cast<float>(i) * m;
            if (i > 0) g.DrawLine(left, y, left, y + height);
            TextCentred(g, rows[i].first, keyFont(rows[i].first), left, y, m, c);
            TextCentred(g, rows[i].second, text.get(), left, y + c, m, c);
        }
    }
}

void CoverImage::Print(ui::GdiPlusHelper& g) {
    // The program's default picture (made from icon 128) stands in for a missing one.
    std::unique_ptr<Gdiplus::Image> own = DecodeCoverPicture(png.get());
    // The decoded picture is owned here and must outlive DrawImage; the default one is only
    // borrowed.
    Gdiplus::Image* picture = own ? own.get() : DefaultCoverPicture();
    if (picture) g.DrawImage(picture, x, y, width, height);
}

void PrintCoverShapes(ui::GdiPlusHelper& g, CoverShapeList& shapes, int width, int height) {
    if (shapes.empty() || width <= 0 || height <= 0) return;
    const Gdiplus::GraphicsState state = g.SaveState();
    g.Scale(static_cast<float>(width) / 420.0f, static_cast<float>(height) / 594.0f);
    g.SetFillColor(kBlack);
    // The pen width is in page units and gets scaled: at width 840 it is 0.5, and the scale of 2
    // makes it one context unit across.
    g.SetPen(kBlack, 420.0f / static_cast<float>(width));
    for (std::unique_ptr<CoverShape>& shape : shapes) {
        shape->Print(g);
        shape.reset();
    }
    shapes.clear();
    g.RestoreState(state);
}

void PrintCoverPage(ui::GdiPlusHelper& g, int width, int height, const std::wstring& projectFolder) {
    CoverShapeList shapes;
    LoadCoverFile(projectFolder, shapes);
    PrintCoverShapes(g, shapes, width, height);
}

} // namespace host::print
