// The application's look: the manager of a chosen class becomes current, every look can be
// chosen (the Office 2007 colour styles and the XP tab theme are remembered), and a
// program's own manager decides how caption text is drawn, with the colour it is given.
#include <cstdlib>
#include <vector>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// As a program would write it: white caption text is drawn black, every other colour as given.
class BlackOnWhiteManager : public CMFCVisualManagerOffice2007 {
    DECLARE_DYNCREATE(BlackOnWhiteManager)
public:
    static std::vector<COLORREF>& Seen() {
        static std::vector<COLORREF> seen;
        return seen;
    }
    BOOL DrawTextOnGlass(CDC* pDC, const std::wstring& strText, RECT rect, DWORD dwFlags, int nGlowSize,
                         COLORREF clrText) override {
        Seen().push_back(clrText);
        if (clrText == RGB(255, 255, 255)) clrText = 0;
        return CMFCVisualManagerOffice2007::DrawTextOnGlass(pDC, strText, rect, dwFlags, nGlowSize, clrText);
    }
};
IMPLEMENT_DYNCREATE(BlackOnWhiteManager, CMFCVisualManagerOffice2007)

class VisualManager : public AfxTest {
protected:
    void TearDown() override { CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager)); }
};

TEST_F(VisualManager, SetDefaultManagerMakesAManagerOfThatClassCurrent) {
    ASSERT_NE(CMFCVisualManager::GetInstance(), nullptr);
    const CRuntimeClass* looks[] = {
        RUNTIME_CLASS(CMFCVisualManager),           RUNTIME_CLASS(CMFCVisualManagerOfficeXP),
        RUNTIME_CLASS(CMFCVisualManagerWindows),    RUNTIME_CLASS(CMFCVisualManagerOffice2003),
        RUNTIME_CLASS(CMFCVisualManagerVS2005),     RUNTIME_CLASS(CMFCVisualManagerVS2008),
        RUNTIME_CLASS(CMFCVisualManagerOffice2007), RUNTIME_CLASS(CMFCVisualManagerWindows7),
        RUNTIME_CLASS(BlackOnWhiteManager),
    };
    for (const CRuntimeClass* look : looks) {
        CMFCVisualManager::SetDefaultManager(look);
        CMFCVisualManager* current = CMFCVisualManager::GetInstance();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetRuntimeClass(), look) << look->m_lpszClassName;
        EXPECT_TRUE(current->IsKindOf(RUNTIME_CLASS(CMFCVisualManager)));
    }
    // A class that is no manager, or none, leaves the current one alone.
    CMFCVisualManager* before = CMFCVisualManager::GetInstance();
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CWnd));
    CMFCVisualManager::SetDefaultManager(nullptr);
    EXPECT_EQ(CMFCVisualManager::GetInstance(), before);
}

TEST_F(VisualManager, TheColourStylesAndTheTabThemeAreRemembered) {
    using S = CMFCVisualManagerOffice2007::Style;
    const struct {
        S style;
        int value;
    } styles[] = {{S::Office2007_LunaBlue, 0},
                  {S::Office2007_ObsidianBlack, 1},
                  {S::Office2007_Aqua, 2},
                  {S::Office2007_Silver, 3}};
    for (const auto& s : styles) {
        CMFCVisualManagerOffice2007::SetStyle(s.style);
        CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(BlackOnWhiteManager));
        EXPECT_EQ(static_cast<int>(CMFCVisualManagerOffice2007::GetStyle()), s.value);
    }
    CMFCVisualManagerWindows::m_b3DTabsXPTheme = TRUE;
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
    EXPECT_TRUE(CMFCVisualManagerWindows::m_b3DTabsXPTheme);
    CMFCVisualManagerWindows::m_b3DTabsXPTheme = FALSE;
    CMFCVisualManagerOffice2007::SetStyle(S::Office2007_LunaBlue);
}

// Within 90 of each other in every channel (the text's edges are blended into the white).
bool Near(COLORREF a, COLORREF b) {
    const auto channel = [](COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (int shift : {0, 8, 16})
        if (std::abs(channel(a, shift) - channel(b, shift)) > 90) return false;
    return true;
}

// Counts the pixels near one colour in a white 200 x 40 picture after the text was drawn.
int PixelsOf(COLORREF drawnWith, COLORREF wanted) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 200, 40);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, 200, 40};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CDC cdc(dc);
    EXPECT_TRUE(CMFCVisualManager::GetInstance()->DrawTextOnGlass(
        &cdc, L"钢筋 Quarnel", all, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 10, drawnWith));
    int count = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (Near(::GetPixel(dc, x, y), wanted)) ++count;
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return count;
}

// The program's override is what the framework's call reaches, with the colour asked for;
// white text comes out black, other colours as they are.
TEST_F(VisualManager, ADerivedManagersTextOnGlassOverrideGetsTheTextColour) {
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(BlackOnWhiteManager));
    BlackOnWhiteManager::Seen().clear();
    EXPECT_GT(PixelsOf(RGB(255, 255, 255), RGB(0, 0, 0)), 20) << "white text drawn black";
    EXPECT_GT(PixelsOf(RGB(200, 0, 0), RGB(200, 0, 0)), 20) << "red stays red";
    EXPECT_EQ(PixelsOf(RGB(200, 0, 0), RGB(0, 0, 0)), 0);
    EXPECT_EQ(BlackOnWhiteManager::Seen(),
              (std::vector<COLORREF>{RGB(255, 255, 255), RGB(200, 0, 0), RGB(200, 0, 0)}));

    // The base manager draws white as white.
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
    EXPECT_EQ(PixelsOf(RGB(255, 255, 255), RGB(0, 0, 0)), 0);
    EXPECT_EQ(BlackOnWhiteManager::Seen().size(), 3u);
}

} // namespace
