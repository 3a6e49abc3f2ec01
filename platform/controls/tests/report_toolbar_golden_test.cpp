// The look of the list view's report (header with a sort arrow, grid lines, check boxes,
// small icons, the focused selection, a row coloured by custom draw), of toolbars (flat with
// texts beside the images: check, group, drop-down, disabled and hot buttons; classic with
// texts below: a pushed and a disabled button) and of up-down controls beside their buddies,
// compared with golden images.
#include "platform/controls/tests/list_fixture.h"
#include "platform/controls/tests/list_golden.h"

namespace {

using namespace lctest;

// A strip of four 16 x 16 pictures on a magenta key: a sheet, a folder, a disc, a flag.
HBITMAP MakeIcons() {
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 64;
    // A negative height makes the bitmap top-down, so y counts from the top.
    bmi.bmiHeader.biHeight = -16;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP strip = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, strip);
    // Fills the rectangle, then draws a one-pixel frame over its edge. Right and bottom are
    // exclusive, so box(5, 5, 11, 6) is one row six pixels wide, which the edge colour covers
    // completely.
    const auto box = [&](int l, int t, int r, int b, COLORREF fill, COLORREF edge) {
        const RECT rc{l, t, r, b};
        HBRUSH f = CreateSolidBrush(fill);
        FillRect(dc, &rc, f);
        DeleteObject(f);
        HBRUSH e = CreateSolidBrush(edge);
        FrameRect(dc, &rc, e);
        DeleteObject(e);
    };
    // The key colour goes down first over the whole strip; what the pictures leave uncovered turns
    // transparent when MakeImageList masks that colour. Picture n owns the columns from 16n to 16n
    // + 15, so the folder starting at x = 17 lies in cell 1.
    box(0, 0, 64, 16, RGB(255, 0, 255), RGB(255, 0, 255));
    box(3, 1, 13, 15, RGB(255, 255, 255), RGB(0, 0, 128));
    box(5, 5, 11, 6, RGB(0, 0, 128), RGB(0, 0, 128));
    box(5, 9, 11, 10, RGB(0, 0, 128), RGB(0, 0, 128));
    box(17, 4, 31, 14, RGB(255, 220, 100), RGB(160, 120, 0));
    box(17, 2, 23, 5, RGB(255, 220, 100), RGB(160, 120, 0));
    HBRUSH green = CreateSolidBrush(RGB(0, 150, 60));
    HGDIOBJ oldBrush = SelectObject(dc, green);
    // Filled with the selected brush and outlined with the pen the DC already holds. The old brush
    // goes back before the green one is deleted, since a brush must not be deleted while selected.
    Ellipse(dc, 34, 2, 46, 14);
    SelectObject(dc, oldBrush);
    DeleteObject(green);
    box(51, 2, 53, 15, RGB(80, 80, 80), RGB(80, 80, 80));
    box(53, 2, 62, 8, RGB(200, 0, 0), RGB(140, 0, 0));
    // The strip has to leave this DC before it is handed on, because a bitmap can be selected into
    // one DC at a time. The caller owns it and deletes it.
    SelectObject(dc, old);
    DeleteDC(dc);
    return strip;
}

// The 64-pixel strip is cut by the list's width of 16 into images 0 to 3. The list keeps its own
// copy of the pixels, so the strip can be deleted at once; the list itself belongs to the caller.
HIMAGELIST MakeImageList() {
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 1);
    HBITMAP strip = MakeIcons();
    ImageList_AddMasked(list, strip, RGB(255, 0, 255));
    DeleteObject(strip);
    return list;
}

// Holds one scene window and one image list for each test. A test calls Scene first, because On
// puts its controls into scene_, then captures the scene and compares the picture.
class ReportToolbarLook : public ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        // Runs once per process: registering the same class name again would fail. The kept result
        // lets later tests assert on it too.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"ReportGoldenScene";
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
            return RegisterClassW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        images_ = MakeImageList();
    }
    void TearDown() override {
        // The scene goes first and takes its child controls with it, so none of them still refers
        // to the images when the list is destroyed.
        if (IsWindow(scene_)) DestroyWindow(scene_);
        ImageList_Destroy(images_);
        ListControlTest::TearDown();
    }
    HWND Scene(int width, int height, WNDPROC proc = nullptr) {
        scene_ = Make(WS_POPUP | WS_VISIBLE, 600, 100, width, height, nullptr, 0, L"ReportGoldenScene");
        // The procedure is swapped in after creation, so the creation messages still went to
        // DefWindowProcW. It has to be in place before controls are added and painted, or their
        // notices would miss it.
        if (proc) SetWindowLongPtrW(scene_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
        SetForegroundWindow(scene_);
        return scene_;
    }
    HWND On(LPCWSTR cls, DWORD style, int x, int y, int cx, int cy, LPCWSTR text = L"", DWORD exStyle = 0) {
        // The increment comes first, so a test's controls get the ids 101, 102 and so on in order
        // of creation.
        HWND h = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, scene_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(++id_)), nullptr, nullptr);
        EXPECT_NE(h, nullptr);
        return h;
    }
    HWND scene_ = nullptr;
    HIMAGELIST images_ = nullptr;
    int id_ = 100;
};

