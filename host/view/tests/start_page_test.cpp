// The start page and the empty view's painting: made once and only with an address, a
// visible 0 x 0 child of the view until its page is fitted, centred again when the view
// changes size, gone for good once destroyed; the start image when there is no page.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/view/start_page.h"
#include "host/view/tests/view_fixture.h"
#include "platform/afx/image.h"
#include "platform/shell/tests/scoped_folder.h"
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

// A page document standing in for a browser's: a body of a given CSS size, or none.
class BodyDocument final : public CHtmlDocument {
public:
    BodyDocument(bool hasBody, long width, long height) : hasBody_(hasBody), width_(width), height_(height) {}
    bool GetBodySize(long* width, long* height) override {
        if (!hasBody_) return false;
        *width = width_;
        *height = height_;
        return true;
    }
    void SetBodyCssText(const wchar_t* text) override { css.push_back(text); }
    std::vector<std::wstring> css;

private:
    bool hasBody_;
    long width_, height_;
};

// A start page whose browser has the document once its first page is there, as a browser
// that loads pages would.
class LoadedStartPage final : public LogoHtmlView {
public:
    explicit LoadedStartPage(CHtmlDocument* document) : document_(document) {}
    CHtmlDocument* GetHtmlDocument() const override { return GetLocationURL().empty() ? nullptr : document_; }

private:
    CHtmlDocument* document_;
};

TEST_F(StartPageTest, ACompletedPageIsFittedToItsBodyCentredAndStaysCentredWhenTheViewChangesSize) {
    // At 96 dots per inch a body of 300 x 200 CSS pixels is a child of 300 x 200 pixels in
    // the middle of the view, and its style is left alone.
    HDC dc = ::GetDC(view_->GetSafeHwnd());
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::ReleaseDC(view_->GetSafeHwnd(), dc);
    ASSERT_EQ(dpi, 96);
    BodyDocument document(true, 300, 200);
    auto* page = new LoadedStartPage(&document); // the window owns it
    const RECT none{0, 0, 0, 0};
    ASSERT_TRUE(page->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, view_, static_cast<UINT>(-1), nullptr));
    const HWND hwnd = page->GetSafeHwnd();
    page->Navigate2(L"https://example.org/");
    const auto rectInView = [&] {
        RECT r{};
        ::GetWindowRect(hwnd, &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ::ScreenToClient(view_->GetSafeHwnd(), &corners[0]);
        ::ScreenToClient(view_->GetSafeHwnd(), &corners[1]);
        return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    };
    RECT client = ViewClient();
    RECT fitted = rectInView();
    EXPECT_EQ(fitted.right - fitted.left, 300);
    EXPECT_EQ(fitted.bottom - fitted.top, 200);
    EXPECT_EQ(fitted.left, (client.right - 300) / 2);
    EXPECT_EQ(fitted.top, (client.bottom - 200) / 2);
    EXPECT_TRUE(document.css.empty());
    ::DestroyWindow(hwnd);

    // A document without a body leaves the page at 0 x 0.
    BodyDocument bodiless(false, 300, 200);
    auto* empty = new LoadedStartPage(&bodiless);
    ASSERT_TRUE(empty->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, view_, static_cast<UINT>(-1), nullptr));
    const HWND emptyWindow = empty->GetSafeHwnd();
    empty->Navigate2(L"https://example.org/");
    RECT r{};
    ::GetWindowRect(emptyWindow, &r);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
    ::DestroyWindow(emptyWindow);

    // The view's own start page, fitted the same way by hand, is centred again when the view
    // changes size.
    StartPageAddress = L"https://example.org/";
    view_->ShowStartPage();
    ASSERT_NE(view_->StartPage(), nullptr);
    ::SetWindowPos(view_->StartPage()->GetSafeHwnd(), nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ::MoveWindow(AfxGetMainWnd()->GetSafeHwnd(), 0, 0, 1000, 700, TRUE);
    Pump();
    client = ViewClient();
    RECT page2 = PageRectInView();
    EXPECT_EQ(page2.right - page2.left, 300);
    EXPECT_EQ(page2.bottom - page2.top, 200);
    EXPECT_EQ(page2.left, (client.right - 300) / 2);
    EXPECT_EQ(page2.top, (client.bottom - 200) / 2);
}

TEST_F(StartPageTest, AClickedLinkOpensOutsideAndThePageKeepsItsFirstPage) {
    // A fake xdg-open early on PATH writes down the addresses it is given, one file each.
    ScopedFolder bin, work;
    ScopedEnv path{"PATH", bin.path + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/bin")};
    ScopedEnv record{"FAKE_XDG_OPEN_RECORD", work.path + "/opened"};
    const std::string script = bin.path + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$FAKE_XDG_OPEN_RECORD.part\"\n"
                             "mv \"$FAKE_XDG_OPEN_RECORD.part\" \"$FAKE_XDG_OPEN_RECORD\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const auto opened = [&](int waitMs) {
        for (int i = 0; i < waitMs / 10 && !std::filesystem::exists(work.path + "/opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string line;
        std::ifstream(work.path + "/opened") >> line;
        return line;
    };

    BodyDocument document(true, 300, 200);
    auto* page = new LoadedStartPage(&document); // the window owns it
    const RECT none{0, 0, 0, 0};
    ASSERT_TRUE(page->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, view_, static_cast<UINT>(-1), nullptr));
    const HWND hwnd = page->GetSafeHwnd();
    page->Navigate2(L"https://example.org/start.html"); // the first page: nothing opened
    EXPECT_EQ(opened(200), "");
    page->Navigate2(L"https://example.org/news?id=7");
    EXPECT_EQ(opened(10000), "https://example.org/news?id=7");
    EXPECT_EQ(page->GetLocationURL(), L"https://example.org/start.html");
    ::DestroyWindow(hwnd);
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
