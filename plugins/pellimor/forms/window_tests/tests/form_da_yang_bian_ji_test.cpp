// The in-place detail edit (ZY) and its window "柱大样编辑" on a display: the command opens the
// window on a copy of the picked column with both project stirrup covers set to the column's;
// the window shows the section and its three rows; "确定" writes the edit back in one
// transaction, and closing it any other way leaves the column as it was. With
// FORM_DAYANG_BIANJI_SCREENSHOT naming a PNG file the screen is saved while the window shows.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/commands/in_place_detail_edit_command.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/forms/form_da_yang_bian_ji.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// Empties the thread's message queue without waiting: PeekMessageW returns FALSE once nothing is
// left, and that ends the loop. The null window takes messages for every window of the thread, so
// the main window, the form and the picker are all served. The cap of 10000 lets the test go on if
// messages never run out, as with a window whose WM_PAINT keeps coming back because its region is
// not validated.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The host's main window: it makes the canvas's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The answer is returned whatever `handled` says, so this message does not reach
    // DefWindowProcW. Without this branch a canvas asking the main window for its renderer would
    // get the default reply.
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// GetValue is given no length, so the buffer has to be kTextCapacity long. It starts zeroed, which
// makes a property that writes nothing read as an empty string. The row is not checked here:
// callers pass an index below RowCount().
std::wstring RowText(ui::PropertyGrid& grid, int row) {
    wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
    grid.RowProperty(row)->GetValue(text);
    return text;
}

std::wstring RowName(ui::PropertyGrid& grid, int row) {
    wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
    grid.RowProperty(row)->GetName(text);
    return text;
}

// A 600x600 KZ1 (C10@100/200, one hoop, four corner bars C25) on the upper of two 3000 mm
// floors, with one old bar entity; the project's frame-column stirrup cover 20, hidden 25.
class InPlaceDetailEdit : public ::testing::Test {
protected:
    // Wires the fixture's own members into the project by address. This has to happen in the body,
    // not in the initialiser list: `lower`, `upper`, `column` and `oldBar` are declared after
    // `project` and exist only once the body runs.
    InPlaceDetailEdit() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        database.transaction = &transaction;
        project.document.editor = &editor;
        column.columnType = 3;
        column.section.name = L"KZ1";
        column.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        // The hoop lies 40 inside the 600 outline on each side, so it measures 520 by 520; the bar
        // dots lie another 10 inside it, at 50 and 550.
        const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}};
        column.sectionStirrups.emplace_back(hoop, 4, column.section.stirrupSpec, 3, 3, nullptr);
        const sys::Point2d dots[] = {{50, 50}, {550, 50}, {550, 550}, {50, 550}};
        for (int i = 0; i < 4; ++i)
            column.sectionBarDots.emplace_back(static_cast<float>(dots[i].x), static_cast<float>(dots[i].y), i % 2 == 0,
                                               sys::GradeDiameter(3, 25));
        // The column is tied to the upper floor from both sides: its block handle names the floor,
        // and the floor's entity list gets the column's handle below. Keep the two in step when
        // moving it to another floor.
        column.SetBlockHandle(kUpper);
        database.Store(kColumn, &column);
        upper.entities.push_back(kColumn);
        // The old bar stands at the first dot, (50, 50), and the column lists it in barRebarIds.
        // The tests look at whether it is erased to tell a write-back that keeps the bars from one
        // that makes them anew.
        ZhuJinRun run;
        run.position = {50, 50};
        oldBar.runs = {run};
        database.Store(kOldBar, &oldBar);
        column.barRebarIds = {kOldBar};
    }
    // The caches, schematics and column settings are shared by all tests of the process, so each
    // test starts by resetting them. The defaults come first, since they would otherwise overwrite
    // the covers 20 and 25 that the tests compare with.
    void SetUp() override {
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
        CurrentColumnSettings().frameStirrupCover = 20;
        CurrentColumnSettings().hiddenStirrupCover = 25;
    }
    // The order matters: the form's window is destroyed and its last messages are dispatched while
    // the form object still exists; only then does the slot free it. The main window, its owner,
    // goes last. Tests that never call Show() leave `form` and `main` null, but the slot may still
    // hold a form made by the command, so it is reset regardless.
    void TearDown() override {
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        Pump();
        InPlaceDetailEditorSlot().reset();
        form = nullptr;
        if (main != nullptr) DestroyWindow(main);
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // The window on a copy of the column, shown without a modal loop over the main window.
    void Show() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"DetailEditTestMain";
        // From the second call on, registration fails because the class name is already taken. The
        // result is ignored on purpose: the class from the first call has the same window
        // procedure and serves again.
        RegisterClassW(&wc);
        // A WS_POPUP window has no frame or caption, so its size is exactly 1000 by 800. The form
        // sizes itself from that: 60 % of 1000 is 600 and 70 % of 800 is 560, the numbers checked
        // below. Changing the size here changes those.
        main = CreateWindowExW(0, L"DetailEditTestMain", L"main", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr, nullptr,
                               nullptr);
        project.app.mainWindow = main;
        copy.reset(static_cast<CZhuGouJian*>(column.Clone(nullptr)));
        // The slot owns the form, and `form` is only a plain pointer into it; once the slot is
        // reset or given another form, the pointer must be replaced or cleared.
        InPlaceDetailEditorSlot() = std::make_unique<Form_DaYang_BianJi>();
        form = InPlaceDetailEditorSlot().get();
        // The form gets two things: the handle of the stored column, which a confirmed edit is
        // written to, and the copy it works on. The copy stays owned by the fixture and has to
        // outlive its use by the form.
        form->columnHandle = kColumn;
        form->AttachColumn(copy.get());
        form->ShowModeless(main);
        Pump();
    }
    // Stands in for typing into the grid: the text is set on the row, then the form is told by
    // hand, as no keystroke passes through the grid. The notification carries the edit into the
    // working detail, which the tests read right after.
    void Type(ShuXinString& row, const wchar_t* text) {
        row.SetValue(text);
        form->OnPropertyChanged(&form->properties, &row);
    }

    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kColumn = 0x401, kOldBar = 0x501;
    testing::OpenProject project;
    // Takes a reference to the project's database, so it must stay declared after `project`:
    // members are constructed in the order of declaration.
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor lower, upper;
    CZhuGouJian column;
    CZhuJin_GangJin oldBar;
    std::unique_ptr<CZhuGouJian> copy;
    Form_DaYang_BianJi* form = nullptr;
    HWND main = nullptr;
};

