// The start page and the empty view's painting: made once and only with an address, a
// visible 0 x 0 child of the view until its page is fitted, centred again when the view
// changes size, gone for good once destroyed; the start image when there is no page.
#include <string>

#include "host/view/start_page.h"
#include "host/view/tests/view_fixture.h"
#include "platform/afx/image.h"
#include "platform/windows.h"

namespace viewtest {
namespace {

class StartPageTest : public ViewTest {
protected:
    void TearDown() override {
        StartPageAddress.clear();
        ViewTest::TearDown();
    }
    RECT PageRectInView() {
        RECT r{};
        ::GetWindowRect(view_->StartPage()->GetSafeHwnd(), &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ::ScreenToClient(view_->GetSafeHwnd(), &corners[0]);
        ::ScreenToClient(view_->GetSafeHwnd(), &corners[1]);
        return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    RECT ViewClient() {
        RECT r{};
        ::GetClientRect(view_->GetSafeHwnd(), &r);
        return r;
    }
};

TEST_F(StartPageTest, WithoutAnAddressThereIsNoStartPage) {
    view_->ShowStartPage();
    EXPECT_EQ(view_->StartPage(), nullptr);
    EXPECT_EQ(CreateStartPage(view_), nullptr);
}

TEST_F(StartPageTest, AnAddressGivesOneEmptyVisibleChildThatNavigatedThere) {
    StartPageAddress = L"https://example.org/start.html";
    view_->ShowStartPage();
    LogoHtmlView* page = view_->StartPage();
    ASSERT_NE(page, nullptr);
    const HWND hwnd = page->GetSafeHwnd();
    EXPECT_EQ(::GetParent(hwnd), view_->GetSafeHwnd());
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_EQ(static_cast<UINT>(::GetDlgCtrlID(hwnd)) & 0xFFFFu, 0xFFFFu);
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
    EXPECT_EQ(page->GetLocationURL(), StartPageAddress);
    EXPECT_FALSE(page->GetSilent());
    EXPECT_EQ(page->GetHostFlags(), static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO));
    EXPECT_EQ(page->ShowContextMenu(0, nullptr, nullptr, nullptr), S_OK);

    // Made once.
    view_->ShowStartPage();
    EXPECT_EQ(view_->StartPage(), page);
}

TEST_F(StartPageTest, AFittedPageIsCentredAndStaysCentredWhenTheViewChangesSize) {
    StartPageAddress = L"https://example.org/";
    view_->ShowStartPage();
    ASSERT_NE(view_->StartPage(), nullptr);

    // At 96 dots per inch the body's CSS size is the window's, and no zoom is set.
    EXPECT_EQ(view_->StartPage()->FitToBody(300, 200), L"");
    RECT client = ViewClient();
    RECT page = PageRectInView();
    EXPECT_EQ(page.right - page.left, 300);
    EXPECT_EQ(page.bottom - page.top, 200);
    EXPECT_EQ(page.left, (client.right - 300) / 2);
    EXPECT_EQ(page.top, (client.bottom - 200) / 2);

    ::MoveWindow(AfxGetMainWnd()->GetSafeHwnd(), 0, 0, 1000, 700, TRUE);
    Pump();
    client = ViewClient();
    page = PageRectInView();
    EXPECT_EQ(page.right - page.left, 300);
    EXPECT_EQ(page.bottom - page.top, 200);
    EXPECT_EQ(page.left, (client.right - 300) / 2);
    EXPECT_EQ(page.top, (client.bottom - 200) / 2);
}

TEST_F(StartPageTest, DestroyedForGood) {
    StartPageAddress = L"https://example.org/";
    view_->ShowStartPage();
    const HWND hwnd = view_->StartPage()->GetSafeHwnd();
    view_->DestroyStartPage();
    EXPECT_EQ(view_->StartPage(), nullptr);
    EXPECT_FALSE(::IsWindow(hwnd));
}

TEST(StartPageZoomTest, OtherResolutionsZoomTheBody) {
    EXPECT_EQ(StartPageZoomText(96), L"");
    EXPECT_EQ(StartPageZoomText(120), L"zoom:1.250000;");
    EXPECT_EQ(StartPageZoomText(144), L"zoom:1.500000;");
}

TEST(StartPageLinkTest, OnlyWebAddressesLeaveTheProgram) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"https://example.org/a", true}, {L"HTTP://example.org", true}, {L"http://", true},
        {L"file:///bin/sh", false},       {L"/usr/bin/xterm", false},    {L"javascript:alert(1)", false},
        {L"", false},                     {nullptr, false},              {L"httpx://a", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(IsWebAddress(address), web) << (address ? std::string(address, address + wcslen(address)) : "null");
}

// ---- painting without a floor

COLORREF PixelAt(HWND hwnd, int x, int y) {
    ::InvalidateRect(hwnd, nullptr, TRUE);
    ::UpdateWindow(hwnd);
    HDC dc = ::GetDC(hwnd);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(hwnd, dc);
    return c;
}

CImage g_image;
const CImage* TestImage() { return &g_image; }

void MakeRedImage(int w, int h) {
    g_image.Destroy();
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    RECT all{0, 0, w, h};
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(memory, &all, red);
    ::DeleteObject(red);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    g_image.Attach(bitmap);
}

TEST_F(StartPageTest, WithoutAFloorTheViewIsWhiteWithTheStartImageCentred) {
    MakeRedImage(40, 30);
    HostViewLinks().startImage = &TestImage;
    const HWND hwnd = view_->GetSafeHwnd();
    RECT client{};
    ::GetClientRect(hwnd, &client);
    const int cx = client.right / 2;
    const int cy = client.bottom / 2;

    EXPECT_EQ(PixelAt(hwnd, cx, cy), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(hwnd, cx - 19, cy - 14), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(hwnd, cx - 25, cy), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(hwnd, 2, 2), RGB(255, 255, 255));

    // A start page takes the image's place: the view is plain white around it.
    StartPageAddress = L"https://example.org/";
    view_->ShowStartPage();
    EXPECT_EQ(PixelAt(hwnd, cx, cy), RGB(255, 255, 255));
    g_image.Destroy();
}

} // namespace
} // namespace viewtest
