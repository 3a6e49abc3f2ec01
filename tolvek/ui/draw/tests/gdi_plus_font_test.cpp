// Fonts by family name: "DODI" (any case) from the host's main window, always in points;
// families that are not installed fall back to the generic sans-serif one; private families
// from font bytes, and bytes that hold no font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/tests/draw_test_support.h"

namespace {

using namespace Gdiplus;

std::wstring FamilyName(const Font* font) {
    FontFamily family;
    font->GetFamily(&family);
    WCHAR name[LF_FACESIZE] = {};
    family.GetFamilyName(name);
    return name;
}

std::wstring SansSerifName() {
    WCHAR name[LF_FACESIZE] = {};
    FontFamily::GenericSansSerif()->GetFamilyName(name);
    return name;
}

TEST(GdiPlusFont, SymbolFamilyComesFromTheHostInPoints) {
    drawtest::HostDouble host;
    ASSERT_NE(host.Family(), nullptr);
    for (const wchar_t* name : {L"DODI", L"dodi", L"DoDi"}) {
        SCOPED_TRACE(testing::Message() << std::wstring(name).size());
        Font* font = ui::CreateGdiPlusFont(name, 12, FontStyleRegular, UnitPixel);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(FamilyName(font), L"DODI");
        EXPECT_EQ(font->GetUnit(), UnitPoint); // whatever unit was asked for
        EXPECT_FLOAT_EQ(font->GetSize(), 12);
        ui::DeleteGdiPlusFont(font);
    }
    EXPECT_EQ(host.requests, 3);
    // Other names never ask the host.
    Font* other = ui::CreateGdiPlusFont(L"DODIX", 12, 0, UnitPixel);
    ui::DeleteGdiPlusFont(other);
    EXPECT_EQ(host.requests, 3);
}

TEST(GdiPlusFont, WithoutTheHostsFamilyNamesFallBack) {
    struct Case {
        const char* name;
        const wchar_t* family;
        bool hostWithFont;
        int requests;
    };
    const Case cases[] = {
        {"a family that is not installed", L"没有这种字体", true, 0},
        {"a null name", nullptr, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawtest::HostDouble host(c.hostWithFont);
        Font* font = ui::CreateGdiPlusFont(c.family, 9, FontStyleBold, UnitPixel);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(FamilyName(font), SansSerifName());
        EXPECT_EQ(font->GetUnit(), UnitPixel);
        EXPECT_EQ(font->GetStyle(), FontStyleBold);
        EXPECT_EQ(host.requests, c.requests);
        ui::DeleteGdiPlusFont(font);
    }
    // "DODI" while the host answers 0, and with no application object at all: the font is
    // made by name (in the unit asked for) from what the process has, never failing.
    {
        drawtest::HostDouble host(false);
        Font* font = ui::CreateGdiPlusFont(L"DODI", 9, 0, UnitPixel);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(host.requests, 1);
        EXPECT_EQ(font->GetUnit(), UnitPixel);
        EXPECT_TRUE(font->IsAvailable());
        ui::DeleteGdiPlusFont(font);
    }
    sys::Application* previous = sys::AppInstance();
    sys::SetAppInstance(nullptr);
    Font* font = ui::CreateGdiPlusFont(L"dodi", 9, 0, UnitPixel);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetUnit(), UnitPixel);
    EXPECT_TRUE(font->IsAvailable());
    ui::DeleteGdiPlusFont(font);
    sys::SetAppInstance(previous);
    ui::DeleteGdiPlusFont(nullptr);
}

TEST(GdiPlusFont, InstalledFamilyIsKept) {
    Font* font = ui::CreateGdiPlusFont(L"宋体", 9, 0, UnitPoint);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsAvailable());
    EXPECT_EQ(FamilyName(font), L"宋体");
    ui::DeleteGdiPlusFont(font);
}

TEST(GdiPlusFont, PrivateFamilyFromBytes) {
    const std::vector<char> bytes = drawtest::DodiBytes();
    ASSERT_GT(bytes.size(), 1000u);
    std::unique_ptr<FontFamily> family = ui::LoadPrivateFontFamily(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(family, nullptr);
    WCHAR name[LF_FACESIZE] = {};
    family->GetFamilyName(name);
    EXPECT_STREQ(name, L"DODI");

    // Bytes that hold no usable font give null.
    const std::vector<char> garbage(4096, '\x5a');
    const std::vector<char> truncated(bytes.begin(), bytes.begin() + 64);
    EXPECT_EQ(ui::LoadPrivateFontFamily(garbage.data(), static_cast<int>(garbage.size())), nullptr);
    EXPECT_EQ(ui::LoadPrivateFontFamily(truncated.data(), static_cast<int>(truncated.size())), nullptr);
    EXPECT_EQ(ui::LoadPrivateFontFamily(nullptr, 100), nullptr);
    EXPECT_EQ(ui::LoadPrivateFontFamily(bytes.data(), 0), nullptr);
    EXPECT_EQ(ui::LoadPrivateFontFamily(bytes.data(), -5), nullptr);
}

} // namespace
