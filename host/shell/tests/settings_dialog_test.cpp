// The project and floor settings dialog: which pages become tabs and in what order, pages
// made on first display only, OK applying only the pages shown, keys that never close it,
// and the import of another project's settings.
#include <algorithm>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/shell/settings_dialog.h"
#include "host/shell/tests/small_windows_resources.h"
#include "platform/controls/commctrl.h"
#include "platform/dialogs/common_dialogs.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

using namespace smalltest;

namespace {

// One list shared by every page, so the order of calls across different pages can be checked as a
// whole. It is static and outlives a test, which is why SetUp empties it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A page serving the project, floors or both, recording what the dialog asks of it.
class Page final : public sys::SettingClass {
public:
    // The caption is what the dialog puts on the tab; an empty one keeps the page out of the tabs.
    // The two flags only decide when GetPage gives the form or null.
    Page(std::string name, const wchar_t* caption, bool project, bool floor)
        : name_(std::move(name)), project_(project), floor_(floor) {
        form_.SetText(caption);
    }
    // The call is noted before the answer is chosen, so a page that refuses still leaves its line:
    // beams asked for floor 42 gives "beams get 1 42" and returns null. The form stays a member of
    // the page; callers get a plain pointer to it.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override {
        Journal().push_back(name_ + " get " + std::to_string(isFloor) + " " + std::to_string(floorHandle));
        return (isFloor ? floor_ : project_) ? &form_ : nullptr;
    }
    // The form is compared by address. If the dialog hands a page some other page's form, the text
    // differs and the journal comparison fails.
    void LoadPage(ui::Form* form) override {
        Journal().push_back(name_ + (form == &form_ ? " load" : " load of another form"));
    }
    void ApplyPage(ui::Form* form) override {
        Journal().push_back(name_ + (form == &form_ ? " apply" : " apply of another form"));
    }
    ui::Form& Form() { return form_; }

private:
    std::string name_;
    bool project_, floor_;
    ui::Form form_;
};

// Stands in for the host with plain fields: a test sets the answers beforehand and reads the
// recorded calls afterwards. AskImportFile is overridden too, so no file dialog opens in these
// tests.
class FakeHost final : public SettingsDialogHost {
public:
    std::vector<sys::SettingClass*> pages;
    std::wstring projectFolder = L"/work/projects/甲工程";
    std::wstring importPath;   // empty: the user cancels
    bool readSucceeds = true;
    std::vector<std::wstring> reads, broadcasts;
    int invalidations = 0;

    std::vector<sys::SettingClass*> Pages() override { return pages; }
    // Only handle 42 has a name, so a dialog that passes on a wrong handle shows "?" and fails the
    // title check.
    std::wstring FloorName(std::uint64_t floor) override { return floor == 42 ? L"第3层" : L"?"; }
    std::wstring ProjectFolder() override { return projectFolder; }
    // The path is recorded even when the read is set to fail, so a failed import can still be
    // checked for the file it tried.
    bool ReadSettingsFrom(const std::wstring& file) override {
        reads.push_back(file);
        return readSucceeds;
    }
    void BroadcastSettingsImported(const std::wstring& folder) override { broadcasts.push_back(folder); }
    bool AskImportFile(std::wstring* path) override {
        if (importPath.empty()) return false;
        *path = importPath;
        return true;
    }
    void InvalidateActiveView() override { ++invalidations; }
};

class SettingDialogTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        Journal().clear();
    }
    // The dialog has to go while its pages are alive. The page members are declared after dialog_,
    // so left to the destructor they would be destroyed before it.
    void TearDown() override {
        dialog_.reset();
        SmallWindowsTest::TearDown();
    }
    // Must come before Make or Open, since the dialog asks for its pages while it is being made.
    // The order given here becomes the tab order.
    void Register(std::initializer_list<Page*> pages) {
        for (Page* p : pages) host_.pages.push_back(p);
    }
    // Drops the journal lines of the creation itself, so a test sees only what its own steps
    // cause. Tests that check the "get" calls use Make instead. Floor 0 means the project.
    void Open(std::uint64_t floor = 0) {
        Make(floor);
        Journal().clear();
    }
    // Makes the dialog modelessly and shows it, as the modal run does.
    void Make(std::uint64_t floor) {
        dialog_ = std::make_unique<SettingDialog>(floor, host_);
        ASSERT_TRUE(dialog_->Create(SettingDialog::IDD));
        dialog_->ShowWindow(SW_SHOW);
    }
    HWND Item(int id) const { return ::GetDlgItem(dialog_->GetSafeHwnd(), id); }
    // Asks the tab control itself rather than the dialog's records, so the result is what the user
    // would see. Captions are read into 64 characters, terminator included.
    std::vector<std::wstring> Tabs() const {
        std::vector<std::wstring> tabs;
        const auto count = static_cast<int>(::SendMessageW(Item(SettingDialog::kTabs), TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[64]{};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 64;
            ::SendMessageW(Item(SettingDialog::kTabs), TCM_GETITEMW, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&item));
            tabs.emplace_back(text);
        }
        return tabs;
    }
    // Picks a tab as a click on it does: the selection, then the control's notification.
    void PickTab(int index) {
        HWND tabs = Item(SettingDialog::kTabs);
        ::SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
        // TCM_SETCURSEL does not send TCN_SELCHANGE by itself, so without this the dialog would
        // never hear of the change and no page would be switched.
        NMHDR header{tabs, static_cast<UINT_PTR>(SettingDialog::kTabs), static_cast<UINT>(TCN_SELCHANGE)};
        dialog_->SendMessage(WM_NOTIFY, SettingDialog::kTabs, reinterpret_cast<LPARAM>(&header));
    }
    // Sent, not posted: the handler has finished when this returns, so the caller can check its
    // effects at once.
    void Press(int id) { dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    FakeHost host_;
    std::unique_ptr<SettingDialog> dialog_;
    // Two pages serve both project and floor, and beams only the project. The project therefore
    // gets three tabs and a floor two.
    Page host_page_{"host", L"工程设置", true, true};
    Page beams_{"beams", L"梁设置", true, false};
    Page slabs_{"slabs", L"板设置", true, true};
};

TEST_F(SettingDialogTest, ProjectPagesBecomeTabsInRegistrationOrder) {
    Register({&host_page_, &beams_, &slabs_});
    Make(0);
    // All pages are asked before any is loaded, and only the first one is loaded.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"host get 0 0", "beams get 0 0", "slabs get 0 0", "host load"}));
    EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"工程设置", L"梁设置", L"板设置"}));
    EXPECT_TRUE(::IsWindowVisible(Item(SettingDialog::kImport))) << "the import is offered for the project";
    wchar_t title[64]{};
    ::GetWindowTextW(dialog_->GetSafeHwnd(), title, 64);
    EXPECT_STREQ(title, L"工程设置");

    // The first page is made inside the tab control's display area, on white.
    ASSERT_NE(host_page_.Form().Hwnd(), nullptr);
    // The page is a child of the dialog, not of the tab control, so its place over the tab control
    // has to be checked by rectangles. Both are in screen coordinates and compare directly.
    EXPECT_EQ(::GetParent(host_page_.Form().Hwnd()), dialog_->GetSafeHwnd());
    EXPECT_EQ(host_page_.Form().GetBackColor(), 0xFFFFFFu);
    RECT tabs{}, page{};
    ::GetWindowRect(Item(SettingDialog::kTabs), &tabs);
    ::GetWindowRect(host_page_.Form().Hwnd(), &page);
    EXPECT_GT(page.top, tabs.top) << "below the tab headers";
    EXPECT_GE(page.left, tabs.left);
    EXPECT_LE(page.right, tabs.right);
    EXPECT_LE(page.bottom, tabs.bottom);
    EXPECT_EQ(beams_.Form().Hwnd(), nullptr) << "pages are made on first display";
}

