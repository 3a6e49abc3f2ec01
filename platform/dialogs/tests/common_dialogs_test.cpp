// The folder browser, the colour and font choosers and print setup, driven by injected input
// on the null driver; item lists; the printer list read from lpstat's output.
#include <unistd.h>

#include <filesystem>

#include "platform/dialogs/color_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/tests/dialog_test_support.h"
#include "platform/print/printer_catalog.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;
using namespace platform::dialogs;

// A count of LB_ERR (-1) skips the loop, so a missing list reads as empty. LB_GETTEXT takes no
// buffer size: an item must fit in 260 characters with its terminator. The buffer starts zeroed
// for each item, so a failed read adds an empty string and not the item before it.
std::vector<std::wstring> ListItems(HWND list) {
    std::vector<std::wstring> out;
    const LRESULT n = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        wchar_t buffer[260] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        out.push_back(buffer);
    }
    return out;
}

// The combo box twin of ListItems, with the same limit of 260 characters an item and the same
// empty answer when the window is missing.
std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> out;
    const LRESULT n = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        wchar_t buffer[260] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        out.push_back(buffer);
    }
    return out;
}

// Sends the notification a control would send its dialog. Setting a selection by message raises no
// notification, so tests call this after LB_SETCURSEL when the dialog has to react. It is sent,
// not posted: the dialog has dealt with it when the call returns, and the next line may read the
// outcome.
void Command(HWND dlg, int id, int code) {
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// A click at the centre of a rectangle in dialog units of the active dialog.
void ClickUnits(HWND dlg, RECT units) {
    // Converts the by-value copy in place, from dialog units to client pixels; the centre is then
    // moved to screen coordinates, which the injected mouse input takes.
    MapDialogRect(dlg, &units);
    POINT p{(units.left + units.right) / 2, (units.top + units.bottom) / 2};
    ClientToScreen(dlg, &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

// ---- folder browser ----

int CALLBACK FolderHook(void* context, UINT kind, void* record) {
    // Answers for folder records alone. The context is the wide path SetUp hands over; it is
    // copied into the caller's pszDisplayName, which therefore needs room for the whole path.
    if (kind != PLATFORM_CDLG_FOLDER) return -1;
    wcscpy(static_cast<BROWSEINFOW*>(record)->pszDisplayName, static_cast<const wchar_t*>(context));
    return 1;
}

// Gives each test a fresh directory tree on disk and an item list that names its root. The tests
// use that list as pidlRoot, so what the dialog lists does not depend on the machine.
class FolderBrowser : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders; a
        // tree left over under the same id is removed first.
        root_ = fs::temp_directory_path() / ("quarnel-browse-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "工程甲");
        fs::create_directories(root_ / "b");
        // Must not show up in the dialog: the first test expects "..", "b" and "工程甲" and nothing
        // else.
        fs::create_directories(root_ / ".hidden");
        const std::string& bytes = root_.native();
        root = std::wstring(bytes.size() + 1, L'\0');
        // UTF-8 never needs more wide characters than it has bytes, so the buffer always suffices.
        // The byte count is passed explicitly, so no terminator is converted and the returned
        // count is the exact length to shrink to.
        root.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data(),
                                                                 static_cast<int>(bytes.size()), root.data(),
                                                                 static_cast<int>(root.size()))));
        // The hook's answer gives an item list of the test folder to start from.
        std::wstring path = root;
        // The hook keeps a bare pointer into path, so it has to be removed before path goes out of
        // scope. Removing it here also lets the tests' own calls open the real dialog.
        PlatformSetCommonDialogHook(FolderHook, path.data());
        BROWSEINFOW info{};
        wchar_t name[MAX_PATH] = {};
        info.pszDisplayName = name;
        start_ = SHBrowseForFolderW(&info);
        PlatformSetCommonDialogHook(nullptr, nullptr);
    }
    void TearDown() override {
        ILFree(start_);
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be removed does not keep the
        // base class's TearDown from running.
        fs::remove_all(root_, ec);
        DialogTest::TearDown();
    }
    fs::path root_;
    // The same folder as root_, as the wide string that paths read from item lists are compared
    // with.
    std::wstring root;
    // Owned by the fixture from SetUp to TearDown; tests lend it to the dialog and must not free
    // it. It is null when SetUp's call failed, so each test asserts it first.
    PIDLIST_ABSOLUTE start_ = nullptr;
};