TEST_F(InPlaceDetailEdit, ZYOpensTheWindowOnACopyWithBothCoversTheColumnsAndRestoresThem) {
    // `own` is the column's cover and `seen` the value expected in both project settings while the
    // window is open. With 30 of its own the column gives 30 and 30; with 0 the hidden column
    // falls back on the project's hidden cover, giving 25 and 25.
    const struct {
        const char* what;
        std::uint8_t type;
        std::int32_t own;
        std::int32_t seen;
    } cases[] = {{"own cover 30 on a frame column", 3, 30, 30}, {"hidden column without its own", 4, 0, 25}};
    for (const auto& c : cases) {
        column.columnType = c.type;
        column.section.stirrupCover = c.own;
        std::vector<std::int32_t> covers;
        const CZhuGouJian* shown = nullptr;
        std::wstring caption;
        // Runs while the command is still inside its dialog, the only time the changed covers can
        // be seen. A failed ASSERT leaves just this lambda, not the test; `shown` then stays null
        // and the check after the command fails too.
        editor.onDialog = [&](ui::Control& dialog) {
            auto* window = dynamic_cast<Form_DaYang_BianJi*>(&dialog);
            ASSERT_NE(window, nullptr);
            covers = {CurrentColumnSettings().frameStirrupCover, CurrentColumnSettings().hiddenStirrupCover};
            // Kept only to compare addresses. The copy does not outlive the command, so the
            // pointer must not be dereferenced afterwards.
            shown = window->EditedColumn();
            wchar_t text[32] = {};
            window->GetText(text, 32);
            caption = text;
            EXPECT_EQ(window->columnHandle, kColumn);
            ASSERT_NE(window->WorkingDetail(), nullptr);
            EXPECT_EQ(window->WorkingDetail()->name, L"KZ1");
        };
        editor.PickColumn(kColumn);
        EditColumnDetailInPlace();
        EXPECT_EQ(editor.prompts.back(), L"选择柱") << c.what;
        EXPECT_EQ(editor.filters.back(), "CZhuGouJian");
        EXPECT_EQ(covers, (std::vector<std::int32_t>{c.seen, c.seen})) << c.what;
        EXPECT_NE(shown, nullptr);
        EXPECT_NE(shown, &column) << "a copy, not the stored column";
        EXPECT_EQ(caption, L"柱大样编辑");
        EXPECT_EQ(CurrentColumnSettings().frameStirrupCover, 20) << c.what;
        EXPECT_EQ(CurrentColumnSettings().hiddenStirrupCover, 25);
        ASSERT_NE(InPlaceDetailEditorSlot(), nullptr);
        EXPECT_EQ(InPlaceDetailEditorSlot()->EditedColumn(), nullptr) << "the copy is gone with the command";
    }
    EXPECT_EQ(editor.dialogs, 2);
    EXPECT_EQ(transaction.commits, 0) << "closed without confirming";
}