TEST_F(SettingDialogTest, PagesAreMadeOnFirstDisplayAndOkAppliesOnlyThose) {
    Register({&host_page_, &beams_, &slabs_});
    Open();
    // Opening has already loaded page 0, and Open cleared that line, so this pick journals the
    // load of beams alone.
    PickTab(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"beams load"});
    EXPECT_FALSE(host_page_.Form().IsVisible());
    EXPECT_TRUE(beams_.Form().IsVisible());
    PickTab(0);
    EXPECT_TRUE(host_page_.Form().IsVisible());
    EXPECT_FALSE(beams_.Form().IsVisible());
    EXPECT_EQ(Journal().size(), 1u) << "a page shown before is not loaded again";

    Journal().clear();
    Press(IDOK);
    // The slabs page has a tab but was never displayed, so it has no apply line.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"host apply", "beams apply"}));
}

TEST_F(SettingDialogTest, CancelAppliesNothing) {
    Register({&host_page_, &beams_});
    Open();
    PickTab(1);
    // Two pages have been shown by now, so an OK here would leave two apply lines; the empty
    // journal below is therefore due to Cancel.
    Journal().clear();
    Press(IDCANCEL);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(SettingDialogTest, AFloorShowsItsNameAndOnlyFloorPages) {
    Register({&host_page_, &beams_, &slabs_});
    Make(42);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"host get 1 42", "beams get 1 42", "slabs get 1 42", "host load"}));
    EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"工程设置", L"板设置"}));
    wchar_t title[64]{};
    ::GetWindowTextW(dialog_->GetSafeHwnd(), title, 64);
    EXPECT_STREQ(title, L"第3层");
    EXPECT_FALSE(::IsWindowVisible(Item(SettingDialog::kImport)));
}

// Three pages, each left out for a different reason: no caption, no form for the project, and a
// form that already has a window. Only beams remains.
TEST_F(SettingDialogTest, PagesWithoutFormCaptionOrFreeFormAreLeftOut) {
    Page untitled{"untitled", L"", true, true};
    Page floorOnly{"floorOnly", L"楼层", false, true};
    Page busy{"busy", L"已打开", true, true};
    HWND other = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // Gives the form of busy a window under another parent before the dialog is made.
    busy.Form().ShowEmbedded(other, nullptr);
    ASSERT_NE(busy.Form().Hwnd(), nullptr);
    Register({&untitled, &floorOnly, &busy, &beams_});
    Open();
    EXPECT_EQ(Tabs(), std::vector<std::wstring>{L"梁设置"});
    ASSERT_EQ(dialog_->Records().size(), 1u);
    EXPECT_EQ(dialog_->Records()[0].page, &beams_);
    // The three extra pages are locals and end with this function, before TearDown runs, so the
    // dialog must be destroyed here. The window holding the busy form goes after it.
    dialog_.reset();
    DestroyWindow(other);
}

TEST_F(SettingDialogTest, NoPageNoTab) {
    Register({&beams_});
    Make(42);
    EXPECT_TRUE(Tabs().empty());
    Press(IDOK);
    // Make keeps the creation lines, so the one refused request is all there is: OK with no
    // records applies nothing.
    EXPECT_EQ(Journal(), std::vector<std::string>{"beams get 1 42"});
}

// Runs the dialog modally; each step runs on a timer tick while it is open.
struct ModalScript {
    // After a complete run next equals the number of steps; a smaller value means the dialog was
    // gone before the script ended.
    std::vector<std::function<void(HWND)>> steps;
    std::size_t next = 0;
    bool stillOpenAfterEach = true;
};
// A timer callback receives no pointer of the caller's, so the script reaches RunStep through this
// global. It is set before the timer starts and cleared after the timer is killed.
ModalScript* g_script = nullptr;

// One step per tick, with the dialog found by its project title. If Enter closed it after step
// one, the next tick finds no window, kills the timer and leaves next at 1.
void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = ::FindWindowW(nullptr, L"工程设置");
    if (!g_script || g_script->next >= g_script->steps.size() || !dialog) {
        ::KillTimer(nullptr, timer);
        if (dialog) ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); // a bound: never hang
        return;
    }
    // Judges the step before this one: its posted message has had a whole tick to take effect. The
    // last step is not judged, since it may close the dialog.
    if (g_script->next > 0 && !::IsWindowVisible(dialog)) g_script->stillOpenAfterEach = false;
    g_script->steps[g_script->next++](dialog);
}

