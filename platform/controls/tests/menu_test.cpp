// Menus: building and changing items, menu resources (good, missing and damaged), and
// pop-up menus tracked with injected keys and mouse input, which answer the chosen command
// or post it as WM_COMMAND, and leave greyed items unchosen.
//
// The tracking tests script the user through WM_ENTERIDLE, which the menu's loop sends the
// owner each time it has nothing to do: each idle notice runs the next step. A script that
// runs out closes the menu with EndMenu, so no test can hang in the loop.
#include <cstring>

#include "platform/controls/menu_internal.h"
#include "platform/controls/tests/tree_menu_support.h"
#include "platform/module/resource_table.h"

namespace {

using tmtest::Notice;
using tmtest::Recorder;
namespace menus = platform::controls::menus;

// ---- building menus ----

struct MenuTest : tmtest::ControlTest {
    // Some tests destroy their own menus, and an owned pop-up can go down with the menu that held
    // it, so IsMenu sorts out handles that are already dead. The base fixture is torn down after
    // the menus.
    void TearDown() override {
        for (HMENU m : owned)
            if (IsMenu(m)) DestroyMenu(m);
        tmtest::ControlTest::TearDown();
    }
    // The handle goes into owned, so TearDown frees it even when an ASSERT leaves the test early.
    // Sub-menus come straight from CreatePopupMenu instead, because destroying the menu they hang
    // in destroys them too.
    HMENU Popup() {
        owned.push_back(CreatePopupMenu());
        return owned.back();
    }
    // Reads a text of up to 63 characters. The buffer starts zeroed, so an item that is not found
    // reads as an empty string.
    static std::wstring String(HMENU m, UINT item, UINT flags) {
        wchar_t buffer[64] = {};
        GetMenuStringW(m, item, buffer, 64, flags);
        return buffer;
    }
    std::vector<HMENU> owned;
};

TEST_F(MenuTest, ItemsAreAddedByPositionAndByCommand) {
    HMENU m = Popup();
    ASSERT_TRUE(AppendMenuW(m, MF_STRING, 100, L"自动"));
    ASSERT_TRUE(AppendMenuW(m, MF_STRING, 102, L"套筒"));
    ASSERT_TRUE(InsertMenuW(m, 102, MF_BYCOMMAND | MF_STRING, 101, L"搭接"));  // before 102
    ASSERT_TRUE(InsertMenuW(m, 0, MF_BYPOSITION | MF_STRING, 99, L"第一"));      // first
    // As a UINT, -1 is the largest position there is, which also means "append". The separator
    // lands at index 4, after 99, 100, 101 and 102.
    ASSERT_TRUE(InsertMenuW(m, static_cast<UINT>(-1), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(InsertMenuW(m, 1000, MF_BYPOSITION | MF_STRING, 107, L"删除")); // past the end: appended
    EXPECT_EQ(GetMenuItemCount(m), 6);
    // The order builds up as 100, 102; then 100, 101, 102; then 99 in front; then the separator
    // and 107 at the end. A separator's command is 0.
    const UINT ids[] = {99, 100, 101, 102, 0, 107};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetMenuItemID(m, i), ids[i]) << i;
    EXPECT_EQ(String(m, 2, MF_BYPOSITION), L"搭接");
    EXPECT_EQ(String(m, 107, MF_BYCOMMAND), L"删除");
    EXPECT_TRUE(GetMenuState(m, 4, MF_BYPOSITION) & MF_SEPARATOR);
    // Index 6 is one past the last item. The answer is -1 and not 0, since 0 is what the separator
    // at index 4 answers.
    EXPECT_EQ(GetMenuItemID(m, 6), static_cast<UINT>(-1));

    // Text lengths and truncation.
    EXPECT_EQ(GetMenuStringW(m, 2, nullptr, 0, MF_BYPOSITION), 2);
    // Filled with non-zero characters, so the comparison below holds only if the call writes the
    // terminator itself.
    wchar_t two[2] = {L'x', L'x'};
    // The size counts the terminator: room for 2 leaves 1 character of the 2-character text, and
    // the result is the number copied.
    EXPECT_EQ(GetMenuStringW(m, 2, two, 2, MF_BYPOSITION), 1);
    EXPECT_EQ(std::wstring(two), L"搭");
    EXPECT_EQ(GetMenuStringW(m, 555, two, 2, MF_BYCOMMAND), 0);
}

// The state calls answer what was there before the change, so each second call on an item also
// proves that the first one took effect.
TEST_F(MenuTest, CheckAndEnableAnswerThePreviousStateAndReachIntoSubMenus) {
    HMENU m = Popup();
    HMENU sub = CreatePopupMenu();
    AppendMenuW(m, MF_STRING, 1, L"复制");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"楼栋定位");
    AppendMenuW(sub, MF_STRING, 1000, L"1号楼");
    AppendMenuW(sub, MF_STRING, 1001, L"2号楼");

    EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    // A missing item answers -1, which cannot be mistaken for MF_UNCHECKED, whose value is 0.
    EXPECT_EQ(CheckMenuItem(m, 77, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_EQ(EnableMenuItem(m, 1001, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED); // found in the sub-menu
    EXPECT_EQ(EnableMenuItem(m, 1001, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    // Item 0 is disabled here without MF_GRAYED. The last line of the test reads the flag back.
    EXPECT_EQ(EnableMenuItem(m, 0, MF_BYPOSITION | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(m, 9, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));

    EXPECT_EQ(GetSubMenu(m, 1), sub);
    EXPECT_EQ(GetSubMenu(m, 0), nullptr);
    EXPECT_EQ(GetMenuItemID(m, 1), static_cast<UINT>(-1)); // a sub-menu item has no command
    // For an item with a sub-menu the result packs two values: flags in the low byte and the
    // sub-menu's item count above it. With 2 items in sub, state >> 8 is 2.
    const UINT state = GetMenuState(m, 1, MF_BYPOSITION);
    EXPECT_TRUE(state & MF_POPUP);
    EXPECT_EQ(state >> 8, 2u); // the sub-menu's item count
    EXPECT_TRUE(GetMenuState(m, 0, MF_BYPOSITION) & MF_DISABLED);
}

// The tree is m holding a and b, with inner below a. RemoveMenu only unhooks a sub-menu, while
// DeleteMenu destroys it with everything underneath.
TEST_F(MenuTest, DeleteDestroysSubMenusAndRemoveHandsThemBack) {
    HMENU m = Popup();
    HMENU a = CreatePopupMenu();
    HMENU b = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    AppendMenuW(a, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), L"inner");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(a), L"a");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(b), L"b");
    // Position 1 goes first, so that a is still at position 0 for the DeleteMenu below.
    ASSERT_TRUE(RemoveMenu(m, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(b));
    ASSERT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(a));
    EXPECT_FALSE(IsMenu(inner));
    EXPECT_EQ(GetMenuItemCount(m), 0);
    // The removed sub-menu may hang somewhere again; destroying the holder takes it along.
    HMENU holder = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(holder, MF_POPUP, reinterpret_cast<UINT_PTR>(b), L"b"));
    EXPECT_TRUE(DestroyMenu(holder));
    EXPECT_FALSE(IsMenu(b));
    // The first DestroyMenu made the handle invalid, so each later call on it must fail by its own
    // error answer: FALSE, or -1 for the count, as 0 would mean an empty menu.
    EXPECT_FALSE(DestroyMenu(holder));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_EQ(GetMenuItemCount(holder), -1);
    EXPECT_FALSE(AppendMenuW(holder, MF_STRING, 1, L"x"));
}

// Menus must form a tree. A loop would leave a recursive walk, such as the one that destroys
// sub-menus, without an end, and a menu with two holders would be destroyed twice.
TEST_F(MenuTest, AMenuCannotHangInsideItselfOrInTwoPlaces) {
    HMENU m = Popup();
    HMENU sub = CreatePopupMenu();
    HMENU deeper = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"sub"));
    ASSERT_TRUE(AppendMenuW(sub, MF_POPUP, reinterpret_cast<UINT_PTR>(deeper), L"deeper"));
    // m is two levels above deeper, so comparing deeper only with its direct holder would not find
    // this loop.
    EXPECT_FALSE(AppendMenuW(deeper, MF_POPUP, reinterpret_cast<UINT_PTR>(m), L"loop"));
    EXPECT_FALSE(AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(m), L"self"));
    EXPECT_FALSE(AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(deeper), L"twice"));
    // Checks the error of the last refusal only, the one for deeper, which already hangs in sub.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The refused calls must have left the tree as it was: one DestroyMenu on m still reaches
    // deeper through sub.
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(IsMenu(deeper));
}

