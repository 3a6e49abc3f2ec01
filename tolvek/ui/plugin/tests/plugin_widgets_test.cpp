// The toolkit operations of the plug-ins' build on real windows (null driver): each keeps
// its stored value or does nothing until the window exists, then asks the window.
#include <memory>
#include <string>

#include "tolvek/ui/plugin/double_buffer.h"
#include "tolvek/ui/plugin/image_list_ref.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/text_box.h"

namespace {

using widgettest::WindowText;

// Reaches the stored edit text that only derived combo boxes set.
class TextComboBox : public ui::ComboBox {
public:
    // Writes the field directly, because SetText would also drop the selection when the text is
    // not empty.
    explicit TextComboBox(const wchar_t* text) { text_ = text; }
    const std::wstring& StoredText() const { return text_; }
    int StoredIndex() const { return selectedIndex_; }
    // Set after construction, so a list-only box can still start with a stored text.
    void MakeListOnly() { listOnly_ = true; }
};

class PluginWidgetsTest : public widgettest::WidgetTest {};

} // namespace

TEST_F(PluginWidgetsTest, PlacementIsStoredUntilTheWindowExistsThenTakenFromIt) {
    ui::Label label;
    label.SetBounds(0, 0, 80, 20);
    label.SetLocation(30, 40);
    EXPECT_EQ(label.GetLeft(), 30);
    EXPECT_EQ(label.GetTop(), 40);
    label.SetWidth(120);
    label.SetHeight(25);
    EXPECT_EQ(label.Width(), 120);
    EXPECT_EQ(label.GetHeight(), 25);

    Show({&label});
    ASSERT_NE(label.Hwnd(), nullptr);
    // Once the window exists, GetLeft and GetTop answer in screen coordinates, while SetLocation
    // still takes the parent's client coordinates. With the host's client origin at 100, 80 the
    // label at 30, 40 reads as 130, 120.
    POINT origin{0, 0};
    ClientToScreen(host_.Hwnd(), &origin);
    EXPECT_EQ(label.GetLeft(), origin.x + 30);
    EXPECT_EQ(label.GetTop(), origin.y + 40);

    label.SetLocation(50, 60);
    EXPECT_EQ(label.GetLeft(), origin.x + 50);
    EXPECT_EQ(label.GetTop(), origin.y + 60);
    EXPECT_EQ(label.Width(), 120); // moved, not sized
    // The width changes alone: the height of 25 and the place set just before must survive it.
    label.SetWidth(90);
    EXPECT_EQ(label.Width(), 90);
    EXPECT_EQ(label.GetHeight(), 25);
    EXPECT_EQ(label.GetLeft(), origin.x + 50);
}

TEST_F(PluginWidgetsTest, ChildrenAreCountedInTheOrderAdded) {
    ui::Label first;
    ui::Label second;
    host_.AddChild(&first);
    host_.AddChild(&second);
    EXPECT_EQ(host_.ChildCount(), 2);
    EXPECT_EQ(host_.ChildAt(0), &first);
    EXPECT_EQ(host_.ChildAt(1), &second);
    // An index equal to the count and a negative one both answer null, so a caller may probe past
    // the end.
    EXPECT_EQ(host_.ChildAt(2), nullptr);
    EXPECT_EQ(host_.ChildAt(-1), nullptr);
}

TEST_F(PluginWidgetsTest, ComboBoxSelectionKeepsOrEmptiesTheStoredText) {
    // Without a window the index is stored unchecked, as this box has no items at all. Selecting
    // -1 keeps the free text, and any real index empties it.
    TextComboBox before(L"自定义");
    before.SetSelectedIndex(-1);
    EXPECT_EQ(before.StoredText(), L"自定义");
    before.SetSelectedIndex(1);
    EXPECT_EQ(before.StoredText(), L"");
    EXPECT_EQ(before.StoredIndex(), 1);

    TextComboBox combo(L"自定义");
    for (const wchar_t* item : {L"C20", L"C25", L"C30"})
        combo.AddItem(item);
    combo.SetBounds(10, 10, 150, 24);
    Show({&combo});
    combo.SetSelectedIndex(-1);
    EXPECT_EQ(combo.StoredText(), L"自定义");
    // The stored text follows the index the window settles on, not the one asked for, so it
    // survives here.
    combo.SetSelectedIndex(7); // beyond the items: the window answers -1
    EXPECT_EQ(combo.StoredIndex(), -1);
    EXPECT_EQ(combo.StoredText(), L"自定义");
    combo.SetSelectedIndex(2);
    EXPECT_EQ(combo.GetSelectedIndex(), 2);
    EXPECT_EQ(combo.StoredText(), L"");
    EXPECT_EQ(WindowText(combo.Hwnd()), L"C30");

    // Clear has to empty the window's own list too: the count after the next item is 1, not 4.
    combo.Clear();
    EXPECT_EQ(SendMessageW(combo.Hwnd(), CB_GETCOUNT, 0, 0), 0);
    combo.AddItem(L"C40");
    EXPECT_EQ(SendMessageW(combo.Hwnd(), CB_GETCOUNT, 0, 0), 1);
}

