// GDI and GDI+ add their private fonts to one font configuration: taking back a font of one
// keeps the fonts of the other, and the listings of both leave such fonts out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/tests/gdiplus_test_support.h"

namespace {

using namespace Gdiplus;

// Adds one font file privately through GDI+ and through GDI in the same process and checks that
// the two do not disturb each other. GradeSymbols turns a family into a list of pixels, so
// comparing two lists shows whether text still comes from the same font. InstalledHolds and
// CountListed look at the font listings of GDI+ and of GDI.
std::vector<char> DodiBytes() {
    std::ifstream in(PLATFORM_GDIPLUS_DODI_FONT, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The pixels of the grade symbols 132 and 139 drawn in a family.
std::vector<ARGB> GradeSymbols(const FontFamily& family) {
    Bitmap bmp(60, 30, PixelFormat32bppRGB);
    Graphics g(&bmp);
    g.Clear(Color(255, 255, 255, 255));
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    Font font(&family, 20, FontStyleRegular, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    const WCHAR grades[] = {132, 139, 0};
    EXPECT_EQ(g.DrawString(grades, 2, &font, PointF(4, 2), &black), Ok);
    std::vector<ARGB> pixels;
    // Row by row, so two results are equal only if the whole pictures are.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            pixels.push_back(gdiplus_test::Pixel(bmp, x, y));
    return pixels;
}

// The caller passes the address of its counter through param. Returning 1 keeps the enumeration
// going; 0 would stop it at the first font.
int CALLBACK CountListed(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM param) {
    ++*reinterpret_cast<int*>(param);
    return 1;
}

bool InstalledHolds(const std::wstring& name) {
    InstalledFontCollection installed;
    std::vector<FontFamily> families(static_cast<std::size_t>(installed.GetFamilyCount()));
    INT found = 0;
    installed.GetFamilies(static_cast<INT>(families.size()), families.data(), &found);
    // Goes by found, the number of families actually filled in, not by the size asked for.
    for (INT i = 0; i < found; ++i) {
        WCHAR n[LF_FACESIZE];
        families[static_cast<std::size_t>(i)].GetFamilyName(n);
        if (name == n) return true;
    }
    return false;
}

TEST(SharedFonts, TakingBackAGdiFontKeepsThePrivateFontsOfGdiplus) {
    std::vector<char> bytes = DodiBytes();
    // A font file that cannot be opened gives an empty vector, so this stops the test here with
    // the path in the message.
    ASSERT_GT(bytes.size(), 100u) << PLATFORM_GDIPLUS_DODI_FONT;
    PrivateFontCollection fonts;
    ASSERT_EQ(fonts.AddMemoryFont(bytes.data(), static_cast<INT>(bytes.size())), Ok);
    FontFamily dodi;
    INT found = 0;
    ASSERT_EQ(fonts.GetFamilies(1, &dodi, &found), Ok);
    ASSERT_EQ(found, 1);
    // Drawn before GDI touches the font, as the picture each later round must match.
    const std::vector<ARGB> before = GradeSymbols(dodi);

    // The same font added and taken back twice through GDI, as a program loading and
    // unloading a resource font would.
    for (int round = 0; round < 2; ++round) {
        DWORD count = 0;
        HANDLE h = AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &count);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(count, 1u);
        EXPECT_TRUE(RemoveFontMemResourceEx(h));
        // Drawn after the removal: had it taken the GDI+ font away too, the symbols would come
        // from another font and the pixels would differ.
        EXPECT_EQ(GradeSymbols(dodi), before) << "round " << round;
    }
    const std::vector<ARGB> sans = GradeSymbols(FontFamily(L"DejaVu Sans"));
    EXPECT_NE(before, sans) << "the symbols come from the private font, not a fallback";
}

TEST(SharedFonts, PrivateFontsAreListedByNeitherApi) {
    std::vector<char> bytes = DodiBytes();
    ASSERT_GT(bytes.size(), 100u);
    PrivateFontCollection fonts;
    ASSERT_EQ(fonts.AddMemoryFont(bytes.data(), static_cast<INT>(bytes.size())), Ok);
    ASSERT_EQ(fonts.GetFamilyCount(), 1);
    EXPECT_FALSE(InstalledHolds(L"DODI"));
    // Shows that the search does find an installed font, without which the failed search for DODI
    // would prove nothing.
    EXPECT_TRUE(InstalledHolds(L"DejaVu Sans"));

    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf{};
    // With DEFAULT_CHARSET the fonts of the given name are listed whatever their character set, so
    // none is missed for that reason.
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, L"DODI");
    int listed = 0;
    EnumFontFamiliesExW(dc, &lf, CountListed, reinterpret_cast<LPARAM>(&listed), 0);
    EXPECT_EQ(listed, 0);
    wcscpy(lf.lfFaceName, L"DejaVu Sans");
    EnumFontFamiliesExW(dc, &lf, CountListed, reinterpret_cast<LPARAM>(&listed), 0);
    // The counter is still 0 from the first search, so this counts the second alone.
    EXPECT_GT(listed, 0);
    DeleteDC(dc);
}

} // namespace