TEST_F(MenuTest, ModifyAndItemInfoChangeTheItemInPlace) {
    HMENU m = Popup();
    HMENU old = CreatePopupMenu();
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(old), L"旧");
    // ModifyMenuW replaces the whole item: the sub-menu item becomes a greyed text item with
    // command 5, still at position 0.
    ASSERT_TRUE(ModifyMenuW(m, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 5, L"新"));
    EXPECT_FALSE(IsMenu(old)); // a replaced sub-menu is destroyed
    EXPECT_EQ(GetMenuItemID(m, 0), 5u);
    EXPECT_EQ(String(m, 5, MF_BYCOMMAND), L"新");
    EXPECT_TRUE(GetMenuState(m, 5, MF_BYCOMMAND) & MF_GRAYED);

    HBITMAP picture = CreateBitmap(16, 16, 1, 32, nullptr);
    MENUITEMINFOW set{};
    set.cbSize = sizeof(set);
    // Only the fields named in fMask are taken from the structure.
    set.fMask = MIIM_STRING | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_BITMAP;
    set.dwTypeData = const_cast<wchar_t*>(L"跨层复制");
    set.fState = MFS_CHECKED;
    set.wID = 366;
    set.dwItemData = 0x1234;
    set.hbmpItem = picture;
    ASSERT_TRUE(SetMenuItemInfoW(m, 0, TRUE, &set));
    // Finds the item by 366, the command that the call before has just given it. The two handles
    // are the unchecked and the checked mark, in that order, which the checks below tell apart by
    // the null one.
    ASSERT_TRUE(SetMenuItemBitmaps(m, 366, MF_BYCOMMAND, picture, nullptr));
    wchar_t buffer[3] = {};
    MENUITEMINFOW get{};
    get.cbSize = sizeof(get);
    get.fMask = MIIM_STRING | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_BITMAP | MIIM_CHECKMARKS;
    get.dwTypeData = buffer;
    // On the way in cch is the buffer size with the terminator; on the way out it is the number of
    // characters copied. Of the 4-character text, 2 fit beside the terminator.
    get.cch = 3;
    ASSERT_TRUE(GetMenuItemInfoW(m, 366, FALSE, &get));
    EXPECT_EQ(std::wstring(buffer), L"跨层");
    EXPECT_EQ(get.cch, 2u);
    // An exact comparison: setting MFS_CHECKED replaced the state, so the grey that ModifyMenuW
    // gave the item is gone.
    EXPECT_EQ(get.fState, static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(get.wID, 366u);
    EXPECT_EQ(get.dwItemData, 0x1234u);
    EXPECT_EQ(get.hbmpItem, picture);
    EXPECT_EQ(get.hbmpUnchecked, picture);
    EXPECT_EQ(get.hbmpChecked, nullptr);
    // With no buffer the call answers the full length, 4, whatever cch held before.
    get.dwTypeData = nullptr; // asks for the length
    ASSERT_TRUE(GetMenuItemInfoW(m, 0, TRUE, &get));
    EXPECT_EQ(get.cch, 4u);
    // A cbSize that matches no form of the structure must make the call fail.
    get.cbSize = 8;
    EXPECT_FALSE(GetMenuItemInfoW(m, 0, TRUE, &get));

    MENUITEMINFOW insert{};
    insert.cbSize = sizeof(insert);
    insert.fMask = MIIM_STRING | MIIM_ID | MIIM_FTYPE;
    insert.fType = MFT_RADIOCHECK;
    insert.wID = 367;
    insert.dwTypeData = const_cast<wchar_t*>(L"跨层粘贴");
    // With TRUE the 0 is a position, so the new item goes in front and item 366 moves to index 1.
    ASSERT_TRUE(InsertMenuItemW(m, 0, TRUE, &insert));
    EXPECT_EQ(GetMenuItemID(m, 0), 367u);
    EXPECT_EQ(GetMenuItemCount(m), 2);
    // The bitmap belongs to the test and not to the menu. The menu goes first, so no item is left
    // pointing at a deleted bitmap, and TearDown then skips the dead handle.
    DestroyMenu(m);
    DeleteObject(picture);
}