// The scene's parent answers custom draw: the fourth row on a light yellow.
LRESULT CALLBACK ReportSceneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY) {
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
        if (cd->nmcd.hdr.code == NM_CUSTOMDRAW) {
            // Without this answer to the first stage the list would send no notices for single
            // rows, and the branch below would not run.
            if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            // The item number is the zero-based row, so 3 is the KZ1 row. The colours are written
            // back into the notice and the list still does the drawing.
            if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && cd->nmcd.dwItemSpec == 3) {
                cd->clrTextBk = RGB(255, 250, 200);
                cd->clrText = RGB(160, 0, 0);
            }
            return CDRF_DODEFAULT;
        }
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(ReportToolbarLook, ListViewReport) {
    Scene(380, 200, ReportSceneProc);
    // With LVS_SHAREIMAGELISTS the list does not destroy images_ along with itself, which leaves
    // that to TearDown.
    HWND list = On(WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, 8, 8, 364, 184, L"",
                   WS_EX_CLIENTEDGE);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images_));
    const struct {
        const wchar_t* title;
        int fmt;
        int width;
    } columns[] = {
        {L"构件", LVCFMT_LEFT, 140}, {L"数量", LVCFMT_RIGHT, 70}, {L"重量(kg)", LVCFMT_RIGHT, 100}};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNW col{};
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        col.pszText = const_cast<wchar_t*>(columns[c].title);
        col.fmt = columns[c].fmt;
        col.cx = columns[c].width;
        col.iSubItem = c;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
    }
    // Setting the format replaces it as a whole, so HDF_STRING must be repeated beside the arrow
    // or the title would lose its text. Left alignment is the zero value and needs no flag.
    HDITEMW sorted{};
    sorted.mask = HDI_FORMAT;
    sorted.fmt = HDF_STRING | HDF_SORTUP;
    SendMessageW(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), HDM_SETITEMW, 0,
                 reinterpret_cast<LPARAM>(&sorted));
    const wchar_t* rows[][3] = {{L"KL1 框架梁", L"4", L"1,286.40"}, {L"KL2 框架梁", L"2", L"642.18"},
                                {L"L1 次梁", L"6", L"512.90"},      {L"KZ1 框架柱", L"12", L"2,048.00"},
                                {L"LB1 楼板", L"1", L"3,311.75"},   {L"JC1 基础", L"3", L"918.06"}};
    for (int i = 0; i < 6; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = i;
        // Six rows share four images: 0, 1, 2, 3, 0, 1.
        item.iImage = i % 4;
        item.pszText = const_cast<wchar_t*>(rows[i][0]);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // The row must exist before its other cells can be set; inserting fills column 0 alone.
        for (int c = 1; c < 3; ++c) {
            LVITEMW sub{};
            sub.iSubItem = c;
            sub.pszText = const_cast<wchar_t*>(rows[i][c]);
            SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sub));
        }
    }
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    // State image 2 is the ticked box and 1 the empty one. The mask limits the change to that
    // image, so row 2 gets its tick without touching selection or focus.
    state.stateMask = LVIS_STATEIMAGEMASK;
    state.state = INDEXTOSTATEIMAGEMASK(2);
    SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    // The selection has its active colour while the list has the focus; LVS_SHOWSELALWAYS would
    // otherwise show it in the inactive one.
    SetFocus(list);
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "list_view");
}

TBBUTTON GoldenButton(int image, int command, BYTE style, const wchar_t* text = nullptr,
                BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = image;
    b.idCommand = command;
    b.fsState = state;
    b.fsStyle = style;
    // The field takes a string pointer or an index into the toolbar's strings. Zero would mean the
    // first string, so -1 marks a button without text.
    b.iString = text ? reinterpret_cast<INT_PTR>(text) : -1;
    return b;
}