TEST_F(SettingDialogTest, EnterAndEscapeInAPageNeverCloseTheDialog) {
    Register({&host_page_});
    ModalScript script;
    auto key = [](UINT vk) {
        return [vk](HWND dialog) {
            // The key is posted to the focused control so that it passes through the modal loop as
            // a typed key does; a sent message would skip the loop's keyboard handling.
            HWND target = ::GetFocus() ? ::GetFocus() : dialog;
            ::PostMessageW(target, WM_KEYDOWN, vk, 0);
        };
    };
    script.steps = {key(VK_RETURN), key(VK_ESCAPE), [](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDOK, 0); }};
    g_script = &script;
    // The timer has no window, so its callback is run by the dialog's own modal loop while the
    // call below blocks.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &RunStep);
    OpenSettingsDialog(0, host_);
    ::KillTimer(nullptr, timer);
    g_script = nullptr;
    EXPECT_EQ(script.next, 3u);
    EXPECT_TRUE(script.stillOpenAfterEach);
    EXPECT_EQ(host_.invalidations, 1) << "OK redraws the view";
    EXPECT_EQ(Journal().back(), "host apply");
}

struct ImportCase {
    const wchar_t* chosen; // empty: cancelled
    bool readSucceeds;
    const wchar_t* modelFile; // null: nothing read
    bool imported;
};

TEST_F(SettingDialogTest, ImportReadsTheOtherProjectAndTellsThePlugins) {
    // The model file is the chosen folder plus "\楼层\", the file name without its last extension,
    // and ".raro": "丙.v2.zaz" gives "丙.v2.raro". The third case is read but fails. The fifth
    // differs from the open project's folder only in letter case and still counts as the same
    // project.
    const ImportCase cases[] = {
        {L"/work/projects/乙工程/乙.zaz", true, L"/work/projects/乙工程\\楼层\\乙.raro", true},
        {L"D:\\工程\\丙.v2.zaz", true, L"D:\\工程\\楼层\\丙.v2.raro", true},
        {L"/work/projects/乙工程/乙.zaz", false, L"/work/projects/乙工程\\楼层\\乙.raro", false},
        {L"/work/projects/甲工程/甲.zaz", true, nullptr, false}, // the open project itself
        {L"/WORK/projects/甲工程/甲.zaz", true, nullptr, false},
        {L"", true, nullptr, false},
    };
    Register({&host_page_});
    for (const ImportCase& c : cases) {
        host_.importPath = c.chosen;
        host_.readSucceeds = c.readSucceeds;
        host_.reads.clear();
        host_.broadcasts.clear();
        // The recorded boxes carry over from case to case, so the count has to start at zero for
        // each.
        boxes_ = Boxes{};
        Open();
        Press(SettingDialog::kImport);
        if (c.modelFile) {
            EXPECT_EQ(host_.reads, std::vector<std::wstring>{c.modelFile}) << c.chosen;
        } else {
            EXPECT_TRUE(host_.reads.empty()) << c.chosen;
        }
        if (c.imported) {
            const std::wstring chosen = c.chosen;
            // Cuts at the last separator of either kind, leaving none at the end: "D:\工程\丙.v2.zaz"
            // gives "D:\工程".
            const std::wstring folder = chosen.substr(0, chosen.find_last_of(L"\\/"));
            EXPECT_EQ(host_.broadcasts, std::vector<std::wstring>{folder}) << c.chosen;
            EXPECT_EQ(boxes_.count, 1);
            EXPECT_EQ(boxes_.text, L"导入成功！");
            EXPECT_EQ(boxes_.caption, L"导入设置");
            EXPECT_EQ(boxes_.type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
            EXPECT_FALSE(dialog_->IsWindowVisible()) << "the dialog ends";
        } else {
            EXPECT_TRUE(host_.broadcasts.empty()) << c.chosen;
            EXPECT_EQ(boxes_.count, 0) << c.chosen;
            EXPECT_TRUE(dialog_->IsWindowVisible()) << "the dialog stays open: " << c.chosen;
        }
        dialog_.reset();
    }
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "host apply"), 0) << "pages are not applied";
}