TEST_F(PluginWidgetsTest, ComboBoxTextIsStoredOrTheWindowsAndAListOnlyBoxIgnoresIt) {
    TextComboBox combo(L"");
    combo.SetSelectedIndex(1);
    combo.SetText(L"");
    EXPECT_EQ(combo.StoredIndex(), 1) << "an empty text keeps the selection";
    // A free text that is not empty replaces the selection, so the index falls back to -1.
    combo.SetText(L"C25@150");
    EXPECT_EQ(combo.StoredIndex(), -1);
    // Room for three characters and the terminator: the text is cut to fit, and the result counts
    // the characters without the terminator.
    wchar_t cut[4] = {};
    EXPECT_EQ(combo.GetText(cut, 4), 3);
    EXPECT_STREQ(cut, L"C25");
    for (const wchar_t* item : {L"C20", L"C25"})
        combo.AddItem(item);
    combo.SetBounds(10, 10, 150, 24);
    Show({&combo});
    // From here on the text goes to the window and is read back from it, which the last check
    // confirms by asking the window directly.
    combo.SetText(L"自定义");
    wchar_t text[16] = {};
    EXPECT_EQ(combo.GetText(text, 16), 3);
    EXPECT_STREQ(text, L"自定义");
    EXPECT_EQ(WindowText(combo.Hwnd()), L"自定义");

    // A list-only box has no edit field to type into, so the text given at construction stays.
    TextComboBox list(L"C20");
    list.MakeListOnly();
    list.SetText(L"C30");
    EXPECT_EQ(list.StoredText(), L"C20");
}

TEST_F(PluginWidgetsTest, ATextBoxMadeWithItsTextAndBoundsAndAnImageListHolderFreesItsList) {
    // The text and the place can be read back before the box has a window.
    ui::TextBox box(L"1500", 5, 6, 70, 20);
    wchar_t text[8] = {};
    EXPECT_EQ(box.GetText(text, 8), 4);
    EXPECT_STREQ(text, L"1500");
    EXPECT_EQ(box.GetLeft(), 5);
    EXPECT_EQ(box.GetTop(), 6);

    ui::ImageListRef holder;
    EXPECT_EQ(holder.imageSize, 16);
    EXPECT_EQ(holder.colorFlags, static_cast<unsigned>(ILC_COLOR32));
    EXPECT_EQ(holder.currentIndex, -1);
    ui::DestroyImageList(holder); // none held: nothing
    // A real list, so that the second call has something to destroy; the cleared handle is what
    // shows that it ran.
    holder.handle = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_NE(holder.handle, nullptr);
    ui::DestroyImageList(holder);
    EXPECT_EQ(holder.handle, nullptr);
}

TEST_F(PluginWidgetsTest, TabsAreAddedOnlyToAWindow) {
    ui::TabControl tabs;
    // Without a window nothing is queued for later: this tab is lost, and the same text added
    // after Show gets index 0.
    EXPECT_EQ(tabs.AddTab(L"梁"), -1);
    EXPECT_EQ(tabs.GetTabCount(), 0);
    EXPECT_EQ(tabs.GetSelectedIndex(), -1);
    const RECT unchanged = tabs.AdjustRect(200, 100);
    EXPECT_EQ(unchanged.right, 200);
    EXPECT_EQ(unchanged.bottom, 100);

    tabs.SetBounds(10, 10, 300, 200);
    Show({&tabs});
    EXPECT_EQ(tabs.AddTab(L"梁"), 0);
    EXPECT_EQ(tabs.AddTab(L"基础"), 1);
    // A null text still adds a tab, with an empty label and the next index.
    EXPECT_EQ(tabs.AddTab(nullptr), 2);
    EXPECT_EQ(tabs.GetTabCount(), 3);
    // Nothing was selected by the test: the control selects the first tab inserted into it.
    EXPECT_EQ(tabs.GetSelectedIndex(), 0);
    // The tab strip takes its height from the top of the rectangle and the borders a little from
    // the other sides, so only the direction of the change is checked.
    const RECT display = tabs.AdjustRect(300, 200);
    EXPECT_GT(display.top, 0);
    EXPECT_LT(display.bottom, 200);
}