// Checks first that the item list leads back to the path it was made from, since the rest of the
// test relies on it.
TEST_F(FolderBrowser, ChoosesTheSelectedSubFolder) {
    ASSERT_TRUE(start_);
    wchar_t path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDListW(start_, path));
    EXPECT_EQ(std::wstring(path), root);

    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 600, 400);
    std::vector<std::wstring> entries;
    std::wstring title, caption;
    bool ownerEnabled = true;
    // The script has to exist before SHBrowseForFolderW, which blocks until the dialog ends. Its
    // step runs inside that call and only collects values; they are compared afterwards.
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            caption = TextOf(dlg);
            title = TextOf(GetDlgItem(dlg, 0xFFFF));
            entries = ListItems(GetDlgItem(dlg, 0x460));
            ownerEnabled = IsWindowEnabled(owner) != FALSE;
            // Index 2 because ".." is 0 and "b" is 1. No notification goes with it, so the dialog
            // has to take the selection from the list when Return arrives.
            SendDlgItemMessageW(dlg, 0x460, LB_SETCURSEL, 2, 0); // 工程甲
            Press(VK_RETURN);
        },
    });
    wchar_t name[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pidlRoot = start_;
    info.pszDisplayName = name;
    info.lpszTitle = L"工程位置";
    info.ulFlags = BIF_RETURNFSANCESTORS;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(caption, L"浏览文件夹");
    EXPECT_EQ(title, L"工程位置");
    // The parent entry comes first and the folders follow in name order, although "工程甲" was
    // created before "b".
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"..", L"b", L"工程甲"}));
    EXPECT_FALSE(ownerEnabled);
    // The display name is the last path component alone; the full path comes from the returned
    // item list.
    EXPECT_EQ(std::wstring(name), L"工程甲");
    ASSERT_TRUE(SHGetPathFromIDListW(chosen, path));
    EXPECT_EQ(std::wstring(path), root + L"/工程甲");
    // The returned list belongs to the caller and is separate from start_, which TearDown frees.
    CoTaskMemFree(chosen);
}

TEST_F(FolderBrowser, OpensFoldersAndCancels) {
    ASSERT_TRUE(start_);
    std::vector<std::wstring> inside;
    std::wstring shown;
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            SendDlgItemMessageW(dlg, 0x460, LB_SETCURSEL, 1, 0); // b
            // Selecting the row does not open it; the double-click notification does. It is
            // handled before Command returns, so the same step can read the new contents.
            Command(dlg, 0x460, LBN_DBLCLK);
            inside = ListItems(GetDlgItem(dlg, 0x460));
            shown = TextOf(GetDlgItem(dlg, 0x440));
        },
        [] { Press(VK_ESCAPE); },
    });
    wchar_t name[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.pidlRoot = start_;
    info.pszDisplayName = name;
    // Cancelling after moving into "b" still answers null, so there is no list to free.
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);
    // "b" is an empty folder, so only the way back up is listed.
    EXPECT_EQ(inside, std::vector<std::wstring>{L".."});
    EXPECT_EQ(shown, root + L"/b");
}