TEST_F(SettingDialogTest, ImportWithoutAnOpenProjectDoesNothing) {
    host_.projectFolder.clear();
    // A valid file is ready to be chosen, so only the empty project folder can stop the import.
    host_.importPath = L"/work/projects/乙工程/乙.zaz";
    Open();
    Press(SettingDialog::kImport);
    EXPECT_TRUE(host_.reads.empty());
    EXPECT_TRUE(host_.broadcasts.empty());
}

TEST_F(SettingDialogTest, AnImportEndsTheModalRunWithoutRedrawing) {
    Register({&host_page_});
    host_.importPath = L"/work/projects/乙工程/乙.zaz";
    ModalScript script;
    // Posted from the timer because DoModal does not return until the dialog ends.
    script.steps = {[](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, SettingDialog::kImport, 0); }};
    g_script = &script;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &RunStep);
    SettingDialog dialog(0, host_);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    g_script = nullptr;
    // Zero is not IDOK, so a caller can tell an import from an accepted dialog.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host_.broadcasts.size(), 1u);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "host apply"), 0);
}

// Carries data both ways: the test sets answer, and the hook fills in the rest. An empty answer
// plays the user cancelling.
struct FileAsk {
    std::wstring title, filter, answer;
    DWORD flags = 0;
    int calls = 0;
};
int CALLBACK AnswerOpen(void* context, UINT kind, void* record) {
    auto* ask = static_cast<FileAsk*>(context);
    if (kind != PLATFORM_CDLG_OPEN) return 0;
    auto* ofn = static_cast<OPENFILENAMEW*>(record);
    ++ask->calls;
    // The filter is built by appending and the test asks twice; without this the text would hold
    // it two times over.
    ask->filter.clear();
    ask->title = ofn->lpstrTitle ? ofn->lpstrTitle : L"";
    // The filter is a run of zero-terminated strings ended by an empty one. Each becomes its text
    // and a bar, so "(*.zaz)" and "*.zaz" give "(*.zaz)|*.zaz|".
    for (const wchar_t* f = ofn->lpstrFilter; f && *f; f += wcslen(f) + 1) ask->filter += std::wstring(f) + L"|";
    ask->flags = ofn->Flags;
    if (ask->answer.empty()) return 0;
    // nMaxFile counts the terminator too, so one place is kept back for it.
    wcsncpy(ofn->lpstrFile, ask->answer.c_str(), ofn->nMaxFile - 1);
    return 1;
}

TEST_F(SettingDialogTest, TheImportFileIsAskedForProjectFiles) {
    FileAsk ask;
    ask.answer = L"/work/projects/乙工程/乙.zaz";
    PlatformSetCommonDialogHook(&AnswerOpen, &ask);
    // Leaves AskImportFile to the base class, so that the base's own file dialog call is what runs
    // here.
    class AskingHost final : public SettingsDialogHost {
    public:
        std::vector<sys::SettingClass*> Pages() override { return {}; }
        std::wstring FloorName(std::uint64_t) override { return {}; }
        std::wstring ProjectFolder() override { return {}; }
        bool ReadSettingsFrom(const std::wstring&) override { return false; }
        void BroadcastSettingsImported(const std::wstring&) override {}
        void InvalidateActiveView() override {}
    } asking;
    std::wstring path;
    EXPECT_TRUE(asking.AskImportFile(&path));
    EXPECT_EQ(path, ask.answer);
    ask.answer.clear();
    EXPECT_FALSE(asking.AskImportFile(&path));
    // The hook holds the address of the local ask, so it is taken off before the function ends.
    PlatformSetCommonDialogHook(nullptr, nullptr);
    EXPECT_EQ(ask.calls, 2);
    EXPECT_EQ(ask.title, L"导入设置");
    EXPECT_EQ(ask.filter, L"(*.zaz)|*.zaz|");
    const DWORD wanted = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // Masked, so further flags on the dialog do not matter as long as these three are set.
    EXPECT_EQ(ask.flags & wanted, wanted);
}

} // namespace
