// The bar notation as a sheet: free texts, the values read from them, and the spacings
// written back in letters and for the rebar-symbol font, drawn with that font. The sheet is
// left as rebar_notation.png in the build tree to be looked at.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

using namespace Gdiplus;

// One line of the sheet: the source text, its values in words, and its two printed forms.
struct Row {
    std::wstring text, read, letters, symbols;
};

// The value a free text holds, as the notation reads it.
Row Read(const wchar_t* text) {
    // The dash and the empty forms remain when neither parser accepts the text, as with J8@200.
    Row row{text, L"-", L"", L""};
    sys::RebarSpacingSpec spacing;
    int length = 0;
    // The spacing form is tried first, and a text it accepts never reaches the count parser.
    if (spacing.ParsePrefix(text, &length) != nullptr) {
        const sys::GradeDiameter spec = spacing.Spec();
        // DiameterInt gives the whole part only; the top bit of the diameter byte adds the half,
        // so 16 with that bit set reads as 16.5.
        row.read = L"grade " + std::to_wstring(spec.grade) + L", d " + std::to_wstring(spec.DiameterInt()) +
                   ((spacing.diameterByte & 0x80) ? L".5" : L"") + L", @" + std::to_wstring(spacing.Spacing()) +
                   L", " + std::to_wstring(length) + L" chars";
        // One buffer serves both forms, so each result is copied into the row before the next
        // Format overwrites it.
        wchar_t printed[sys::RebarSpacingSpec::kFormatCapacity] = {};
        spacing.Format(printed, true);
        row.letters = printed;
        spacing.Format(printed, false);
        row.symbols = printed;
        return row;
    }
    sys::RebarCountSpec count;
    if (count.ParsePrefix(text, &length) != nullptr) {
        const sys::GradeDiameter spec = count.Spec();
        // The top bit of the grade byte is shown as a pair of brackets after the diameter.
        row.read = L"count " + std::to_wstring(count.count) + L", grade " + std::to_wstring(spec.grade) + L", d " +
                   std::to_wstring(spec.DiameterInt()) + ((count.gradeByte & 0x80) ? L", ( )" : L"") + L", " +
                   std::to_wstring(length) + L" chars";
        wchar_t printed[sys::GradeDiameter::kFormatCapacity] = {};
        spec.Format(printed, true);
        // The grade and diameter print without the count, so it is put in front: 2 and C16 make
        // 2C16.
        row.letters = std::to_wstring(count.count) + printed;
        spec.Format(printed, false);
        row.symbols = std::to_wstring(count.count) + printed;
    }
    return row;
}

CLSID PngEncoder() {
    UINT count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    // The size is in bytes and covers the strings behind the records as well, so it is larger than
    // count records. MimeType points into this buffer, which therefore has to outlive the search.
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png") return codecs[i].Clsid;
    // Without a PNG encoder the id is all zeros, and the check on Save at the end of the test
    // fails.
    return CLSID{};
}

// Counts the pixels whose red is below 128, which on a white sheet with black text means the
// darker half of the smoothed edges too. The rectangle has to lie inside the bitmap.
int InkedPixels(Bitmap& bitmap, const Rect& r) {
    int n = 0;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x) {
            Color c;
            bitmap.GetPixel(x, y, &c);
            n += c.GetR() < 128 ? 1 : 0;
        }
    return n;
}

} // namespace