// Item lists built by hand. An item starts with a 16-bit size that counts itself, and a size of
// zero ends the list.
TEST(ItemList, ForeignListsAreRefused) {
    wchar_t path[MAX_PATH] = L"x";
    // A list with no items. The refusal also empties the output, which held "x" before the call.
    BYTE empty[2] = {0, 0};
    EXPECT_FALSE(SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(empty), path));
    EXPECT_STREQ(path, L"");
    // Well formed, so only its contents can be the reason to refuse it: the size 10 covers two
    // size bytes and eight more, and the last two zeros end the list.
    BYTE foreign[12] = {10, 0, 'A', 'B', 'C', 'D', 'x', 'y', 'z', 0, 0, 0};
    EXPECT_FALSE(SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(foreign), path));
    // The size 9 covers two size bytes, four letters and '/', 'y', 'z', so the item ends before
    // any zero. The zeros after it belong to the end of the list and must not be taken for the end
    // of the text.
    BYTE unterminated[12] = {9, 0, 'Q', 'F', 'S', 'P', '/', 'y', 'z', 0, 0, 0};
    EXPECT_FALSE(SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(unterminated), path));
    EXPECT_FALSE(SHGetPathFromIDListW(nullptr, path));
}

// ---- colour ----

class ColorChooser : public DialogTest {};

// Two steps, because the injected click has to be handled by the dialog before the fields show its
// colour.
TEST_F(ColorChooser, SwatchesFieldsAndCustomColours) {
    COLORREF custom[16] = {};
    custom[0] = RGB(1, 2, 3);
    custom[5] = RGB(9, 9, 9);
    std::vector<UINT> initial;
    COLORREF clicked = 0;
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            for (int id : {kColorRedId, kColorGreenId, kColorBlueId})
                initial.push_back(GetDlgItemInt(dlg, id, nullptr, FALSE));
            // The second basic swatch.
            ClickUnits(dlg, RECT{kColorBasicX + kColorCellW, kColorBasicY, kColorBasicX + 2 * kColorCellW,
                                 kColorBasicY + kColorCellH});
        },
        [&] {
            HWND dlg = GetActiveWindow();
            clicked = RGB(GetDlgItemInt(dlg, kColorRedId, nullptr, FALSE),
                          GetDlgItemInt(dlg, kColorGreenId, nullptr, FALSE),
                          GetDlgItemInt(dlg, kColorBlueId, nullptr, FALSE));
            // Only red is typed over, so the result must combine 200 with the green and blue of
            // the clicked swatch.
            SetDlgItemTextW(dlg, kColorRedId, L"200");
            Command(dlg, kColorAddCustomId, BN_CLICKED);
            Press(VK_RETURN);
        },
    });
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.rgbResult = RGB(1, 2, 3);
    cc.lpCustColors = custom;
    // CC_RGBINIT makes the dialog start from rgbResult, which is what the first step finds in the
    // three fields.
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    ASSERT_TRUE(ChooseColorW(&cc));
    EXPECT_EQ(initial, (std::vector<UINT>{1, 2, 3}));
    EXPECT_NE(clicked, RGB(1, 2, 3)) << "the swatch's colour reached the fields";
    // Built from the colour read in the dialog, so the test holds whatever colour the second
    // swatch has.
    const COLORREF expected = RGB(200, GetGValue(clicked), GetBValue(clicked));
    EXPECT_EQ(cc.rgbResult, expected);
    // The first custom swatch is overwritten even though it already held a colour; the one at
    // index 5 stays as it was.
    EXPECT_EQ(custom[0], expected) << "added to the first custom swatch";
    EXPECT_EQ(custom[5], RGB(9, 9, 9));
}

TEST_F(ColorChooser, CancelChangesNothing) {
    COLORREF custom[16] = {};
    ModalScript script({[] { Press(VK_ESCAPE); }});
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.rgbResult = RGB(5, 6, 7);
    cc.lpCustColors = custom;
    EXPECT_FALSE(ChooseColorW(&cc));
    EXPECT_EQ(cc.rgbResult, RGB(5, 6, 7));
    // An error code of zero tells a cancelled dialog from a failed one, since both answer FALSE.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    // Refused before a dialog opens: the script has no step left that could close one.
    cc.lpCustColors = nullptr;
    EXPECT_FALSE(ChooseColorW(&cc));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
}

// ---- font ----

class FontChooser : public DialogTest {};

