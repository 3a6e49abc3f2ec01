// The settings page inside the settings dialog: its tab, its layout (rule rows at the left,
// the table beside them), the standard anchorage table of the selected family on screen, and
// OK writing the project. With QUARNEL_SCREENSHOT_DIR set the test runs on the display that
// DISPLAY names and leaves a picture of the dialog there for a person to look at.
#include <cstdlib>
#include <filesystem>

#include "host/project/tests/project_settings_fixture.h"
#include "host/shell/settings_dialog.h"
#include "host/shell/tests/small_windows_resources.h"
#include "platform/controls/tests/golden_support/window_golden.h"

namespace {

using namespace settingstest;

// Gives the dialog exactly one page, so tab 0 and Records()[0] are that page. The pointer is
// borrowed: the fixture's page_ owns the object and this class never deletes it. The other
// callbacks return fixed answers or do nothing.
class PageHost final : public SettingsDialogHost {
public:
    explicit PageHost(sys::SettingClass* page) : page_(page) {}
    std::vector<sys::SettingClass*> Pages() override { return {page_}; }
    std::wstring FloorName(std::uint64_t) override { return L"2层"; }
    std::wstring ProjectFolder() override { return L"/tmp/工程"; }
    bool ReadSettingsFrom(const std::wstring&) override { return false; }
    void BroadcastSettingsImported(const std::wstring&) override {}
    void InvalidateActiveView() override {}

private:
    sys::SettingClass* page_;
};

// Null when the variable is not set, and that null is the switch between the two ways to run: it
// picks the null driver, the short wait and no picture.
const char* ScreenshotDir() { return std::getenv("QUARNEL_SCREENSHOT_DIR"); }

// Dispatches what is queued for about the given time, never longer.
void PumpFor(DWORD ms) {
    // The loop body runs before the time is checked, so even 0 ms drains the queue once. The sleep
    // keeps the wait from spinning.
    const ULONGLONG end = GetTickCount64() + ms;
    MSG msg;
    do {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    } while (GetTickCount64() < end);
}

class SettingsDialogPageTest : public SettingsPageTest {
protected:
    // The base SetUp asks this before it makes its first window, so the variable has to be set
    // before the test starts.
    bool UseNullDriver() const override { return ScreenshotDir() == nullptr; }
    void TearDown() override {
        // The page's form is a child window of the dialog, and the base TearDown destroys the page
        // and the document, so the dialog goes first.
        dialog_.reset();
        SettingsPageTest::TearDown();
    }
    smalltest::HostResources resources_;
    std::unique_ptr<SettingDialog> dialog_;
};

TEST_F(SettingsDialogPageTest, ThePageIsTheFirstTabAndShowsTheFamilysAnchorage) {
    ASSERT_TRUE(resources_.Loaded());
    // Set before Create, because the page loads its values when the dialog opens. 三级 with the
    // project's C30 gives the 37d checked below.
    Project().seismicGrade = 3;
    PageHost host(page_.get());
    dialog_ = std::make_unique<SettingDialog>(0, host);
    ASSERT_TRUE(dialog_->Create(SettingDialog::IDD));
    dialog_->ShowWindow(SW_SHOW);

    Form& form = page_->Form();
    ASSERT_NE(form.Hwnd(), nullptr) << "the first page is made when the dialog opens";
    EXPECT_EQ(::GetParent(form.Hwnd()), dialog_->GetSafeHwnd());
    wchar_t caption[16]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 16;
    ::SendMessageW(::GetDlgItem(dialog_->GetSafeHwnd(), SettingDialog::kTabs), TCM_GETITEMW, 0,
                   reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(caption, L"基本");
    EXPECT_EQ(form.Grid().RowCount(), 42) << "the project's rows";
    EXPECT_FALSE(form.SideGrid().IsVisible()) << "no table before a row asks for one";

    // Selecting 柱 under 混凝土强度 shows its standard anchorage beside the rows.
    form.OnPropertySelected(&form.Grid(), &form.Concrete().Value(2));
    ASSERT_TRUE(form.SideGrid().IsVisible());
    RECT page{}, rows{}, table{};
    ::GetClientRect(form.Hwnd(), &page);
    ::GetWindowRect(form.Grid().Hwnd(), &rows);
    ::GetWindowRect(form.SideGrid().Hwnd(), &table);
    // The cast drops the fraction: on a page 801 wide, 0.4 × 801 is 320.4 and the rows get 320.
    EXPECT_EQ(rows.right - rows.left, static_cast<int>(0.4 * page.right));
    EXPECT_EQ(table.left - rows.left, rows.right - rows.left + 10);
    // The 12 is the gap of 10 plus 2 left free at the right edge. On a page 800 wide the rows take
    // 320, the table starts at 330, is 468 wide and ends at 798.
    EXPECT_EQ(table.right - table.left, page.right - (rows.right - rows.left) - 12);
    EXPECT_EQ(Cell(form.MaoGuTable(), 1, 4), L"37d");
    PumpFor(ScreenshotDir() ? 1500 : 50);
    // GW_CHILD gives the child at the top of the Z order.
    EXPECT_EQ(::GetWindow(dialog_->GetSafeHwnd(), GW_CHILD), form.Hwnd())
        << "the page lies above the tab control, which would paint over it";

    if (const char* dir = ScreenshotDir()) {
        RECT r{};
        ::GetWindowRect(dialog_->GetSafeHwnd(), &r);
        windowgolden::Picture picture(r.right - r.left, r.bottom - r.top);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, dialog_->GetSafeHwnd(), POINT{r.left, r.top});
        const std::filesystem::path file = std::filesystem::path(dir) / "settings_page.png";
        EXPECT_TRUE(windowgolden::SavePng(picture, file)) << file;
    }

    // OK applies the page to the project.
    EXPECT_TRUE(form.Earthquake().SetValue(L"一级"));
    // The message a click on OK sends. SendMessage returns only after the dialog has handled it,
    // so the project can be checked on the next line.
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(Project().seismicGrade, 1);
}

TEST_F(SettingsDialogPageTest, AFloorsDialogListsTheFloorsRowsOnly) {
    ASSERT_TRUE(resources_.Loaded());
    PageHost host(page_.get());
    dialog_ = std::make_unique<SettingDialog>(FloorId(2), host);
    ASSERT_TRUE(dialog_->Create(SettingDialog::IDD));
    dialog_->ShowWindow(SW_SHOW);
    Form& form = page_->Form();
    // Two top rows, the seismic and the concrete grade, and the seven families under the second.
    EXPECT_EQ(form.Grid().RowCount(), 9);
    form.OnPropertySelected(&form.Grid(), &form.Concrete());
    EXPECT_EQ(form.SideGrid().GetDocument(), &form.TongTable());
    EXPECT_TRUE(form.Concrete().Value(2).SetValue(L"C50"));
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // The row took C50, but only inside the page. A stored 0 means that the floor follows the
    // project.
    EXPECT_EQ(Floor(2).ConcreteGrades()[2], 0) << "Cancel leaves the floor";
}

TEST_F(SettingsDialogPageTest, TheSamePageServesTheNextRunOfTheDialog) {
    ASSERT_TRUE(resources_.Loaded());
    PageHost host(page_.get());
    // Taken once and used through both runs: the Form object stays with the page while its windows
    // are made again.
    Form& form = page_->Form();
    dialog_ = std::make_unique<SettingDialog>(0, host);
    ASSERT_TRUE(dialog_->Create(SettingDialog::IDD));
    // Brings up the stock length table in the first run, so that finding the table hidden in the
    // second run means something.
    form.OnPropertySelected(&form.Grid(), &form.YuanCai());
    EXPECT_TRUE(form.Earthquake().SetValue(L"二级"));
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    dialog_.reset();
    EXPECT_EQ(Project().seismicGrade, 4) << "Cancel applies nothing";

    // Opened again for a floor: the page is made anew, loaded from the floor, its table hidden.
    dialog_ = std::make_unique<SettingDialog>(FloorId(1), host);
    ASSERT_TRUE(dialog_->Create(SettingDialog::IDD));
    dialog_->ShowWindow(SW_SHOW);
    ASSERT_EQ(dialog_->Records().size(), 1u);
    EXPECT_TRUE(dialog_->Records()[0].shown);
    EXPECT_EQ(form.Grid().RowCount(), 9);
    // The floor holds no grade of its own, so the text names the project's, which is still 四级
    // because the 二级 above was cancelled.
    EXPECT_EQ(ValueOf(&form.Earthquake()), L"按工程(四级)");
    EXPECT_FALSE(form.SideGrid().IsVisible());
    EXPECT_EQ(form.SideGrid().GetLastFontIndex(), 1) << "the symbol font is added once";
}

} // namespace