// ---- menu resources ----

// Writes a menu template: the header, then items; a pop-up's items follow it.
class TemplateWriter {
public:
    // The header is two words: the version, and the number of bytes to skip before the first item.
    // Both are 0, so the items start right behind it.
    TemplateWriter() {
        Word(0);
        Word(0);
    }
    // The caller sets MF_END on the last item of each level; nothing here adds it. Returning the
    // writer lets a menu be written as one chain.
    TemplateWriter& Item(WORD flags, WORD id, const std::u16string& text) {
        Word(flags);
        Word(id);
        Text(text);
        return *this;
    }
    // A pop-up has no command word: its text follows the flags directly, so a reader must test
    // MF_POPUP before it reads on. The items written next belong to this pop-up until one carries
    // MF_END.
    TemplateWriter& Popup(WORD flags, const std::u16string& text) {
        Word(static_cast<WORD>(flags | MF_POPUP));
        Text(text);
        return *this;
    }
    std::vector<unsigned char> bytes;

private:
    // Low byte first, whatever the byte order of the machine: 32841 is 0x8049 and is written as 49
    // 80.
    void Word(WORD w) {
        bytes.push_back(static_cast<unsigned char>(w & 0xFF));
        bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    // Template text is 16-bit units ended by a zero word, so char16_t is used and not wchar_t.
    // U+2000B goes out as the two words D840 and DC0B.
    void Text(const std::u16string& text) {
        for (char16_t c : text)
            Word(static_cast<WORD>(c));
        Word(0);
    }
};

// Menu 338 of the drawing-sheet pane, with a "料表" pop-up first and a nested pop-up.
std::vector<unsigned char> SheetMenu() {
    TemplateWriter w;
    w.Popup(0, u"料表")
        .Item(0, 1, u"在下方添加行")
        .Item(MF_GRAYED, 2, u"删除行")
        .Item(MF_CHECKED, 3, u"锁定")
        .Item(MF_END, 4, u"解锁");
    // This level has five items: 删除, 重命名, the empty one that loads as a separator, the pop-up 移动
    // and 32860. MF_END on 32859 closes only 移动, so 32860 is back in 图纸 and closes that in turn.
    w.Popup(0, u"图纸")
        .Item(0, 32841, u"删除")
        .Item(0, 32842, u"重命名(&R)\tF2")
        .Item(0, 0, u"")
        .Popup(0, u"移动")
        .Item(0, 32858, u"上移")
        .Item(MF_END, 32859, u"下移")
        .Item(MF_END, 32860, u"\U0002000B"); // a character beyond the 16-bit range, as a pair
    // MF_END stands here twice for two levels: on the pop-up it ends the bar, on the item it ends
    // the pop-up.
    w.Popup(MF_END, u"图纸2").Item(MF_END, 32843, u"关闭");
    return w.bytes;
}

// The program's resource table, as the resource compiler would make it: in the program's
// image, which is how the layer knows the module it belongs to.
PlatformResourceEntry entries_[1]{};
PlatformResourceTable table_{};

struct ResourceMenu : MenuTest {
    void SetUp() override {
        MenuTest::SetUp();
        bytes_ = SheetMenu();
        // The entry points into bytes_ without copying it, so bytes_ must not be resized or
        // destroyed while the table is registered.
        entries_[0] = PlatformResourceEntry{nullptr, nullptr, bytes_.data(), static_cast<DWORD>(bytes_.size()), 4,
                                            338, 0};
        table_ = PlatformResourceTable{entries_, 1};
        PlatformRegisterResources(&table_);
    }
    void TearDown() override {
        // Unregistered first, while the template bytes that the table points to still exist.
        PlatformUnregisterResources(&table_);
        MenuTest::TearDown();
    }
    std::vector<unsigned char> bytes_;
};

// The expected form of SheetMenu(), shared by both ways of loading it. A failed ASSERT leaves only
// this helper; the calling test runs on and still destroys its menu.
void ExpectSheetMenu(HMENU bar) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HMENU rows = GetSubMenu(bar, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(MenuTest::String(bar, 0, MF_BYPOSITION), L"料表");
    EXPECT_EQ(GetMenuItemCount(rows), 4);
    EXPECT_EQ(GetMenuItemID(rows, 1), 2u);
    EXPECT_EQ(MenuTest::String(rows, 1, MF_BYPOSITION), L"删除行");
    EXPECT_TRUE(GetMenuState(rows, 2, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(rows, 3, MF_BYCOMMAND) & MF_CHECKED);
    HMENU sheets = GetSubMenu(bar, 1);
    // The nested pop-up counts as one item and its own two items are not included. This is an
    // ASSERT because the checks below index into the menu.
    ASSERT_EQ(GetMenuItemCount(sheets), 5);
    EXPECT_EQ(MenuTest::String(sheets, 32842, MF_BYCOMMAND), L"重命名(&R)\tF2");
    EXPECT_TRUE(GetMenuState(sheets, 2, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU move = GetSubMenu(sheets, 3);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(GetMenuItemID(move, 1), 32859u);
    // The two 16-bit words of the pair must come back as one wide character, so the expected
    // string has length 1.
    EXPECT_EQ(MenuTest::String(sheets, 32860, MF_BYCOMMAND), std::wstring(1, static_cast<wchar_t>(0x2000B)));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 2), 0), 32843u);
}

TEST_F(ResourceMenu, LoadMenuReadsTheTemplateOfTheModule) {
    HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(338));
    ExpectSheetMenu(bar);
    DestroyMenu(bar);
    // The raw bytes must give the same menu without going through the resource table.
    HMENU same = LoadMenuIndirectW(bytes_.data());
    ExpectSheetMenu(same);
    DestroyMenu(same);
    // Cleared first, so that a non-zero error afterwards can only come from the failed load.
    SetLastError(0);
    EXPECT_EQ(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(339)), nullptr);
    EXPECT_NE(GetLastError(), 0u);
}