TEST_F(InPlaceDetailEdit, ACancelledPickOrAnotherObjectShowsNothing) {
    editor.entities.emplace_back();
    EditColumnDetailInPlace();
    // This pick does hit an object, but its handle is that of the bar, not of a column, so the
    // command has to stop before it opens a dialog or touches the covers.
    editor.entities.emplace_back(1, nullptr, 0, sys::Point3d(), kOldBar);
    EditColumnDetailInPlace();
    EXPECT_EQ(editor.dialogs, 0);
    EXPECT_EQ(CurrentColumnSettings().frameStirrupCover, 20);
}

TEST_F(InPlaceDetailEdit, TheWindowShowsTheSectionAndItsRowsAndClosingLeavesTheColumn) {
    REQUIRE_GLX();
    Show();
    ASSERT_NE(form->Hwnd(), nullptr);
    RECT box{};
    GetWindowRect(form->Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 600) << "60 % of the main window's width";
    EXPECT_EQ(box.bottom - box.top, 560) << "70 % of its height";
    ASSERT_EQ(form->properties.RowCount(), 3);
    EXPECT_EQ(RowName(form->properties, 0), L"名称");
    EXPECT_EQ(RowText(form->properties, 0), L"KZ1");
    EXPECT_EQ(RowName(form->properties, 1), L"箍筋");
    EXPECT_EQ(RowText(form->properties, 1), L"C10@100/200");
    EXPECT_EQ(RowName(form->properties, 2), L"核心箍");
    EXPECT_EQ(RowText(form->properties, 2), L"");
    std::vector<BianKuang_TuY*> outlines;
    form->editorCanvas.CollectOutlines(outlines);
    EXPECT_EQ(outlines.size(), 1u);
    std::vector<DianJin_TuY*> dots;
    form->editorCanvas.CollectBarDots(dots);
    EXPECT_EQ(dots.size(), 4u);
    EXPECT_TRUE(form->IsSingleDetailEditor());
    ASSERT_NE(form->editorCanvas.defaultTool, nullptr);
    EXPECT_EQ(form->editorCanvas.defaultTool->mode, 2) << "attached with flags 7: single selection, rubber line";
    RECT view{};
    GetWindowRect(form->drawingPanel.Hwnd(), &view);
    RECT grid{};
    GetWindowRect(form->properties.Hwnd(), &grid);
    // A RECT's right edge is exclusive, so the panes may touch: the check allows grid.right equal
    // to view.left and fails from one pixel of overlap.
    EXPECT_LT(grid.right, view.left + 1) << "the rows on the left, the view on the right";
    EXPECT_GT(view.bottom - view.top, 400);
    if (const char* path = std::getenv("FORM_DAYANG_BIANJI_SCREENSHOT")) {
        InvalidateRect(form->Hwnd(), nullptr, TRUE);
        Pump();
        form->editorCanvas.ZoomExtents();
        form->editorCanvas.Redraw();
        Pump();
        EXPECT_TRUE(korvath::SaveScreen(path));
    }
    // The new name reaches only the working detail. Closing without OnConfirm must drop it, so the
    // stored column is still KZ1 and nothing has been committed.
    Type(form->nameRow, L"KZ5");
    form->Close();
    Pump();
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.section.name, L"KZ1");
    EXPECT_FALSE(oldBar.IsErased());
}

// The pixels of the button's rectangle that differ from the bar's background in their row
// (the bar's gradient runs top to bottom, so a row of the background is one colour).
int DrawnPixels(HDC dc, const RECT& button) {
    int drawn = 0;
    // The inset of 2 keeps the button's border out of the count, while the background is sampled
    // one pixel in from the left. A button 24 by 24 has 20 by 20 pixels compared.
    for (int y = button.top + 2; y < button.bottom - 2; ++y) {
        const COLORREF background = GetPixel(dc, button.left + 1, y);
        for (int x = button.left + 2; x < button.right - 2; ++x) drawn += GetPixel(dc, x, y) != background;
    }
    return drawn;
}

