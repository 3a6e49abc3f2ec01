// The toolbar's label and check items and the check-tree drop-down of the print forms:
// the option word's splice/dowel exclusion, the tree's boxes, the drop-down's height.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/print/components_form.h"
#include "host/print/toolbar_check.h"
#include "host/print/toolbar_label.h"
#include "platform/controls/tests/golden_support/window_golden.h"

namespace {

namespace po = host::print::print_option;
using host::print::ClickPrintOption;
using host::print::ComponentsForm;

// Places tree bits in the upper half of the option word: High(1) is 0x100000000. The cast has to
// come before the shift, because shifting a 32-bit value by 32 is undefined.
constexpr std::uint64_t High(std::uint32_t bits) { return static_cast<std::uint64_t>(bits) << 32; }

// Handles the messages already waiting, without blocking for new ones. The limit of 500 keeps a
// window that goes on producing messages from hanging the test.
void PumpForm() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Each case gives the bits before the click, the clicked bit and the bits after it. The two flags
// name the neighbouring box to clear: the splice mark stands before the dowel mark, so clicking
// splice clears the next box and clicking dowel the previous one.
TEST(PrintOptionClick, SpliceAndDowelMarksExcludeEachOther) {
    const struct {
        std::uint32_t before, bit, after;
        bool next, previous;
    } cases[] = {
        {po::kColumn, po::kColumnSplice, po::kColumn | po::kColumnSplice, false, false},
        {po::kColumnSplice, po::kColumnDowel, po::kColumnDowel, false, true},
        {po::kColumnDowel, po::kColumnSplice, po::kColumnSplice, true, false},
        {po::kWallDowel, po::kWallSplice, po::kWallSplice, true, false},
        {po::kWallSplice, po::kWallDowel, po::kWallDowel, false, true},
        {po::kColumnSplice | po::kColumnDowel, po::kColumnSplice, po::kColumnDowel, false, false}, // unchecking
        {po::kColumn | po::kColumnSplice, po::kColumn, po::kColumnSplice, false, false}, // a family leaves its children
        {po::kSlab, po::kSlabChair, po::kSlab | po::kSlabChair, false, false},
    };
    for (const auto& c : cases) {
        // A non-zero low half shows that a click carries it through unchanged; with 0 a lost half
        // would go unnoticed.
        const std::uint64_t low = 0x1234; // the low half is not the tree's
        const auto click = ClickPrintOption(High(c.before) | low, c.bit);
        EXPECT_EQ(click.word, High(c.after) | low) << std::hex << c.before << " " << c.bit;
        EXPECT_EQ(click.uncheckNext, c.next) << std::hex << c.bit;
        EXPECT_EQ(click.uncheckPrevious, c.previous) << std::hex << c.bit;
    }
}

// An owner that keeps the option words the drop-down sends it.
class Owner : public CWnd {
public:
    std::vector<std::uint64_t> words;
    int changes = 0; // messages without a word

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == ComponentsForm::kChanged && wParam == 1) {
            if (lParam)
                words.push_back(*reinterpret_cast<const std::uint64_t*>(lParam));
            else
                ++changes; // the categories' "something changed"

            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives each test a real, visible owner window, so that what the drop-down sends arrives in
// Owner::WindowProc.
class ComponentsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP | WS_VISIBLE, 10, 10, 600, 400,
                                   nullptr, nullptr));
    }
    void TearDown() override {
        owner.DestroyWindow();
        // Messages still queued are handled here, so none of them reaches the next test.
        PumpForm();
    }
    static HTREEITEM Next(HWND tree, HTREEITEM item, WPARAM how) {
        return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
    }
    Owner owner;
};

TEST_F(ComponentsFormTest, ColumnDowelMarkUnchecksTheSpliceMarkInTreeAndWord) {
    auto form = std::make_unique<ComponentsForm>();
    // All five families are checked and no mark is, so any splice or dowel bit seen later comes
    // from the clicks.
    const std::uint64_t start = High(po::kColumn | po::kWall | po::kBeam | po::kSlab | po::kFoundation);
    ASSERT_TRUE(form->ShowPrintOptions(&owner, start, RECT{20, 20, 260, 500}));
    ComponentsForm* shown = form.release(); // it deletes itself when it closes
    const HWND tree = shown->Tree();
    HTREEITEM column = Next(tree, nullptr, TVGN_ROOT);
    HTREEITEM splice = Next(tree, column, TVGN_CHILD);
    HTREEITEM dowel = Next(tree, splice, TVGN_NEXT);
    ASSERT_TRUE(column && splice && dowel);
    EXPECT_TRUE(ComponentsForm::IsItemChecked(tree, column));
    EXPECT_FALSE(ComponentsForm::IsItemChecked(tree, splice));

    // The tree flips the clicked box itself after its click notification.
    ComponentsForm::SetItemChecked(tree, splice, true);
    // OnItemClick is called directly, without a mouse click, so the test has to set the box itself
    // beforehand.
    shown->OnItemClick(splice);
    ComponentsForm::SetItemChecked(tree, dowel, true);
    shown->OnItemClick(dowel);
    EXPECT_EQ(shown->Options(), start | High(po::kColumnDowel));
    // The test only ever checked this box, so it can be clear now only because the form cleared it
    // on the dowel click.
    EXPECT_FALSE(ComponentsForm::IsItemChecked(tree, splice));
    EXPECT_TRUE(ComponentsForm::IsItemChecked(tree, dowel));
    // One word per click: clearing the splice box along with the dowel click sends no word of its
    // own.
    ASSERT_EQ(owner.words.size(), 2u);
    EXPECT_EQ(owner.words[1], start | High(po::kColumnDowel));

    // Optional picture for a person to look at; without the variable the block is skipped and the
    // test checks the same things.
    if (const char* path = std::getenv("QUARNEL_PRINT_OPTIONS_SCREENSHOT")) {
        RECT box{};
        GetWindowRect(shown->GetSafeHwnd(), &box);
        InvalidateRect(shown->GetSafeHwnd(), nullptr, TRUE);
        UpdateWindow(shown->GetSafeHwnd());
        // Lets outstanding paint messages finish before the window is copied into the picture.
        PumpForm();
        windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, shown->GetSafeHwnd(), POINT{box.left, box.top});
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
    }

    // Losing activation sends the word once more and closes the drop-down.
    const HWND window = shown->GetSafeHwnd();
    ::SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    // The form deletes itself on closing, so from here on the test uses the saved handle and the
    // owner, not the form pointer.
    PumpForm();
    EXPECT_FALSE(::IsWindow(window));
    // Two clicks and the closing message make three.
    EXPECT_EQ(owner.words.size(), 3u);
}