TEST_F(PluginWidgetsTest, TextBoxLineHeightIsItsFontsHeight) {
    ui::TextBox box;
    // Asked once before the window exists and once after, since a layout may need the height in
    // either state.
    EXPECT_GT(box.GetLineHeight(), 0);
    box.SetBounds(10, 10, 100, 24);
    Show({&box});
    EXPECT_GT(box.GetLineHeight(), 0);
}

TEST_F(PluginWidgetsTest, WindowStateNeedsAWindow) {
    ui::Form form;
    // The state is not remembered for a later window, so the read below still answers 0.
    form.SetWindowState(1);
    EXPECT_EQ(form.Hwnd(), nullptr);
    EXPECT_EQ(form.GetWindowState(), 0) << "never shown";
    host_.SetMinimizeBox(true);
    host_.SetMaximizeBox(true);
    Show({});
    EXPECT_EQ(host_.GetWindowState(), 0);
    host_.SetWindowState(2);
    EXPECT_TRUE(IsZoomed(host_.Hwnd()));
    EXPECT_EQ(host_.GetWindowState(), 2);
    // A state outside 0 to 2 leaves the window as it is, here maximized.
    host_.SetWindowState(7);
    EXPECT_TRUE(IsZoomed(host_.Hwnd()));
    host_.SetWindowState(1);
    EXPECT_TRUE(IsIconic(host_.Hwnd()));
    EXPECT_EQ(host_.GetWindowState(), 1);
    // The window was minimized from the maximized state. A plain restore would bring it back
    // maximized; state 0 has to show it at its normal size.
    host_.SetWindowState(0);
    EXPECT_FALSE(IsIconic(host_.Hwnd()));
    EXPECT_FALSE(IsZoomed(host_.Hwnd()));
    EXPECT_EQ(host_.GetWindowState(), 0);
}

TEST_F(PluginWidgetsTest, DoubleBufferCopiesItsBitmapToTheTargetInOnePiece) {
    const HDC screen = GetDC(nullptr);
    const HDC target = CreateCompatibleDC(screen);
    const HBITMAP targetBitmap = CreateCompatibleBitmap(screen, 20, 10);
    // A new memory context holds only a one-pixel bitmap, so a 20 by 10 one is selected to give
    // the target real pixels. The old one is kept because a bitmap cannot be deleted while it is
    // selected.
    const HGDIOBJ old = SelectObject(target, targetBitmap);
    // A blue mark away from the red pixel drawn later: it must turn white, which shows that
    // Present copies the whole area and not just that pixel.
    SetPixel(target, 5, 5, RGB(0, 0, 255));

    ui::DoubleBuffer buffer;
    buffer.Create(target, 20, 10);
    ASSERT_NE(buffer.memory, nullptr);
    ASSERT_NE(buffer.bitmap, nullptr);
    RECT all{0, 0, 20, 10};
    const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(buffer.memory, &all, white);
    DeleteObject(white);
    SetPixel(buffer.memory, 3, 4, RGB(255, 0, 0));
    // Drawing stays in the buffer until Present, so the target is still black here.
    EXPECT_EQ(GetPixel(target, 3, 4), RGB(0, 0, 0));
    buffer.Present();
    EXPECT_EQ(GetPixel(target, 3, 4), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(target, 5, 5), RGB(255, 255, 255));
    // Release frees the buffer's own context and bitmap but keeps the target handle, which belongs
    // to the caller and is deleted below.
    buffer.Release();
    EXPECT_EQ(buffer.memory, nullptr);
    EXPECT_EQ(buffer.bitmap, nullptr);
    EXPECT_EQ(buffer.target, target);
    buffer.Release(); // nothing left to free

    // The order matters: the bitmap is deselected before it is deleted, and its context goes after
    // it.
    SelectObject(target, old);
    DeleteObject(targetBitmap);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);
}
