// The bar-type picker under a detail editor's bar-type box: its grid, its hit test (a cell
// border hits nothing), and on a real tool bar (null driver, injected clicks): a grade click
// keeps it open, a diameter click takes the diameter, closes it and shows the spec in the box.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/from_zhu_jin.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace pellimor {
namespace {

class PickerForm final : public Form_DaYang {
public:
    std::unique_ptr<DaYang> NewDetail() override { return std::make_unique<DaYang>(); }
    void ResetView(bool) override {}
};

TEST(BarTypePicker, TheGridHoldsGradesAToFAndTheTwelveDiameters) {
    const int diameters[From_ZhuJin::kRows][2] = {{10, 22}, {12, 25}, {14, 28}, {16, 32}, {18, 36}, {20, 40}};
    for (int row = 0; row < From_ZhuJin::kRows; ++row) {
        EXPECT_EQ(From_ZhuJin::CellValue(0, row), row + 1);
        EXPECT_EQ(From_ZhuJin::CellValue(1, row), diameters[row][0]) << row;
        EXPECT_EQ(From_ZhuJin::CellValue(2, row), diameters[row][1]) << row;
    }
    EXPECT_EQ(From_ZhuJin::CellValue(3, 0), 0);
    EXPECT_EQ(From_ZhuJin::CellValue(1, 6), 0);
}

TEST(BarTypePicker, APointHitsTheCellStrictlyAroundItAndABorderHitsNone) {
    // 100 by 120: cells of 33 by 20.
    struct Case {
        int x, y;
        bool hit;
        int column, row;
    };
    const Case cases[] = {
        {16, 10, true, 0, 0},  {34, 10, true, 1, 0}, {98, 118, true, 2, 5}, {50, 45, true, 1, 2},
        {33, 10, false, 0, 0}, {16, 20, false, 0, 0}, {0, 10, false, 0, 0}, {99, 10, false, 0, 0},
        {16, 0, false, 0, 0},  {16, 120, false, 0, 0},
    };
    for (const Case& c : cases) {
        int column = -1, row = -1;
        EXPECT_EQ(From_ZhuJin::CellAt(100, 120, c.x, c.y, &column, &row), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(column, c.column) << c.x << "," << c.y;
            EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        }
    }
}

TEST(BarTypePicker, TheSpecIsTheTargetWithALetterGrade) {
    From_ZhuJin picker;
    EXPECT_EQ(picker.SpecText(), L"");
    sys::GradeDiameter spec{3, 16};
    picker.SetTarget(&spec);
    EXPECT_EQ(picker.SpecText(), L"C16");
    int width = 0, height = 0;
    picker.GetSize(&width, &height);
    EXPECT_EQ(width, static_cast<int>(100 * ui::UiScale()));
    EXPECT_EQ(height, static_cast<int>(120 * ui::UiScale()));
}

class BarTypePickerOnABar : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_FLOAT_EQ(ui::UiScale(), 1.0f);
        box = bar.AddComboBox(L"", 70, true, 0);
        form.AttachBarTypePicker(box);
        box->TextChanged = ui::MakeEventHandler(static_cast<Form_DaYang*>(&form), &Form_DaYang::OnBarTypeChanged);
        Show({&bar});
        ASSERT_GT(bar.LayoutInParent(), 0);
        widgettest::Pump();
    }
    void TearDown() override {
        if (form.barTypePicker.Hwnd() != nullptr) DestroyWindow(form.barTypePicker.Hwnd());
        WidgetTest::TearDown();
    }

    void OpenPicker() {
        const RECT b = box->Bounds();
        widgettest::Click(bar.Hwnd(), b.right - 4, (b.top + b.bottom) / 2);
        ASSERT_NE(form.barTypePicker.Hwnd(), nullptr);
        ASSERT_TRUE(IsWindowVisible(form.barTypePicker.Hwnd()));
    }
    bool PickerShown() const {
        return form.barTypePicker.Hwnd() != nullptr && IsWindow(form.barTypePicker.Hwnd()) &&
               IsWindowVisible(form.barTypePicker.Hwnd());
    }

    PickerForm form;
    ui::ToolBar bar;
    ui::ToolBar::ToolBarComboBox* box = nullptr;
};

TEST_F(BarTypePickerOnABar, AGradeKeepsItOpenAndADiameterClosesItShowingTheSpec) {
    EXPECT_EQ(box->Text(), L"C16") << "the box shows the window's bar type from the start";
    EXPECT_EQ(box->Items().size(), 0u);
    OpenPicker();
    RECT shown{};
    GetWindowRect(form.barTypePicker.Hwnd(), &shown);
    EXPECT_EQ(shown.right - shown.left, 100) << "its own size, not the empty list's";
    EXPECT_EQ(shown.bottom - shown.top, 120);
    POINT corner{box->Bounds().left, 0};
    ClientToScreen(bar.Hwnd(), &corner);
    EXPECT_GE(shown.left, corner.x);

    int width = 0, height = 0;
    form.barTypePicker.GetClientSize(&width, &height);
    const int cellW = width / 3, cellH = height / 6;
    // Grade B: the grade changes, the pop-up stays, the box is not touched yet.
    widgettest::Click(form.barTypePicker.Hwnd(), cellW / 2, cellH + cellH / 2);
    EXPECT_EQ(form.barType.grade, 2);
    EXPECT_EQ(form.barType.DiameterInt(), 16);
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(box->Text(), L"C16");

    // A border between two cells: nothing picked, but the box shows the spec as it stands.
    widgettest::Click(form.barTypePicker.Hwnd(), 2 * cellW, cellH + cellH / 2);
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(box->Text(), L"B16");

    // 25: taken with the grade kept, the pop-up closes and the box shows B25.
    widgettest::Click(form.barTypePicker.Hwnd(), 2 * cellW + cellW / 2, cellH + cellH / 2);
    EXPECT_TRUE(uitest::PumpUntil([&] { return !PickerShown(); }));
    EXPECT_EQ(form.barType.grade, 2);
    EXPECT_EQ(form.barType.DiameterInt(), 25);
    EXPECT_EQ(box->Text(), L"B25");
    EXPECT_EQ(bar.PressedItem(), nullptr);

    // A typed text still goes through the box's own handler, and the picker follows it.
    box->ChangeText(L"D20");
    EXPECT_EQ(form.barType.grade, 4);
    EXPECT_EQ(form.barType.DiameterInt(), 20);
    EXPECT_EQ(form.barTypePicker.SpecText(), L"D20");
}

TEST_F(BarTypePickerOnABar, TheHoverFollowsTheCellUnderTheMouse) {
    OpenPicker();
    int width = 0, height = 0;
    form.barTypePicker.GetClientSize(&width, &height);
    const int cellW = width / 3, cellH = height / 6;
    widgettest::MoveTo(form.barTypePicker.Hwnd(), cellW + 5, 3 * cellH + 5);
    widgettest::Pump();
    const RECT hover = form.barTypePicker.HoverRect();
    EXPECT_EQ(hover.left, cellW);
    EXPECT_EQ(hover.top, 3 * cellH);
    EXPECT_EQ(hover.right, 2 * cellW);
    EXPECT_EQ(hover.bottom, 4 * cellH);
}

} // namespace
} // namespace pellimor