TEST_F(ReportToolbarLook, Toolbars) {
    Scene(380, 110);
    HWND flat =
        On(TOOLBARCLASSNAMEW, TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NODIVIDER, 0, 4, 380, 28);
    // The toolbar must know the structure's size before buttons are added.
    SendMessageW(flat, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(flat, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    // Mixed buttons on a list-style bar show text just where BTNS_SHOWTEXT is set, here on the
    // first button. The other flag gives the BTNS_DROPDOWN button a separate arrow part.
    SendMessageW(flat, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS);
    // A state of 0 lacks TBSTATE_ENABLED, which is how button 9 comes out disabled.
    const TBBUTTON flatButtons[] = {
        GoldenButton(0, 1, BTNS_BUTTON | BTNS_SHOWTEXT | BTNS_AUTOSIZE, L"打印"),
        GoldenButton(0, 2, BTNS_SEP),
        GoldenButton(1, 3, BTNS_CHECK, nullptr, TBSTATE_ENABLED | TBSTATE_CHECKED),
        GoldenButton(2, 4, BTNS_CHECKGROUP, nullptr, TBSTATE_ENABLED | TBSTATE_CHECKED),
        GoldenButton(3, 5, BTNS_CHECKGROUP),
        GoldenButton(0, 6, BTNS_SEP),
        GoldenButton(1, 7, BTNS_DROPDOWN),
        GoldenButton(2, 8, BTNS_WHOLEDROPDOWN),
        GoldenButton(3, 9, BTNS_BUTTON, nullptr, 0),
        GoldenButton(0, 10, BTNS_BUTTON),
    };
    SendMessageW(flat, TB_ADDBUTTONSW, 10, reinterpret_cast<LPARAM>(flatButtons));
    // This message takes an index, not a command: 9 is the tenth button, whose command is 10. It
    // looks hot with no mouse over it.
    SendMessageW(flat, TB_SETHOTITEM, 9, 0);

    HWND classic = On(TOOLBARCLASSNAMEW, CCS_NORESIZE, 0, 40, 380, 64);
    SendMessageW(classic, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(classic, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    // Without TBSTYLE_LIST the texts sit below the images. TBSTATE_PRESSED draws button 12 pushed
    // in without a click.
    const TBBUTTON classicButtons[] = {
        GoldenButton(0, 11, BTNS_BUTTON, L"保存"),
        GoldenButton(1, 12, BTNS_BUTTON, L"打开", TBSTATE_ENABLED | TBSTATE_PRESSED),
        GoldenButton(0, 13, BTNS_SEP),
        GoldenButton(2, 14, BTNS_BUTTON, L"导出", 0),
        GoldenButton(3, 15, BTNS_CHECK, L"撤销", TBSTATE_ENABLED | TBSTATE_CHECKED),
    };
    SendMessageW(classic, TB_ADDBUTTONSW, 5, reinterpret_cast<LPARAM>(classicButtons));
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "toolbar");
}

TEST_F(ReportToolbarLook, UpDownBesideItsBuddy) {
    Scene(260, 76);
    On(L"Edit", WS_BORDER | ES_RIGHT, 8, 8, 100, 22, L"", WS_EX_CLIENTEDGE);
    // UDS_AUTOBUDDY picks the window just before it in z-order, so the edit has to be created
    // immediately before. The up-down then places itself at the buddy's right edge, which is why
    // position and height are passed as 0.
    HWND aligned =
        On(UPDOWN_CLASSW, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 16, 0);
    // The range comes before the position, because the default range ends at 100 and would clamp
    // 1250. UDS_SETBUDDYINT then writes the number into the edit.
    SendMessageW(aligned, UDM_SETRANGE32, 0, 5000);
    SendMessageW(aligned, UDM_SETPOS32, 0, 1250);
    HWND horizontal = On(UPDOWN_CLASSW, UDS_HORZ, 120, 8, 36, 18);
    HWND off = On(UPDOWN_CLASSW, 0, 170, 8, 16, 22);
    EnableWindow(off, FALSE);
    HWND pressed = On(UPDOWN_CLASSW, 0, 200, 8, 16, 22);
    // Created after the three up-downs without a buddy, so that the next one attaches to this
    // edit.
    On(L"Edit", WS_BORDER, 8, 44, 60, 22, L"", WS_EX_CLIENTEDGE);
    HWND hex = On(UPDOWN_CLASSW, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 0, 0, 16, 0);
    // In base 16 the position 171 reads as AB in the edit.
    SendMessageW(hex, UDM_SETBASE, 16, 0);
    SendMessageW(hex, UDM_SETRANGE32, 0, 255);
    SendMessageW(hex, UDM_SETPOS32, 0, 171);
    (void)horizontal;
    RECT r{};
    GetClientRect(pressed, &r);
    // A quarter of the way down lies in the upper arrow: for a height of 22 that is y = 5, above
    // the middle at 11.
    POINT p{r.right / 2, r.bottom / 4};
    ClientToScreen(pressed, &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    // The press has to be handled and painted before the capture, and the button stays down until
    // the picture is taken.
    wmtest::Pump();
    auto picture = Capture({scene_});
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    wmtest::Pump();
    ExpectMatchesGolden(*picture, "up_down");
}

} // namespace