TEST(RebarNotationSheet, FreeTextsTheirValuesAndTheirPrintedForms) {
    // Binary mode keeps the font's bytes free of line-end translation.
    std::ifstream in(REBAR_SYMBOL_FONT, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::unique_ptr<FontFamily> symbolFamily = ui::LoadPrivateFontFamily(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(symbolFamily, nullptr) << REBAR_SYMBOL_FONT;

    // The last literal is split because a hex escape would otherwise swallow the digits 20 that
    // follow it.
    const wchar_t* const texts[] = {
        L"2C16",        L"上部(2C16)通长", L"6C25 2/4",    L"123456C16",  L"2C16.5",
        L"C8@200",      L"c8-200",        L"C16.5@150",   L"A10@100/200", L"%%1328@200",
        L"箍筋B12@150(2)", L"C8@1000",     L"J8@200",      L"C12@10",      L"\x0085" L"20@250",
    };
    constexpr int kRowHeight = 26;
    constexpr int kColumns[] = {8, 170, 470, 590};
    // One row more than there are texts, for the headers: 15 texts give 26 x 16 + 8 = 424 pixels.
    const int height = kRowHeight * (static_cast<int>(std::size(texts)) + 1) + 8;
    Bitmap sheet(720, height);
    Graphics graphics(&sheet);
    graphics.Clear(Color(255, 255, 255, 255));
    const Font plain(FontFamily::GenericSansSerif(), 13, FontStyleRegular, UnitPixel);
    const Font symbols(symbolFamily.get(), 17, FontStyleRegular, UnitPixel);
    const SolidBrush ink(Color(255, 0, 0, 0));
    const wchar_t* const headers[] = {L"free text", L"read", L"letters", L"symbol font"};
    for (int c = 0; c < 4; ++c)
        graphics.DrawString(headers[c], -1, &plain, PointF(static_cast<REAL>(kColumns[c]), 4), &ink);

    int symbolInk = 0;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const Row row = Read(texts[i]);
        // Row 0 holds the headers, so the first text is drawn at 26 + 4 = 30.
        const REAL y = static_cast<REAL>(kRowHeight * static_cast<int>(i + 1) + 4);
        graphics.DrawString(row.text.c_str(), -1, &plain, PointF(static_cast<REAL>(kColumns[0]), y), &ink);
        graphics.DrawString(row.read.c_str(), -1, &plain, PointF(static_cast<REAL>(kColumns[1]), y), &ink);
        graphics.DrawString(row.letters.c_str(), -1, &plain, PointF(static_cast<REAL>(kColumns[2]), y), &ink);
        if (!row.symbols.empty()) {
            // The count in letters, the grade character in the symbol font (its ink is
            // counted), then the rest in letters again.
            const std::size_t g = row.symbols.find_first_of(L"\x0082\x0083\x0084\x0085\x0086\x0087\x0088\x0089\x008A\x008B");
            ASSERT_NE(g, std::wstring::npos) << i;
            REAL x = static_cast<REAL>(kColumns[3]);
            // A spacing begins with its grade character, so g is 0 and nothing precedes it. In a
            // count such as 2C16 the digits come first, and their measured width moves x to where
            // the symbol starts.
            if (g > 0) {
                RectF box;
                graphics.MeasureString(row.symbols.c_str(), static_cast<INT>(g), &plain, PointF(x, y), &box);
                graphics.DrawString(row.symbols.c_str(), static_cast<INT>(g), &plain, PointF(x, y), &ink);
                x += box.Width;
            }
            const Rect cell(static_cast<INT>(x), static_cast<INT>(y), 18, kRowHeight - 4);
            // The cell may already hold some ink from the count's digits, so only the increase is
            // added.
            const int before = InkedPixels(sheet, cell);
            graphics.DrawString(row.symbols.c_str() + g, 1, &symbols, PointF(x, y), &ink);
            // Counted before the rest is drawn, since that starts 14 pixels on and would reach
            // into the 18-pixel cell.
            symbolInk += InkedPixels(sheet, cell) - before;
            graphics.DrawString(row.symbols.c_str() + g + 1, -1, &plain, PointF(x + 14, y), &ink);
        }
    }
    // Each read spacing comes back in letters; the symbol font draws the grade characters.
    EXPECT_EQ(Read(L"c8-200").letters, L"C8@200");
    // The small letter and the dash come back in the one standard form, with the grade as a
    // character of the symbol font.
    EXPECT_EQ(Read(L"c8-200").symbols, std::wstring(L"\x0084") + L"8@200");
    EXPECT_EQ(Read(L"J8@200").read, L"-");
    // A font that loads but draws blanks for these characters would leave the sum near zero.
    EXPECT_GT(symbolInk, 50);

    // The failed EXPECT checks above do not stop the test, so the sheet is still written and can
    // be looked at.
    const CLSID png = PngEncoder();
    const std::wstring out = std::filesystem::path(REBAR_NOTATION_OUTPUT).wstring();
    EXPECT_EQ(sheet.Save(out.c_str(), &png), Ok);
}
