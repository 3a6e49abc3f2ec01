// The HTML view without an HTML engine: a plain white page, navigation that runs the
// program's hooks in a browser's order (and may be cancelled), never a document, and the
// object going with its window.
#include <string>
#include <vector>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// A start page as a program writes one: it keeps what the hooks saw and cancels addresses
// that start with "cancel:".
class StartPage : public CHtmlView {
    DECLARE_DYNCREATE(StartPage)
public:
    static std::vector<std::wstring>& Log() {
        static std::vector<std::wstring> log;
        return log;
    }
    static int& Alive() {
        static int alive = 0;
        return alive;
    }
    StartPage() { ++Alive(); }
    ~StartPage() override { --Alive(); }

    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD, LPCWSTR, std::vector<BYTE>& baPostedData, LPCWSTR,
                           BOOL* pbCancel) override {
        Log().push_back(L"before " + std::wstring(lpszURL) + L" " + std::to_wstring(baPostedData.size()));
        if (GetHtmlDocument()) return;
        *pbCancel = std::wstring(lpszURL).starts_with(L"cancel:");
    }
    void OnDocumentComplete(LPCWSTR lpszURL) override {
        CHtmlView::OnDocumentComplete(lpszURL);
        Log().push_back(L"complete " + std::wstring(lpszURL));
        if (!GetHtmlDocument()) return; // no document: the page keeps its size
        MoveWindow(0, 0, 800, 600);
    }
    HRESULT GetHostInfo(DOCHOSTUIINFO* pInfo) override {
        pInfo->dwFlags |= DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
        return S_OK;
    }
    HRESULT ShowContextMenu(DWORD, POINT*, LPUNKNOWN, LPDISPATCH) override {
        Log().push_back(L"menu");
        return S_OK;
    }
};
IMPLEMENT_DYNCREATE(StartPage, CHtmlView)

class HtmlView : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        StartPage::Log().clear();
        ASSERT_NE(app_.StartNew(), nullptr);
        ::MoveWindow(app_.m_pMainWnd->GetSafeHwnd(), 0, 0, 600, 400, TRUE);
        Pump();
    }
    void TearDown() override { app_.CloseMainWindow(); }

    // As the 3D view makes its start page: a visible child of the view, empty, id -1.
    StartPage* MakePage() {
        auto* page = static_cast<StartPage*>(RUNTIME_CLASS(StartPage)->CreateObject());
        const RECT none{0, 0, 0, 0};
        if (!page->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, app_.View(), static_cast<UINT>(-1),
                          nullptr))
            return nullptr;
        return page;
    }
    TestApp app_;
};

TEST_F(HtmlView, APageWithTheEmptyAddressIsAPlainWhitePage) {
    StartPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetHostFlags(), static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO));
    page->SetSilent(FALSE);
    EXPECT_FALSE(page->GetSilent());
    page->Navigate2(L"", 0, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(StartPage::Log(), (std::vector<std::wstring>{L"before  0", L"complete "}));
    EXPECT_EQ(page->GetHtmlDocument(), nullptr);
    RECT r{};
    page->GetClientRect(&r);
    EXPECT_EQ(r.right, 0) << "no document to fit: the page stays 0 x 0";

    // Given room, it paints white all over; it is no document's view and lives in the frame.
    page->MoveWindow(10, 10, 120, 80);
    HDC dc = ::GetDC(page->GetSafeHwnd());
    RECT all{0, 0, 120, 80};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::ReleaseDC(page->GetSafeHwnd(), dc);
    page->RedrawWindow();
    dc = ::GetDC(page->GetSafeHwnd());
    for (const POINT p : {POINT{0, 0}, POINT{60, 40}, POINT{119, 79}})
        EXPECT_EQ(::GetPixel(dc, p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
    ::ReleaseDC(page->GetSafeHwnd(), dc);
    EXPECT_EQ(page->GetDocument(), nullptr);
    EXPECT_EQ(page->GetParentFrame(), app_.Frame());
    EXPECT_EQ(page->GetParent(), app_.View());
}

// Whatever the address, navigating runs the hooks and never fails; a cancelled one keeps
// the page where it was.
TEST_F(HtmlView, NavigateTakesAnyTextAndACancelKeepsThePage) {
    StartPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    const std::wstring longAddress = L"http://例子.cn/" + std::wstring(20000, L'页');
    char post[] = "a=1&b=2";
    struct Case {
        LPCWSTR address;
        LPVOID post;
        DWORD postLength;
        bool cancelled;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"about:blank", nullptr, 0, false, L"about:blank"},
        {L"http://例子.cn/页?x=1#开始", post, 7, false, L"http://例子.cn/页?x=1#开始"},
        {L"cancel:elsewhere", nullptr, 0, true, L"http://例子.cn/页?x=1#开始"},
        {nullptr, nullptr, 5, false, L""},
        {longAddress.c_str(), nullptr, 0, false, longAddress},
        {L"javascript:alert(1)\r\n\t%00%zz", nullptr, 0, false, L"javascript:alert(1)\r\n\t%00%zz"},
    };
    for (const Case& c : cases) {
        StartPage::Log().clear();
        page->Navigate2(c.address, 0, nullptr, nullptr, c.post, c.postLength);
        const std::wstring address = c.address ? c.address : L"";
        ASSERT_FALSE(StartPage::Log().empty());
        EXPECT_EQ(StartPage::Log()[0],
                  L"before " + address + L" " + std::to_wstring(c.post ? c.postLength : 0));
        EXPECT_EQ(StartPage::Log().size(), c.cancelled ? 1u : 2u);
        EXPECT_EQ(page->GetLocationURL(), c.shown);
    }
    // Right-clicking asks the program's hook and shows no menu of the page's own.
    StartPage::Log().clear();
    page->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page->GetSafeHwnd()), MAKELPARAM(5, 5));
    EXPECT_EQ(StartPage::Log(), (std::vector<std::wstring>{L"menu"}));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HtmlView, DestroyingTheWindowDeletesTheView) {
    const int before = StartPage::Alive();
    StartPage* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(StartPage::Alive(), before + 1);
    page->DestroyWindow();
    EXPECT_EQ(StartPage::Alive(), before);
}

} // namespace