TEST_F(FontChooser, StartsFromTheLogFontAndAnswersTheChoice) {
    LOGFONTW lf{};
    lf.lfHeight = -16; // 12 points at 96 dpi
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"黑体");
    wchar_t style[LF_FACESIZE] = {};
    std::wstring face, sizeText;
    LRESULT styleIndex = -1;
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            wchar_t buffer[64] = {};
            // The row is looked up by the list's own selection, so the test does not depend on
            // where the face stands among the installed fonts.
            const LRESULT sel = SendDlgItemMessageW(dlg, kFontFaceListId, LB_GETCURSEL, 0, 0);
            SendDlgItemMessageW(dlg, kFontFaceListId, LB_GETTEXT, static_cast<WPARAM>(sel),
                                reinterpret_cast<LPARAM>(buffer));
            face = buffer;
            styleIndex = SendDlgItemMessageW(dlg, kFontStyleListId, LB_GETCURSEL, 0, 0);
            sizeText = TextOf(GetDlgItem(dlg, kFontSizeId));
            SetDlgItemTextW(dlg, kFontSizeId, L"20");
            SendDlgItemMessageW(dlg, kFontStyleListId, LB_SETCURSEL, 1, 0); // 倾斜
            // LB_SETCURSEL is silent, so the dialog is told of the new style by hand, before
            // Return accepts it.
            Command(dlg, kFontStyleListId, LBN_SELCHANGE);
            Press(VK_RETURN);
        },
    });
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof cf;
    cf.lpLogFont = &lf;
    cf.lpszStyle = style;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_USESTYLE;
    ASSERT_TRUE(ChooseFontW(&cf));
    EXPECT_EQ(face, L"黑体");
    EXPECT_EQ(styleIndex, 2) << "粗体";
    EXPECT_EQ(sizeText, L"12");
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    // Heights are negative for character height. At 96 dpi, 20 points give 20 * 96 / 72 = 26.67,
    // rounded to -27.
    EXPECT_EQ(lf.lfHeight, -MulDiv(20, dpi, 72));
    // Choosing the italic style replaces the bold one the dialog started with and does not add to
    // it.
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, TRUE);
    EXPECT_STREQ(lf.lfFaceName, L"黑体");
    // Counted in tenths of a point: 20 points are 200.
    EXPECT_EQ(cf.iPointSize, 200);
    EXPECT_EQ(cf.nFontType, SCREEN_FONTTYPE | REGULAR_FONTTYPE | ITALIC_FONTTYPE);
    EXPECT_STREQ(style, L"倾斜");
}

TEST_F(FontChooser, LimitsAndBadSizes) {
    LOGFONTW lf{};
    std::vector<std::wstring> sizes;
    std::wstring warning;
    // Return with size 40 brings up a message box. The second step reads its text, the third
    // closes it, and the last cancels the font dialog, which is still open.
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            sizes = ListItems(GetDlgItem(dlg, kFontSizeListId));
            SetDlgItemTextW(dlg, kFontSizeId, L"40");
            Press(VK_RETURN);
        },
        [&] { warning = TextOf(GetDlgItem(GetActiveWindow(), 0xFFFF)); },
        [] { Press(VK_RETURN); },
        [] { Press(VK_ESCAPE); },
    });
    CHOOSEFONTW cf{};
    cf.lStructSize = sizeof cf;
    cf.lpLogFont = &lf;
    // The size limits count only with CF_LIMITSIZE; the size list then holds just 10 to 12.
    cf.Flags = CF_SCREENFONTS | CF_LIMITSIZE;
    cf.nSizeMin = 10;
    cf.nSizeMax = 12;
    EXPECT_FALSE(ChooseFontW(&cf));
    EXPECT_EQ(sizes, (std::vector<std::wstring>{L"10", L"11", L"12"}));
    EXPECT_FALSE(warning.empty());
    // A maximum of 5 below the minimum of 10 fails before any dialog opens, so no script is
    // needed.
    cf.nSizeMax = 5;
    EXPECT_FALSE(ChooseFontW(&cf));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CFERR_MAXLESSTHANMIN));
}

