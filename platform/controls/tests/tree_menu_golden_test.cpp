// Golden images of the tree view (lines, buttons, check boxes, images, a bold item, the
// selection focused and not) and of an open pop-up menu with a sub-menu (check mark,
// greyed item, separator, accelerator text, sub-menu arrow, item picture, highlighted item).
#include "platform/controls/menu_internal.h"
#include "platform/controls/tests/tree_menu_support.h"

namespace {

using tmtest::Pixels;

// A 2-image strip of 16 x 16 pictures drawn with GDI: a sheet and a folder, on a magenta key.
HBITMAP MakeIcons() {
    // The fill is the key colour, so each pixel that no box covers becomes transparent when the
    // TreeView test passes the same RGB(255, 0, 255) to ImageList_AddMasked. The two values must
    // change together.
    Pixels px(32, 16, RGB(255, 0, 255));
    // FillRect and FrameRect leave out the right and bottom edges: box(3, 1, 13, 15) covers x 3 to
    // 12 and y 1 to 14, with the one-pixel frame inside that area.
    auto box = [&](int l, int t, int r, int b, COLORREF fill, COLORREF edge) {
        const RECT rc{l, t, r, b};
        HBRUSH f = CreateSolidBrush(fill);
        FillRect(px.dc, &rc, f);
        DeleteObject(f);
        HBRUSH e = CreateSolidBrush(edge);
        FrameRect(px.dc, &rc, e);
        DeleteObject(e);
    };
    box(3, 1, 13, 15, RGB(255, 255, 255), RGB(0, 0, 128)); // the sheet
    for (int y = 4; y < 13; y += 3) {
        const RECT line{5, y, 11, y + 1};
        HBRUSH b = CreateSolidBrush(RGB(0, 0, 128));
        FillRect(px.dc, &line, b);
        DeleteObject(b);
    }
    box(17, 4, 31, 14, RGB(255, 220, 100), RGB(160, 120, 0)); // the folder
    box(17, 2, 23, 5, RGB(255, 220, 100), RGB(160, 120, 0));
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap inside px dies with px, so the strip is copied into one the caller owns and must
    // delete. It is made compatible with px.dc because a fresh memory DC holds a monochrome bitmap
    // and would yield a monochrome copy.
    HBITMAP copy = CreateCompatibleBitmap(px.dc, 32, 16);
    HGDIOBJ old = SelectObject(dc, copy);
    BitBlt(dc, 0, 0, 32, 16, px.dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    return copy;
}

class TreeMenuGolden : public tmtest::ControlTest {
protected:
    // The state doubles as its own mask, so only the bits passed in are touched. With the default
    // 0 the mask is empty and a check-box tree keeps the box it gives a new item.
    HTREEITEM Insert(HWND tree, HTREEITEM parent, const wchar_t* text, int image, UINT state = 0) {
        TVINSERTSTRUCTW is{};
        is.hParent = parent;
        is.hInsertAfter = TVI_LAST;
        is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
        is.item.pszText = const_cast<wchar_t*>(text);
        is.item.iImage = image;
        // Without this a selected item would switch to image 0, so a selected folder would turn
        // into a sheet.
        is.item.iSelectedImage = image;
        is.item.state = state;
        is.item.stateMask = state;
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
    }
};

TEST_F(TreeMenuGolden, TreeView) {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1);
    HBITMAP icons = MakeIcons();
    ImageList_AddMasked(images, icons, RGB(255, 0, 255));
    DeleteObject(icons);
    HWND trees[2];
    for (int k = 0; k < 2; ++k) {
        const DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                            (k == 1 ? TVS_CHECKBOXES : 0);
        trees[k] = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | style, k * 190, 0, 180, 150, parent_,
                                   nullptr, nullptr, nullptr);
        HWND tree = trees[k];
        SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
        const HTREEITEM root = Insert(tree, TVI_ROOT, L"工程图纸", 1, TVIS_BOLD);
        const HTREEITEM first = Insert(tree, root, L"一层平面", 0);
        Insert(tree, first, L"梁配筋", 0);
        Insert(tree, first, L"板配筋", 0);
        const HTREEITEM second = Insert(tree, root, L"二层平面", 0);
        Insert(tree, second, L"柱配筋", 0);
        Insert(tree, root, L"Drawing 3", 0);
        Insert(tree, TVI_ROOT, L"外部图纸", 1);
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(first));
        SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
        if (k == 1) {
            TVITEMW item{};
            item.mask = TVIF_STATE;
            item.hItem = first;
            item.state = INDEXTOSTATEIMAGEMASK(2);
            item.stateMask = TVIS_STATEIMAGEMASK;
            SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
    SetFocus(trees[0]); // the left tree shows its selection focused, the right one not
    tmtest::Pump();
    // 370 is two trees of 180 plus the gap of 10 left by the 190 step; the gap keeps the white
    // default fill.
    Pixels px(370, 150);
    for (int k = 0; k < 2; ++k) {
        Pixels one(180, 150);
        tmtest::ReadWindow(trees[k], one);
        BitBlt(px.dc, k * 190, 0, 180, 150, one.dc, 0, 0, SRCCOPY);
    }
    tmtest::ExpectGolden(px, "tree_view");
    DestroyWindow(trees[0]);
    DestroyWindow(trees[1]);
    // A tree view does not own its normal image list, so the test frees it, after both windows
    // that draw from it are gone.
    ImageList_Destroy(images);
}

TEST_F(TreeMenuGolden, OpenPopupMenu) {
    HBITMAP picture = MakeIcons(); // the item picture is the strip's left half
    HBITMAP sheet = CreateBitmap(16, 16, 1, 32, nullptr);
    {
        HDC src = CreateCompatibleDC(nullptr), dst = CreateCompatibleDC(nullptr);
        HGDIOBJ a = SelectObject(src, picture), b = SelectObject(dst, sheet);
        BitBlt(dst, 0, 0, 16, 16, src, 0, 0, SRCCOPY);
        SelectObject(src, a);
        SelectObject(dst, b);
        DeleteDC(src);
        DeleteDC(dst);
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"楼层设置");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 2, L"复制(&C)\tCtrl+C");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 3, L"粘贴(&P)\tCtrl+V");
    AppendMenuW(menu, MF_STRING | MF_CHECKED, 4, L"显示设置");
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 10, L"1号楼");
    AppendMenuW(sub, MF_STRING, 11, L"2号楼");
    // MF_POPUP hands the sub-menu to its parent menu, so the DestroyMenu at the end frees both.
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"楼栋定位");
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof(mi);
    mi.fMask = MIIM_BITMAP;
    mi.hbmpItem = sheet;
    SetMenuItemInfoW(menu, 1, FALSE, &mi);

    // Down to the sub-menu item, Right opens it with its first item selected; then look.
    const UINT keys[] = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT};
    // The keys are queued before the menu opens because TrackPopupMenuEx runs its own message loop
    // and returns only once the menu has closed. Five Downs pass items 1, 2, 3 and 4 to reach the
    // sub-menu item: the separator is skipped, the greyed item is not. A new entry above it
    // changes the count.
    for (UINT vk : keys) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    int idles = 0;
    bool captured = false;
    Pixels px(260, 160, GetSysColor(COLOR_BTNFACE));
    // ParentProc calls this on WM_ENTERIDLE, which the menu loop sends its owner when no input is
    // waiting. It is therefore the one place where the test can look at an open menu.
    tmtest::Recorder::Get().onIdle = [&](HWND, WPARAM, LPARAM) {
        ++idles;
        HWND level1 = platform::controls::menus::TrackedMenuWindow(1);
        if (!captured && level1) {
            HWND level0 = platform::controls::menus::TrackedMenuWindow(0);
            RECT r0{}, r1{};
            GetWindowRect(level0, &r0);
            GetWindowRect(level1, &r1);
            Pixels a(r0.right - r0.left, r0.bottom - r0.top), b(r1.right - r1.left, r1.bottom - r1.top);
            tmtest::ReadWindow(level0, a);
            tmtest::ReadWindow(level1, b);
            // The menu is opened at screen point (40, 40), so taking 40 off moves level 0 to the
            // image's corner and keeps level 1 at its true offset: a left edge at 150 lands at x =
            // 110.
            BitBlt(px.dc, r0.left - 40, r0.top - 40, a.width, a.height, a.dc, 0, 0, SRCCOPY);
            BitBlt(px.dc, r1.left - 40, r1.top - 40, b.width, b.height, b.dc, 0, 0, SRCCOPY);
            captured = true;
        }
        // The idle limit ends the menu even if the sub-menu never opens; otherwise the modal loop
        // would not return and the assertion below could not report it.
        if (captured || idles > 50) EndMenu();
    };
    TrackPopupMenuEx(menu, TPM_RETURNCMD, 40, 40, parent_, nullptr);
    ASSERT_TRUE(captured);
    tmtest::ExpectGolden(px, "popup_menu");
    DestroyMenu(menu);
    DeleteObject(picture);
    DeleteObject(sheet);
}

} // namespace