TEST_F(InPlaceDetailEdit, TheImageOnlyToolsShowTheirPicturesFromTheToolStrip) {
    REQUIRE_GLX();
    Show();
    ASSERT_NE(form->toolBar.Hwnd(), nullptr);
    const int width = 1000, height = 40;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC, not from `dc`: a new memory DC holds a monochrome 1 by 1 bitmap,
    // and a bitmap compatible with it would be monochrome too, losing the colours the pixel count
    // compares.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Layout and painting use the same DC, so the bounds read from the items below match the
    // pixels in the bitmap.
    form->toolBar.Layout(dc);
    form->toolBar.PaintBar(dc, width, height);
    std::vector<std::wstring> seen;
    for (const auto& item : form->toolBar.Items()) {
        const auto* button = dynamic_cast<const ui::ToolBar::ToolBarButton*>(item.get());
        if (button == nullptr) continue;
        const std::wstring& tip = item->Tip();
        // The tools are found by their tips, so a renamed tip lowers the count of 5 checked after
        // the loop, and a tip used twice raises it.
        if (tip != L"绘制参照线" && tip != L"多段线" && tip != L"矩形" && tip != L"偏移" && tip != L"标注") continue;
        seen.push_back(tip);
        EXPECT_GT(DrawnPixels(dc, item->Bounds()), 10) << "a picture on tool " << seen.size();
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(form->barTypePicker.Target(), &form->barType) << "the bar-type box's drop-down works on the window's bar type";
    EXPECT_EQ(form->barTypeBox->Text(), L"C16");

    // The box's arrow opens the picker under it, on the window's bar type.
    const RECT box = form->barTypeBox->Bounds();
    // Client coordinates of the tool bar, 4 pixels in from the box's right edge and at half its
    // height. A box from 200 to 280 across and 0 to 30 down would be clicked at (276, 15).
    const LPARAM arrow = MAKELPARAM(box.right - 4, (box.top + box.bottom) / 2);
    SendMessageW(form->toolBar.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, arrow);
    SendMessageW(form->toolBar.Hwnd(), WM_LBUTTONUP, 0, arrow);
    Pump();
    ASSERT_NE(form->barTypePicker.Hwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form->barTypePicker.Hwnd()));
    RECT picker{};
    GetWindowRect(form->barTypePicker.Hwnd(), &picker);
    EXPECT_EQ(picker.right - picker.left, 100);
    EXPECT_EQ(picker.bottom - picker.top, 120);
    if (const char* path = std::getenv("FORM_DAYANG_BIANJI_PICKER_SCREENSHOT")) {
        UpdateWindow(form->barTypePicker.Hwnd());
        Pump();
        EXPECT_TRUE(korvath::SaveScreen(path));
    }
    form->barTypePicker.CloseWithResult(0);
    Pump();
    // GDI does not delete a bitmap that is still selected into a DC, so the old one is put back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    form->Close();
    Pump();
}

TEST_F(InPlaceDetailEdit, ConfirmingANewNameWritesItAndKeepsTheRebar) {
    REQUIRE_GLX();
    Show();
    Type(form->nameRow, L"KZ5");
    form->OnConfirm(nullptr, nullptr);
    Pump();
    // Closing may destroy the window or merely hide it; the test accepts either.
    EXPECT_TRUE(form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd())) << "closed";
    EXPECT_EQ(transaction.commits, 1);
    EXPECT_EQ(column.section.name, L"KZ5");
    EXPECT_FALSE(oldBar.IsErased());
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kOldBar}));
}

TEST_F(InPlaceDetailEdit, ConfirmingNotationsRebuildsTheStirrupsAndAnUnreadableOneIsKeptAsRead) {
    REQUIRE_GLX();
    Show();
    Type(form->stirrupRow, L"C8@150E");
    Type(form->coreRow, L"C8@100");
    // The trailing E is split off as soon as the row changes, before any confirmation: "C8@150E"
    // becomes the notation C8@150 and the suffix 3. That is why the formatted spec below has no E.
    EXPECT_EQ(form->WorkingDetail()->stirrupSuffix, 3);
    form->OnConfirm(nullptr, nullptr);
    Pump();
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    column.section.stirrupSpec.Format(text, true);
    EXPECT_STREQ(text, L"C8@150");
    EXPECT_EQ(column.section.stirrupSuffix, 3);
    EXPECT_NE(column.section.coreStirrupSpec.word, 0);
    // The fixture leaves this list empty, so an entry can only come from the confirmed edit.
    EXPECT_FALSE(column.stirrupRebarIds.empty()) << "the stirrups are made anew";
    EXPECT_FALSE(oldBar.IsErased()) << "the bars are not";

    // The second window works on a fresh clone of the column just written, so this also checks the
    // way back: C8@150 and suffix 3 are joined to "C8@150E" again.
    Show();
    EXPECT_EQ(RowText(form->properties, 1), L"C8@150E");
    Type(form->stirrupRow, L"箍筋");
    Type(form->coreRow, L"");
    EXPECT_EQ(form->WorkingDetail()->stirrupSuffix, 0);
    EXPECT_EQ(form->WorkingDetail()->stirrupSpec.diameterByte, 0) << "no notation found: empty";
    EXPECT_EQ(form->WorkingDetail()->coreStirrup.word, 0) << "an empty text clears the core stirrup";
}

} // namespace
} // namespace pellimor