TEST_F(ResourceMenu, DamagedTemplatesGiveNoMenu) {
    // Every cut of the template ends early somewhere.
    for (std::size_t n = 0; n < bytes_.size(); ++n) {
        // Only the stated size shrinks; the bytes behind it stay intact. The cuts run from 0 bytes
        // to one byte short, which halves the final zero word, so the loader has to go by the size
        // and not by what it finds in memory.
        entries_[0].size = static_cast<DWORD>(n);
        EXPECT_EQ(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(338)), nullptr) << n;
    }
    // Another template version, a header size beyond the end, pop-ups nested beyond any
    // menu's need.
    std::vector<unsigned char> version = bytes_;
    version[0] = 1;
    std::vector<unsigned char> header = bytes_;
    // Together with the next byte this makes a header size of 0x7FFF, or 32767 bytes, far more
    // than the template holds.
    header[2] = 0xFF;
    header[3] = 0x7F;
    // Each of the 40 pop-ups is the last item of its level and the leaf ends the innermost, so the
    // template is complete. Its depth is the only reason to refuse it.
    TemplateWriter deep;
    for (int i = 0; i < 40; ++i)
        deep.Popup(MF_END, u"x");
    deep.Item(MF_END, 1, u"leaf");
    for (const auto* bytes : {&version, &header, &deep.bytes}) {
        entries_[0].data = bytes->data();
        entries_[0].size = static_cast<DWORD>(bytes->size());
        EXPECT_EQ(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(338)), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    // The entry still points at vectors that end with this test, and the table stays registered
    // until TearDown, so it is set back to the fixture's bytes.
    entries_[0].data = bytes_.data();
    entries_[0].size = static_cast<DWORD>(bytes_.size());
}