TEST_F(ComponentsFormTest, SeventeenOptionItemsAndAnEmptyListIsOneItemHigh) {
    auto options = std::make_unique<ComponentsForm>();
    ASSERT_TRUE(options->ShowPrintOptions(&owner, 0, RECT{0, 0, 200, 900}));
    const HWND tree = options->Tree();
    EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 17);
    // Read while the first form exists, because the empty form further down is measured against
    // the same height.
    const int itemHeight = static_cast<int>(::SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
    RECT box{};
    ::GetWindowRect(options->GetSafeHwnd(), &box);
    // The height follows the items and not the 900 offered: with items 18 high it is 17 * 18 + 10
    // = 316. The width is taken as given.
    EXPECT_EQ(box.bottom - box.top, 17 * itemHeight + 10);
    EXPECT_EQ(box.right - box.left, 200);
    options.reset(); // a form still shown may be deleted by its owner too

    std::vector<host::print::PrintCategory> none;
    auto empty = std::make_unique<ComponentsForm>();
    ASSERT_TRUE(empty->ShowPrintCategories(&owner, &none, RECT{0, 0, 150, 900}));
    ::GetWindowRect(empty->GetSafeHwnd(), &box);
    // No items still leaves room for one, so the drop-down does not shrink to its 10-unit border.
    EXPECT_EQ(box.bottom - box.top, itemHeight + 10);
    // Closing it without a change sends nothing.
    ComponentsForm* shown = empty.release();
    ::SendMessageW(shown->GetSafeHwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    PumpForm();
    // Category messages carry no word, so they would be counted in changes and not in words.
    EXPECT_EQ(owner.changes, 0);
}

TEST(ToolBarItems, CheckFlipsCopiesAndSendsOnlyWithACommand) {
    host::print::ToolBar_Check quiet(L"打印封面", true);
    EXPECT_TRUE(quiet.IsChecked());
    // An item made without a command number gets -1, and that decides what OnClick returns in the
    // next step.
    EXPECT_EQ(quiet.m_nID, static_cast<UINT>(-1));
    EXPECT_TRUE(quiet.OnClick(nullptr)); // kept: no command
    EXPECT_FALSE(quiet.IsChecked());

    host::print::ToolBar_Check command(L"仅箍筋", false, 263);
    // The result tells the toolbar whether the click is finished: true ends it at the item, false
    // lets the command go out. The box has flipped in both cases.
    EXPECT_FALSE(command.OnClick(nullptr)); // the toolbar sends 263 after the flip
    EXPECT_TRUE(command.IsChecked());

    host::print::ToolBar_Check copy;
    // The copy starts unchecked and without text, so the check state, the text and the command
    // number must all come from CopyFrom.
    copy.CopyFrom(command);
    EXPECT_TRUE(copy.IsChecked());
    EXPECT_EQ(copy.m_strText, L"仅箍筋");
    EXPECT_EQ(copy.m_nID, 263u);

    // Room for the box: the base's width plus its height.
    const SIZE base = CMFCToolBarButton(263, -1, L"仅箍筋").OnCalculateSize(nullptr, SIZE{23, 22}, TRUE);
    const SIZE check = command.OnCalculateSize(nullptr, SIZE{23, 22}, TRUE);
    // The box is a square as high as the button: a base of 60 x 22 would become 82 x 22.
    EXPECT_EQ(check.cx, base.cx + base.cy);
    EXPECT_EQ(check.cy, base.cy);

    host::print::ToolBar_Label label(L"份数");
    // A label has neither a command nor a picture, and -1 stands for "none" in both.
    EXPECT_EQ(label.m_nID, static_cast<UINT>(-1));
    EXPECT_EQ(label.GetImage(), -1);
}

} // namespace
