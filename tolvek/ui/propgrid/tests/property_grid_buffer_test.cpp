// Texts longer than the 256-character buffers that the grid hands to its properties: names,
// values, typed texts and list items are cut to 255 characters, never written past the
// buffer (the test build runs under AddressSanitizer).
#include <cwchar>

#include "tolvek/ui/propgrid/tests/propgrid_fixture.h"

namespace {

using pgtest::Key;
using pgtest::PropertyGridTest;
using pgtest::PumpUntil;
using pgtest::TestProperty;

constexpr std::size_t kCut = ui::PropertyGrid::kTextCapacity - 1;

TEST(PropertyText, PutTextCutsATenThousandCharacterValueToTheBuffer) {
    const std::wstring value(10000, L'9');
    struct Guarded {
        wchar_t buffer[ui::PropertyGrid::kTextCapacity];
        wchar_t after[8];
    } g{};
    std::wmemset(g.after, L'#', 8);
    EXPECT_EQ(ui::PropertyGrid::Property::PutText(g.buffer, value.c_str()), static_cast<int>(kCut));
    EXPECT_EQ(std::wcslen(g.buffer), kCut);
    EXPECT_EQ(std::wstring(g.after, 8), std::wstring(8, L'#'));
    EXPECT_EQ(ui::PropertyGrid::Property::PutText(g.buffer, nullptr), 0);
    EXPECT_EQ(g.buffer[0], L'\0');
    EXPECT_EQ(ui::PropertyGrid::Property::PutText(g.buffer, L"C30"), 3);
}

// A property whose answers are not to be trusted: a length far beyond what it wrote, and a
// text with no terminator within the buffer.
class CarelessProperty final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override {
        std::wmemcpy(buffer, L"Name", 5);
        return 100000;
    }
    int GetValue(wchar_t* buffer) override {
        std::wmemset(buffer, L'7', ui::PropertyGrid::kTextCapacity); // fills it, no terminator
        return -5;
    }
    int GetEditFlags() override { return 1; }
};

class PropertyGridBufferTest : public PropertyGridTest {};

TEST_F(PropertyGridBufferTest, LongNamesValuesAndTypedTextsAreCutTo255) {
    TestProperty big(std::wstring(10000, L'名'), std::wstring(10000, L'9'), TestProperty::kText);
    ShowGrid({&big});
    UpdateWindow(grid_.Hwnd()); // paints the name and the value

    ClickValue(0);
    HWND box = grid_.EditBox().Hwnd();
    ASSERT_TRUE(Shown(grid_.EditBox()));
    EXPECT_EQ(Text(box), std::wstring(kCut, L'9'));

    // A text far longer than the buffer in the box (as a paste puts it there).
    const std::wstring pasted(10000, L'5');
    SetWindowTextW(box, pasted.c_str());
    Key(VK_RETURN);
    ASSERT_EQ(big.applied.size(), 1u);
    EXPECT_EQ(big.applied[0], std::wstring(kCut, L'5'));
}

TEST_F(PropertyGridBufferTest, LongListItemsAreCutBeforeTheyReachTheProperty) {
    TestProperty grade(L"Grade", L"C30", TestProperty::kList);
    grade.choices = {std::wstring(999, L'8'), L"C30"};
    ShowGrid({&grade});
    ClickValue(0);
    RECT r{};
    GetClientRect(grid_.ValueButton().Hwnd(), &r);
    pgtest::Click(grid_.ValueButton().Hwnd(), r.right / 2, r.bottom / 2);
    HWND holder = grid_.ChoiceHolder().Hwnd();
    ASSERT_TRUE(PumpUntil([&] { return holder != nullptr && IsWindow(holder) && IsWindowVisible(holder); }));
    UpdateWindow(grid_.ChoiceList().Hwnd()); // draws the long item
    const int h = grid_.ChoiceList().GetItemHeight(0);
    pgtest::Click(grid_.ChoiceList().Hwnd(), 5, h / 2);
    ASSERT_EQ(grade.applied.size(), 1u);
    EXPECT_EQ(grade.applied[0], std::wstring(kCut, L'8'));
}

TEST_F(PropertyGridBufferTest, LengthsAnsweredByThePropertyAreNotTrusted) {
    CarelessProperty careless;
    grid_.SetFont(L"宋体", 9);
    grid_.SetBounds(10, 10, 400, 300);
    grid_.AddProperty(&careless);
    Show({&grid_});
    UpdateWindow(grid_.Hwnd());
    ClickValue(0);
    EXPECT_EQ(Text(grid_.EditBox().Hwnd()), std::wstring(kCut, L'7'));
}

} // namespace