// ---- tracking ----

class Tracking : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        // Popup() puts only menu_ on the owned list; sub_ is destroyed with it. The numbers behind
        // the items are their positions, which differ from their commands: position 1 is command
        // 2.
        menu_ = Popup();
        sub_ = CreatePopupMenu();
        AppendMenuW(menu_, MF_STRING, 1, L"楼层设置");               // 0
        AppendMenuW(menu_, MF_STRING, 2, L"复制(&C)\tCtrl+C");      // 1
        AppendMenuW(menu_, MF_STRING | MF_GRAYED, 3, L"粘贴(&P)");  // 2
        AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);                // 3
        AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub_), L"楼栋定位"); // 4
        AppendMenuW(menu_, MF_STRING, 5, L"删除楼层");               // 5
        AppendMenuW(sub_, MF_STRING, 1000, L"1号楼");
        AppendMenuW(sub_, MF_STRING, 1001, L"2号楼");
        PlatformInjectMouseMove(20, 20, 0); // away from the menus
        tmtest::Pump();
    }
    // Runs the script: step k runs at the k-th idle notice; afterwards the menu is ended.
    // Each step ends with a message to the owner, so that a step that gave the menu no input
    // still brings the next idle notice.
    BOOL Track(UINT flags, std::vector<std::function<void()>> script, int x = 150, int y = 150) {
        std::size_t step = 0;
        int spare = 0;
        // The handler refers to locals of this call, so it is taken away again before Track
        // returns.
        Recorder::Get().onIdle = [&](HWND owner, WPARAM, LPARAM) {
            if (step < script.size()) script[step++]();
            else if (++spare > 3) EndMenu();
            PostMessageW(owner, WM_NULL, 0, 0);
        };
        const BOOL result = TrackPopupMenuEx(menu_, flags, x, y, parent_, nullptr);
        Recorder::Get().onIdle = nullptr;
        // However the menu ended, its window must be gone by the time the call returns.
        EXPECT_EQ(menus::TrackedMenuWindow(0), nullptr);
        return result;
    }
    // One step that injects the whole sequence, a press and a release for each key. The returned
    // function holds its own copy of the keys, so it can run long after the argument is gone.
    static std::function<void()> Keys(std::vector<UINT> keys) {
        return [keys] {
            for (UINT vk : keys) {
                PlatformInjectKey(vk, TRUE, 0, 0);
                PlatformInjectKey(vk, FALSE, 0, 0);
            }
        };
    }
    // Level 0 is the tracked menu and level 1 its open sub-menu. The rectangle exists only while
    // that level is shown, so this may run only inside a step.
    static POINT Center(int level, int item) {
        RECT r{};
        EXPECT_TRUE(menus::TrackedItemRect(level, item, &r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The centre is looked up when the step runs: no menu is open yet while the script is being
    // put together.
    static std::function<void()> MoveTo(int level, int item) {
        return [level, item] {
            const POINT p = Center(level, item);
            PlatformInjectMouseMove(p.x, p.y, 0);
        };
    }
    // The pointer moves first, so press and release both land on the item.
    static std::function<void()> ClickAt(int level, int item, UINT vk = VK_LBUTTON) {
        return [level, item, vk] {
            const POINT p = Center(level, item);
            PlatformInjectMouseMove(p.x, p.y, 0);
            PlatformInjectMouseButton(vk, TRUE, 0);
            PlatformInjectMouseButton(vk, FALSE, 0);
        };
    }
    static std::function<void()> ClickScreen(int x, int y) {
        return [x, y] {
            PlatformInjectMouseMove(x, y, 0);
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        };
    }
    // The WM_COMMAND posted to the parent, 0 when none.
    UINT PostedCommand() {
        MSG msg;
        // Takes one message out of the queue without waiting, so a test can ask again after the
        // next menu. 0 is free to mean "none" because no item that can be chosen here has command
        // 0.
        if (PeekMessageW(&msg, parent_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
            EXPECT_EQ(msg.lParam, 0);
            EXPECT_EQ(HIWORD(msg.wParam), 0);
            return LOWORD(msg.wParam);
        }
        return 0;
    }
    HMENU menu_ = nullptr;
    HMENU sub_ = nullptr;
};

// The expected result is the command of the chosen item and not its position; 0 means the menu was
// dismissed.
struct KeyCase {
    const char* name;
    std::vector<UINT> keys;
    UINT result;
};

TEST_F(Tracking, KeysMoveOpenChooseAndDismiss) {
    // Selection stops on the greyed item but not on the separator, so five Downs visit positions
    // 0, 1, 2, 4 and 5. In the "Left" case, Up twice reaches 4, Return opens the sub-menu, Left
    // comes back to 4, and Up twice passes 2 to reach 1, which is command 2.
    const std::vector<KeyCase> cases = {
        {"Enter on the second item", {VK_DOWN, VK_DOWN, VK_RETURN}, 2},
        {"Escape", {VK_ESCAPE}, 0},
        {"Enter on a greyed item does nothing", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}, 0},
        {"separators are skipped", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 5},
        {"Up from nothing selects the last item", {VK_UP, VK_RETURN}, 5},
        {"Down wraps around", {VK_END, VK_DOWN, VK_RETURN}, 1},
        {"Right opens the sub-menu at its first item", {VK_UP, VK_UP, VK_RIGHT, VK_RETURN}, 1000},
        {"Escape in a sub-menu closes only it", {VK_UP, VK_UP, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, 5},
        {"Left closes the sub-menu", {VK_UP, VK_UP, VK_RETURN, VK_DOWN, VK_LEFT, VK_UP, VK_UP, VK_RETURN}, 2},
        {"a marked letter chooses its item", {'C'}, 2},
        {"a greyed item's letter does not", {'P', VK_ESCAPE}, 0},
        {"Alt closes every level", {VK_UP, VK_UP, VK_RIGHT, VK_MENU}, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder::Get().notices.clear();
        EXPECT_EQ(Track(TPM_RETURNCMD, {Keys(c.keys)}), static_cast<BOOL>(c.result));
        EXPECT_EQ(PostedCommand(), 0u); // TPM_RETURNCMD posts nothing
    }
}

TEST_F(Tracking, WithoutReturnCmdTheChoiceIsPostedToTheOwner) {
    // Without TPM_RETURNCMD the result does not tell a choice from a dismissal: Escape below gives
    // TRUE as well. Only the posted message shows the difference.
    EXPECT_EQ(Track(0, {Keys({VK_DOWN, VK_DOWN, VK_RETURN})}), TRUE);
    EXPECT_EQ(PostedCommand(), 2u);
    EXPECT_EQ(Track(0, {Keys({VK_ESCAPE})}), TRUE);
    EXPECT_EQ(PostedCommand(), 0u);
    // TPM_NONOTIFY: neither the idle notices (the keys are queued beforehand) nor WM_COMMAND.
    Recorder::Get().notices.clear();
    // The second pair of parentheses runs the injection at once, as no idle notice will come to
    // run it during tracking.
    Keys({VK_DOWN, VK_RETURN})();
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_NONOTIFY, 150, 150, parent_, nullptr), TRUE);
    EXPECT_EQ(PostedCommand(), 0u);
    for (const Notice& n : Recorder::Get().notices)
        EXPECT_NE(n.message, static_cast<UINT>(WM_INITMENUPOPUP));
}

TEST_F(Tracking, TheOwnerHearsOfEachMenuBeforeItOpens) {
    // The first step opens the sub-menu; the second has one Escape for each level.
    EXPECT_EQ(Track(TPM_RETURNCMD, {Keys({VK_UP, VK_UP, VK_RIGHT}), Keys({VK_ESCAPE, VK_ESCAPE})}), 0);
    std::vector<std::pair<WPARAM, LPARAM>> opened;
    for (const Notice& n : Recorder::Get().notices)
        if (n.message == WM_INITMENUPOPUP) opened.emplace_back(n.wParam, n.lParam);
    // The low word of lParam is the position of the item that opens the menu: 4 for sub_, 0 for
    // the menu itself. The high word is FALSE because neither is a window's system menu.
    EXPECT_EQ(opened, (std::vector<std::pair<WPARAM, LPARAM>>{{reinterpret_cast<WPARAM>(menu_), MAKELPARAM(0, FALSE)},
                                                               {reinterpret_cast<WPARAM>(sub_), MAKELPARAM(4, FALSE)}}));
}

TEST_F(Tracking, MouseClicksChooseEnabledItemsOnly) {
    EXPECT_EQ(Track(TPM_RETURNCMD, {ClickAt(0, 1)}), 2);
    // A click on a greyed item leaves the menu open; a click outside then dismisses it.
    bool stillOpen = false;
    // The flag is read in a step of its own, after the loop has handled the click. The result 0
    // alone would not show whether the greyed item or the click outside closed the menu.
    EXPECT_EQ(Track(TPM_RETURNCMD, {ClickAt(0, 2), [&] { stillOpen = menus::TrackedMenuWindow(0) != nullptr; },
                                    ClickScreen(10, 10)}),
              0);
    EXPECT_TRUE(stillOpen);
    // Without TPM_RETURNCMD the click's command is posted.
    EXPECT_EQ(Track(0, {ClickAt(0, 5)}), TRUE);
    EXPECT_EQ(PostedCommand(), 5u);
}

TEST_F(Tracking, HoveringOpensTheSubMenuWhoseItemIsThenClicked) {
    int waits = 0;
    std::vector<std::function<void()>> script = {MoveTo(0, 4)};
    // Idle notices keep coming while the opening timer runs; the click waits for the sub-menu.
    for (int i = 0; i < 300; ++i) {
        script.push_back([&] {
            if (!menus::TrackedMenuWindow(1)) {
                ++waits;
                Sleep(10); // the sub-menu opens on a timer
                return;
            }
            const POINT p = Center(1, 1);
            PlatformInjectMouseMove(p.x, p.y, 0);
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        });
    }
    EXPECT_EQ(Track(TPM_RETURNCMD, script), 1001);
    EXPECT_GT(waits, 0); // not at once: the pointer must rest a moment
}

TEST_F(Tracking, TheRightButtonChoosesOnlyWithTpmRightButton) {
    EXPECT_EQ(Track(TPM_RETURNCMD | TPM_RIGHTBUTTON, {ClickAt(0, 0, VK_RBUTTON)}), 1);
    // The right click is ignored and the menu stays open, so the script needs Escape to close it.
    EXPECT_EQ(Track(TPM_RETURNCMD, {ClickAt(0, 0, VK_RBUTTON), Keys({VK_ESCAPE})}), 0);
}

TEST_F(Tracking, AMenuFromAResourceKeepsItsGreyedItemsUnchosen) {
    std::vector<unsigned char> bytes = SheetMenu();
    HMENU bar = LoadMenuIndirectW(bytes.data());
    ASSERT_NE(bar, nullptr);
    HMENU rows = GetSubMenu(bar, 0);
    // Track() opens only menu_, so this test brings its own handler: the first notice injects all
    // the keys, and the sixth ends the menu if they did not.
    Recorder::Get().onIdle = [n = 0](HWND, WPARAM, LPARAM) mutable {
        if (n++ == 0) Keys({VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN})(); // 删除行 is greyed
        else if (n > 5) EndMenu();
    };
    // Two Downs reach the greyed item, where Return does nothing. Two more pass 锁定 and reach 解锁,
    // whose command is 4.
    EXPECT_EQ(TrackPopupMenu(rows, TPM_RETURNCMD | TPM_RIGHTBUTTON, 150, 150, 0, parent_, nullptr), 4);
    Recorder::Get().onIdle = nullptr;
    DestroyMenu(bar);
}

TEST_F(Tracking, FailuresAndEndsFromOutside) {
    SetLastError(0);
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    EXPECT_FALSE(TrackPopupMenuEx(gone, 0, 10, 10, parent_, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_FALSE(TrackPopupMenuEx(menu_, 0, 10, 10, reinterpret_cast<HWND>(static_cast<INT_PTR>(0x77)), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    HMENU empty = Popup();
    // No script is set here, so the call on an empty menu has to come back by itself.
    EXPECT_EQ(TrackPopupMenuEx(empty, TPM_RETURNCMD, 10, 10, parent_, nullptr), 0);

    // A second menu while one is tracked is refused.
    BOOL nested = TRUE;
    // nested starts as TRUE so that the check fails if the step never ran. The error is read
    // inside the step, before the outer menu's further calls can change it.
    DWORD nestedError = 0;
    EXPECT_EQ(Track(TPM_RETURNCMD, {[&] {
                  nested = TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, parent_, nullptr);
                  nestedError = GetLastError();
              }}),
              0);
    EXPECT_FALSE(nested);
    EXPECT_EQ(nestedError, static_cast<DWORD>(ERROR_POPUP_ALREADY_ACTIVE));

    // WM_QUIT ends the menu and is posted again for the loops around it.
    EXPECT_EQ(Track(TPM_RETURNCMD, {[] { PostQuitMessage(3); }}), 0);
    MSG msg;
    // Taking WM_QUIT out of the queue also keeps it from ending the menus tracked below.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);

    // WM_CANCELMODE to the menu window, and the owner's destruction, dismiss it.
    EXPECT_EQ(Track(TPM_RETURNCMD, {[] { SendMessageW(menus::TrackedMenuWindow(0), WM_CANCELMODE, 0, 0); }}), 0);
    // This has to stay last, since the destroyed parent_ is the owner that the other calls need.
    EXPECT_EQ(Track(TPM_RETURNCMD, {Keys({VK_DOWN}), [this] { DestroyWindow(parent_); }}), 0);
}

TEST_F(Tracking, TheMenuIsPlacedByItsAlignmentAndKeptOnTheScreen) {
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    const int sh = GetSystemMetrics(SM_CYSCREEN);
    RECT r{};
    // The window exists only during tracking, so its rectangle is copied to r in a step and
    // compared after Track returns.
    auto look = [&] { GetWindowRect(menus::TrackedMenuWindow(0), &r); };
    Track(TPM_RETURNCMD, {look}, 150, 120);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 120);
    Track(TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {look}, 400, 300);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 300);
    // Near the bottom-right corner the menu opens to the left of and above the point.
    Track(TPM_RETURNCMD, {look}, sw - 5, sh - 5);
    // The menu flips to the other side of the point: its edges lie at sw - 5 and sh - 5, and not
    // at the screen's own edges, as they would if it had merely been pushed back.
    EXPECT_EQ(r.right, sw - 5);
    EXPECT_EQ(r.bottom, sh - 5);
    // A sub-menu without room on the right opens on the left of its parent.
    RECT parentRect{}, subRect{};
    // Aligned by its right edge to sw - 1, the parent leaves no room beside it. The first step
    // opens the sub-menu; the second measures both windows while they are open.
    Track(TPM_RETURNCMD | TPM_RIGHTALIGN, {Keys({VK_UP, VK_UP, VK_RIGHT}), [&] {
                                               GetWindowRect(menus::TrackedMenuWindow(0), &parentRect);
                                               GetWindowRect(menus::TrackedMenuWindow(1), &subRect);
                                           }},
          sw - 1, 100);
    EXPECT_LT(subRect.left, parentRect.left);
    EXPECT_GE(subRect.left, 0);
}

} // namespace