// ---- print setup ----

class PrintSetup : public DialogTest {};

// The offset counts characters from the start of the record, so the pointer is cast before it is
// added. The name is copied while the memory is locked.
std::wstring DeviceOf(HGLOBAL names) {
    auto* dn = static_cast<DEVNAMES*>(GlobalLock(names));
    std::wstring device = reinterpret_cast<const wchar_t*>(dn) + dn->wDeviceOffset;
    GlobalUnlock(names);
    return device;
}

TEST_F(PrintSetup, DefaultsAndChoices) {
    // The printers differ between machines, so expectations come from the catalogue and not from
    // fixed names.
    const platform::print::PrinterCatalog catalog = platform::print::CurrentCatalog();
    std::vector<std::wstring> names;
    for (const platform::print::Printer& p : catalog.printers)
        names.push_back(p.name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), platform::print::kPdfPrinterName);

    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    // Answers the default printer without a dialog and fills both handles, which have to be null
    // on entry.
    pd.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlgW(&pd));
    EXPECT_EQ(DeviceOf(pd.hDevNames), catalog.defaultName);
    {
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(pd.hDevMode));
        EXPECT_EQ(mode->dmSize, 220);
        EXPECT_EQ(mode->dmPaperSize, DMPAPER_A4);
        EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
        GlobalUnlock(pd.hDevMode);
    }
    // The handles are now filled, so the same request fails; they remain usable for the setup run
    // below.
    EXPECT_FALSE(PrintDlgW(&pd)) << "PD_RETURNDEFAULT wants empty records";
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_RETDEFFAILURE));

    // Setup: A3 landscape, kept in the records, which the next run starts from.
    std::vector<std::wstring> listed;
    std::wstring caption;
    ModalScript script({
        [&] {
            HWND dlg = GetActiveWindow();
            caption = TextOf(dlg);
            listed = ComboItems(GetDlgItem(dlg, kPrintPrinterId));
            // Index 1 is A3, as the paper size checked after the run shows.
            SendDlgItemMessageW(dlg, kPrintPaperId, CB_SETCURSEL, 1, 0);
            SendDlgItemMessageW(dlg, kPrintLandscapeId, BM_CLICK, 0, 0);
            Press(VK_RETURN);
        },
    });
    pd.Flags = PD_PRINTSETUP | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES;
    ASSERT_TRUE(PrintDlgW(&pd));
    EXPECT_EQ(caption, L"打印设置");
    EXPECT_EQ(listed, names);
    // No PD_RETURNDC was asked for, so there is no device context to delete.
    EXPECT_EQ(pd.hDC, nullptr);
    {
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(pd.hDevMode));
        EXPECT_EQ(mode->dmPaperSize, DMPAPER_A3);
        EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
        GlobalUnlock(pd.hDevMode);
    }

    LRESULT paper = -1;
    UINT landscape = 0;
    std::wstring copies;
    ModalScript again({
        [&] {
            HWND dlg = GetActiveWindow();
            paper = SendDlgItemMessageW(dlg, kPrintPaperId, CB_GETCURSEL, 0, 0);
            landscape = IsDlgButtonChecked(dlg, kPrintLandscapeId);
            SetDlgItemTextW(dlg, kPrintCopiesId, L"3");
            Press(VK_RETURN);
        },
    });
    // Without PD_PRINTSETUP this is the print dialog, yet it starts from the paper and orientation
    // that setup left in hDevMode.
    pd.Flags = 0;
    pd.nCopies = 1;
    ASSERT_TRUE(PrintDlgW(&pd));
    EXPECT_EQ(paper, 1);
    EXPECT_EQ(landscape, static_cast<UINT>(BST_CHECKED));
    // The typed count comes back in nCopies, as PD_USEDEVMODECOPIES is no longer set.
    EXPECT_EQ(pd.nCopies, 3);
    // The handles pass through every call in pd and belong to the caller, so they are freed once,
    // after the last run.
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

} // namespace
} // namespace dlgtest
