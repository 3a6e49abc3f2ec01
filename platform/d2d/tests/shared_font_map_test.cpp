// DirectWrite lays text out on the font map GDI draws with: both at once on two threads
// measure what each measures alone, also while GDI adds and takes back fonts, and DirectWrite
// finds a font GDI adds after its first layout.
#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "d2d_test_support.h"

namespace {

const std::wstring kText = L"钢筋 Beam 25@200 梁";

float LayoutWidth(IDWriteFactory* write, IDWriteTextFormat* format, const std::wstring& text = kText) {
    auto layout = Layout(write, text, format);
    DWRITE_TEXT_METRICS m{};
    EXPECT_EQ(S_OK, layout->GetMetrics(&m));
    return m.widthIncludingTrailingWhitespace;
}

LONG GdiWidth(int size) {
    HDC dc = CreateCompatibleDC(nullptr);
    // A new font each time, so that every call realises it through the font map again.
    HFONT font = CreateFontW(-size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, kText.c_str(), static_cast<int>(kText.size()), &extent));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return extent.cx;
}

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The bytes of an installed font that the text does not use.
std::vector<char> SomeOtherFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return FileBytes(path);
}

TEST(SharedFontMap, GdiAndDirectWriteOnTwoThreadsMeasureAsAlone) {
    std::vector<char> other = SomeOtherFont();
    ASSERT_GT(other.size(), 1000u);
    auto write = WriteFactory();
    const int sizes[] = {11, 14, 17, 23};
    std::vector<Owned<IDWriteTextFormat>> formats;
    std::vector<float> layoutAlone;
    std::vector<LONG> gdiAlone;
    for (int size : sizes) {
        formats.push_back(Format(write.get(), L"宋体", static_cast<float>(size)));
        layoutAlone.push_back(LayoutWidth(write.get(), formats.back().get()));
        gdiAlone.push_back(GdiWidth(size));
        ASSERT_GT(layoutAlone.back(), 0.0f);
        ASSERT_GT(gdiAlone.back(), 0);
    }
    const int rounds = 8;
    std::vector<float> layoutTogether;
    std::vector<LONG> gdiTogether;
    // A race on the font map shows as GLib's complaints about its tables: make them fatal.
    const GLogLevelFlags fatalBefore =
        g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    std::thread layouts([&] {
        for (int r = 0; r < rounds; ++r)
            for (std::size_t i = 0; i < formats.size(); ++i)
                layoutTogether.push_back(LayoutWidth(write.get(), formats[i].get()));
    });
    for (int r = 0; r < rounds; ++r) {
        // Adding and taking back a font makes the font map drop what it holds.
        DWORD count = 0;
        HANDLE added = AddFontMemResourceEx(other.data(), static_cast<DWORD>(other.size()), nullptr, &count);
        EXPECT_NE(added, nullptr);
        for (int size : sizes)
            gdiTogether.push_back(GdiWidth(size));
        EXPECT_TRUE(RemoveFontMemResourceEx(added));
    }
    layouts.join();
    g_log_set_always_fatal(fatalBefore);
    ASSERT_EQ(layoutTogether.size(), rounds * formats.size());
    ASSERT_EQ(gdiTogether.size(), rounds * formats.size());
    for (std::size_t k = 0; k < layoutTogether.size(); ++k) {
        EXPECT_EQ(layoutTogether[k], layoutAlone[k % formats.size()]) << k;
        EXPECT_EQ(gdiTogether[k], gdiAlone[k % formats.size()]) << k;
    }
}

// The layouts made before and after the font is added go through one context, which has to
// follow the font map that the change puts in place.
TEST(SharedFontMap, DirectWriteFindsAFontAddedAfterItsFirstLayoutUntilTakenBack) {
    std::vector<char> dodi = FileBytes(D2D_DODI_FONT);
    ASSERT_GT(dodi.size(), 100u) << D2D_DODI_FONT;
    auto write = WriteFactory();
    auto format = Format(write.get(), L"DODI", 20.0f);
    const std::wstring grades = L"ABCABC"; // six grade symbols of 0.7 em in that font
    const float before = LayoutWidth(write.get(), format.get(), grades);
    ASSERT_GT(std::fabs(before - 6 * 0.7f * 20.0f), 1.0f) << "the fallback font measures otherwise";
    DWORD count = 0;
    HANDLE added = AddFontMemResourceEx(dodi.data(), static_cast<DWORD>(dodi.size()), nullptr, &count);
    ASSERT_NE(added, nullptr);
    EXPECT_NEAR(LayoutWidth(write.get(), format.get(), grades), 6 * 0.7f * 20.0f, 0.05f);
    EXPECT_TRUE(RemoveFontMemResourceEx(added));
    EXPECT_EQ(LayoutWidth(write.get(), format.get(), grades), before);
}

} // namespace
