// The format painter, the row copy, 延伸 with a typed length and 锚固 with a typed keyword on
// a real display, driven by injected input: each change one undo step, Escape ends the
// command. When QUARNEL_EDITOR_SHOT names a PNG file, the screen after the format painter,
// the anchorage reset and a placed ruler, and with the end-shape drop-down open, is saved as
// "-format.png", "-anchorage.png", "-ruler.png" and "-end-drop-down.png", after an in-situ
// item's paste as "-annotation-paste.png".
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/editor/gui_tests/canvas_on_screen.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/quick_biao_chi_shape.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/rebar_shape_jig.h"
#include "plugins/korvath/recognition/span_annotation_text.h"

namespace korvath {
namespace {

using screen::BeamEditCanvasOnScreen;
using screen::Press;
using sys::Point2d;

class BeamEditToolsOnScreen : public BeamEditCanvasOnScreen {
protected:
    void Show() {
        form = Open();
        form->ShowModeless(nullptr);
        ASSERT_NE(form->Hwnd(), nullptr);
        SetForegroundWindow(form->Hwnd());
        for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
        ASSERT_NE(form->helpDraw.renderer, nullptr);
        form->helpDraw.ZoomExtents();
        form->helpDraw.Redraw();
        Settle();
    }
    void Start(void (BeamEditForm::*tool)(ui::Control*, void*)) {
        (form.get()->*tool)(nullptr, nullptr);
        for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
        ASSERT_TRUE(form->helpDraw.CommandRunning());
    }
    void Key(int vk) {
        SetFocus(form->canvasHost.Hwnd());
        Settle(3);
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Settle(5);
    }
    // Typed into the canvas's prompt, then Enter.
    void Type(const std::wstring& text) {
        SetFocus(form->canvasHost.Hwnd());
        Settle(3);
        for (wchar_t c : text) {
            PlatformInjectChar(c, 0);
            Settle(2);
        }
        Key(VK_RETURN);
    }
    // A press outside the canvas goes to the form and answers no prompt, so a place the
    // view does not show is a fault of the test, reported as such.
    void Click(const Point2d& world) {
        const POINT client = form->helpDraw.WorldToScreen(world);
        RECT area{};
        GetClientRect(form->helpDraw.Window(), &area);
        ASSERT_TRUE(client.x >= 0 && client.y >= 0 && client.x < area.right && client.y < area.bottom)
            << "(" << world.x << ", " << world.y << ") lies outside the canvas's view";
        const POINT at = OnScreen(world);
        Press(at, true);
        Press(at, false);
        Settle(5);
    }
    void RightClick(const Point2d& world) {
        const POINT at = OnScreen(world);
        PlatformInjectMouseMove(at.x, at.y, 0);
        Settle(3);
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
        Settle(3);
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
        Settle(5);
    }
    void End() {
        Key(VK_ESCAPE);
        for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
        EXPECT_FALSE(form->helpDraw.CommandRunning());
    }
    void Shot(const char* suffix) {
        const char* shot = std::getenv("QUARNEL_EDITOR_SHOT");
        if (shot == nullptr) return;
        form->helpDraw.ZoomExtents();
        form->helpDraw.Redraw();
        Settle();
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + suffix;
        EXPECT_TRUE(SaveScreen(path));
    }
    static Point2d Middle(const QuickRebarRowShape& row) {
        return Point2d((row.StartReference()->x + row.EndReference()->x) / 2, row.EndReference()->y);
    }
    std::size_t Records() const { return form->helpDraw.undoStack.Size(); }
};

// 格式刷: the top row picked as reference, the first bottom row picked as target and the
// pick ended with the right button: the bottom row runs over the whole beam like the top one.
TEST_F(BeamEditToolsOnScreen, TheFormatPainterMakesAPickedBottomRowRunLikeTheTopRow) {
    Show();
    QuickRebarRowShape* reference = Rows(*form, 1).at(0);
    QuickRebarRowShape* target = Rows(*form, 2).at(0);
    const Point2d targetPick(2000, target->EndReference()->y);
    Start(&BeamEditForm::OnFormatPainterTool);
    Click(Middle(*reference));
    Click(targetPick);
    RightClick(targetPick);
    for (int i = 0; i < 50 && Records() == 0; ++i) Settle(1);
    EXPECT_EQ(Records(), 1u);
    QuickRebarRowShape* changed = Rows(*form, 2).at(0);
    EXPECT_DOUBLE_EQ(StartX(*changed), -200.0);
    EXPECT_DOUBLE_EQ(EndX(*changed), 12200.0);
    End();
    Shot("-format.png");
}

// 复制: a bottom row picked and a place clicked 800 below: a white added row there.
TEST_F(BeamEditToolsOnScreen, ACopiedRowLandsWhereClickedAsAWhiteAddedRow) {
    Show();
    QuickRebarRowShape* source = Rows(*form, 2).at(0);
    const Point2d pick(2000, source->EndReference()->y);
    const Point2d place(pick.x, pick.y - 800);
    // The whole drawing, the annotation above the band included, fills the view and leaves
    // no room under the bottom rows: the view is fitted to the rows and the place instead.
    sys::Bound2d view(Point2d(-500, place.y - 300), Point2d(12500, pick.y + 300));
    form->helpDraw.renderer->Command(19, &view);
    form->helpDraw.Redraw();
    Settle(3);
    Start(&BeamEditForm::OnCopyTool);
    Click(pick);
    // While the place is asked, a white copy of the picked row follows the cursor.
    for (int i = 0; i < 50 && form->helpDraw.jig.load() == nullptr; ++i) Settle(1);
    auto* preview = dynamic_cast<RebarShapeJig*>(form->helpDraw.jig.load());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->copy.barRecord.lines.size(), source->barRecord.lines.size());
    Click(place);
    for (int i = 0; i < 50 && Rows(*form, 2).size() < 3; ++i) Settle(1);
    const auto bottoms = Rows(*form, 2);
    ASSERT_EQ(bottoms.size(), 3u);
    EXPECT_EQ(Records(), 1u);
    const QuickRebarRowShape* pasted = nullptr;
    for (const QuickRebarRowShape* row : bottoms)
        if (row->barRecord.positionCode == 5) pasted = row;
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->colour, 0xFFFFFF);
    EXPECT_NEAR(pasted->barRecord.y, place.y, 20.0);
    End();
}

// 延伸 with a typed "300": a pick near the first bottom row's end moves that end 300 out.
// 复制 of an in-situ item: span 1's start-support item "4C25" picked, then span 2's start
// support item and its bottom item: both read 4C25, each paste one undo step that Ctrl+Z
// takes back. The picks land on the texts' strokes, found with the canvas's own hit test.
TEST_F(BeamEditToolsOnScreen, AnInSituItemCopiedOntoTwoItemsOfTheNextSpanIsTakenBackByCtrlZ) {
    SetAnnotationText(*stored.GetSpan(0), kAnnotationTopLeft, L"4C25", &stored);
    SetAnnotationText(*stored.GetSpan(1), kAnnotationTopLeft, L"2C25", &stored);
    SetAnnotationText(*stored.GetSpan(1), kAnnotationBottomMiddle, L"3C20", &stored);
    Show();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    sys::Bound2d view(Point2d(-500, -1500), Point2d(12500, 1500));
    form->helpDraw.renderer->Command(19, &view);
    form->helpDraw.Redraw();
    Settle(3);
    const auto strokeOf = [&](const QuickKuaShape& span, int code, double x0, double y0) {
        for (double y = y0; y < y0 + 150; y += 10)
            for (double x = x0; x < x0 + 450; x += 10)
                if (span.AnnotationAt(form->helpDraw, {x, y}) == code) return Point2d(x, y);
        ADD_FAILURE() << "no stroke of item " << code;
        return Point2d(x0, y0);
    };
    const Point2d source = strokeOf(*spans[0], kAnnotationTopLeft, 50, 450);
    const Point2d topLeft = strokeOf(*spans[1], kAnnotationTopLeft, 6050, 450);
    const Point2d bottom = strokeOf(*spans[1], kAnnotationBottomMiddle, 9000 - 220, -360);

    Start(&BeamEditForm::OnCopyTool);
    Click(source);
    Click(topLeft);
    for (int i = 0; i < 50 && Records() < 1; ++i) Settle(1);
    Click(bottom);
    for (int i = 0; i < 50 && Records() < 2; ++i) Settle(1);
    EXPECT_EQ(spans[1]->AnnotationText(kAnnotationTopLeft), L"4C25");
    EXPECT_EQ(spans[1]->AnnotationText(kAnnotationBottomMiddle), L"4C25");
    EXPECT_EQ(Records(), 2u);
    End();
    Shot("-annotation-paste.png");

    SetFocus(form->canvasHost.Hwnd());
    Settle(3);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectKey('Z', TRUE, 0, 0);
    PlatformInjectKey('Z', FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Settle(5);
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(spans[1]->AnnotationText(kAnnotationBottomMiddle), L"3C20") << "Ctrl+Z takes the last paste back";
    EXPECT_EQ(spans[1]->AnnotationText(kAnnotationTopLeft), L"4C25");
    std::wstring working;
    copy->GetSpan(1)->AnnotationText(working, L'm');
    EXPECT_EQ(working, L"3C20") << "and the working copy with it";
}

TEST_F(BeamEditToolsOnScreen, ATypedLengthExtendsThePickedEndByIt) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    const Point2d pick(5600, row->EndReference()->y);
    Start(&BeamEditForm::OnExtendTool);
    Type(L"300");
    Click(pick);
    for (int i = 0; i < 50 && Records() == 0; ++i) Settle(1);
    EXPECT_EQ(Records(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*Rows(*form, 2).at(0)), 6500.0);
    End();
}

// 锚固 with "z35d": a pick near the first bottom row's start, which lies in the first column
// (-250 .. 250): the straight end enters it 35 × 25 = 875 from its face at 250.
TEST_F(BeamEditToolsOnScreen, AZ35dKeywordAnchorsThePickedEndStraight35Diameters) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 2).at(0);
    const Point2d pick(600, row->EndReference()->y);
    Start(&BeamEditForm::OnAnchorageTool);
    Type(L"z35d");
    Click(pick);
    for (int i = 0; i < 50 && Records() == 0; ++i) Settle(1);
    EXPECT_EQ(Records(), 1u);
    EXPECT_DOUBLE_EQ(StartX(*Rows(*form, 2).at(0)), 250.0 - 875.0);
    End();
    Shot("-anchorage.png");
}

// 标尺: a start, an end and a placement clicked in the empty room between the beam and its
// annotation give one ruler of about 4000 in one undo step; the command then waits for the
// next ruler's start until Escape.
TEST_F(BeamEditToolsOnScreen, ThreeClicksPlaceARulerInOneUndoStep) {
    Show();
    const auto rulers = [this] {
        std::vector<QuickBiaoChiShape*> out;
        for (const auto& entry : form->helpDraw.shapes)
            if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
                if (auto* ruler = dynamic_cast<QuickBiaoChiShape*>(entry->shape)) out.push_back(ruler);
        return out;
    };
    ASSERT_TRUE(rulers().empty());
    Start(&BeamEditForm::OnRulerTool);
    Click(Point2d(3000, 800));
    Click(Point2d(7000, 800));
    Click(Point2d(5000, 1000));
    for (int i = 0; i < 50 && rulers().empty(); ++i) Settle(1);
    ASSERT_EQ(rulers().size(), 1u);
    EXPECT_EQ(Records(), 1u);
    const QuickBiaoChiShape& ruler = *rulers().front();
    const double pixel = form->helpDraw.PixelSize();
    EXPECT_NEAR(ruler.start.x, 3000, 2 * pixel);
    EXPECT_NEAR(ruler.end.x, 7000, 2 * pixel);
    EXPECT_NEAR(ruler.place.y, 1000, 2 * pixel);
    EXPECT_TRUE(form->helpDraw.CommandRunning()) << "waiting for the next ruler";
    End();
    Shot("-ruler.png");
    EXPECT_EQ(rulers().size(), 1u);
    EXPECT_EQ(Records(), 1u);
}

// 标尺 typed: a text typed at any of the three prompts, coordinates too, is no point: the
// command ends there with no ruler and nothing said on the prompt line.
TEST_F(BeamEditToolsOnScreen, ATextTypedAtAnyOfTheRulersPromptsEndsItWithNoRuler) {
    Show();
    const auto rulers = [this] {
        std::vector<QuickBiaoChiShape*> out;
        for (const auto& entry : form->helpDraw.shapes)
            if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
                if (auto* ruler = dynamic_cast<QuickBiaoChiShape*>(entry->shape)) out.push_back(ruler);
        return out;
    };
    const Point2d clicks[] = {Point2d(3000, 800), Point2d(7000, 800)};
    for (int typedAt = 0; typedAt < 3; ++typedAt) {
        std::vector<std::wstring> lines;
        app.showPrompt = [&](const wchar_t* text) { lines.emplace_back(text != nullptr ? text : L""); };
        Start(&BeamEditForm::OnRulerTool);
        for (int i = 0; i < typedAt; ++i) Click(clicks[i]);
        Type(typedAt == 1 ? L"abc" : L"5000,1000");
        for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
        app.showPrompt = nullptr;
        EXPECT_FALSE(form->helpDraw.CommandRunning()) << "typed at prompt " << typedAt;
        EXPECT_TRUE(rulers().empty()) << "typed at prompt " << typedAt;
        EXPECT_EQ(Records(), 0u);
        for (const std::wstring& line : lines) EXPECT_EQ(line.find(L"不是坐标"), std::wstring::npos) << line;
    }
}

// 端部: a click on the button opens the drawn drop-down under it; a click on row 9 (the 135°
// hook) closes it and starts the end command, and a pick near the first bottom row's start
// gives that end a hook in one undo step. The command then waits for the next end.
TEST_F(BeamEditToolsOnScreen, TheDropDownsRowChosenUnderTheEndButtonShapesThePickedEnd) {
    Show();
    const ui::ToolBar::ToolBarItem* button = nullptr;
    for (const auto& item : form->toolBar.Items())
        if (item->Tip() == L"修改钢筋端部造型") button = item.get();
    ASSERT_NE(button, nullptr);
    POINT at{(button->Bounds().left + button->Bounds().right) / 2, (button->Bounds().top + button->Bounds().bottom) / 2};
    ClientToScreen(form->toolBar.Hwnd(), &at);
    Press(at, true);
    Press(at, false);
    Settle(5);
    HWND dropDown = form->hookControl.Hwnd();
    ASSERT_NE(dropDown, nullptr);
    ASSERT_TRUE(IsWindowVisible(dropDown));
    RECT box{};
    GetWindowRect(dropDown, &box);
    POINT corner{button->Bounds().left, button->Bounds().bottom};
    ClientToScreen(form->toolBar.Hwnd(), &corner);
    EXPECT_EQ(box.left, corner.x);
    EXPECT_EQ(box.top, corner.y);
    Shot("-end-drop-down.png");
    RECT client{};
    GetClientRect(dropDown, &client);
    const int rowHeight = client.bottom / 15;
    ASSERT_GT(rowHeight, 0);
    POINT row9{client.right / 2, 9 * rowHeight + rowHeight / 2};
    ClientToScreen(dropDown, &row9);
    Press(row9, true);
    Press(row9, false);
    Settle(5);
    EXPECT_FALSE(IsWindow(dropDown) && IsWindowVisible(dropDown)) << "the drop-down closes on the choice";
    for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    EXPECT_EQ(form->helpDraw.endKind, 9);
    SetForegroundWindow(form->Hwnd());
    Settle(3);
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    ASSERT_EQ(row->barRecord.startShape.SegmentCount(), 0);
    Click(Point2d(300, row->EndReference()->y));
    for (int i = 0; i < 50 && Records() == 0; ++i) Settle(1);
    EXPECT_EQ(Records(), 1u);
    EXPECT_GT(Rows(*form, 2).at(0)->barRecord.startShape.SegmentCount(), 0);
    EXPECT_TRUE(form->helpDraw.CommandRunning()) << "waiting for the next end";
    End();
}

// 打断 clicked on the mark of the top row's lap (1000 long, 6000 from its start at -200, so
// from 5800 to 6800): two rows that overlap over the lap and have no joint left; the second
// run of the tool starts with the first run's keep choice.
TEST_F(BeamEditToolsOnScreen, ABreakPickedOnAJointSplitsTheRowThereAndTheChoicesLastToTheNextRun) {
    top.records[0].InsertJoint(6000, 1000, RebarJoint::kLap);
    EditorState().breakKeep = false;
    Show();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    ASSERT_EQ(row->jointMarks.size(), 1u);
    const auto& mark = row->jointMarks.front();
    ASSERT_GE(mark.size(), 2u);
    const Point2d onMark = Point2d::MidPoint(mark.front(), mark.back());
    sys::Bound2d view(Point2d(onMark.x - 2000, onMark.y - 1000), Point2d(onMark.x + 2000, onMark.y + 1000));
    form->helpDraw.renderer->Command(19, &view);
    form->helpDraw.Redraw();
    Settle(3);
    Start(&BeamEditForm::OnBreakTool);
    Type(L"1");
    Click(onMark);
    for (int i = 0; i < 50 && Records() == 0; ++i) Settle(1);
    End();
    std::vector<QuickRebarRowShape*> parts = Rows(*form, 1);
    ASSERT_EQ(parts.size(), 2u);
    std::sort(parts.begin(), parts.end(), [](auto* a, auto* b) { return StartX(*a) < StartX(*b); });
    EXPECT_DOUBLE_EQ(StartX(*parts[0]), -200);
    EXPECT_NEAR(EndX(*parts[0]), 6800, 1);
    EXPECT_NEAR(StartX(*parts[1]), 5800, 1);
    EXPECT_DOUBLE_EQ(EndX(*parts[1]), 12200);
    EXPECT_TRUE(parts[0]->barRecord.joints.empty());
    EXPECT_TRUE(parts[1]->barRecord.joints.empty());
    EXPECT_TRUE(EditorState().breakKeep) << "typed 1 keeps the middle third, for the next run too";
    EditorState().breakKeep = false;
}

// 打断 typed: a text of more than one character is the extension, a pair of coordinates too: typed
// "6100,y" (the point inside the middle support) cuts nothing and becomes the extension that the
// prompt then names.
TEST_F(BeamEditToolsOnScreen, ATypedPairOfCoordinatesAtTheBreakIsTheExtension) {
    EditorState().breakKeep = false;
    EditorState().breakExtension.clear();
    Show();
    const double y = Rows(*form, 1).at(0)->EndReference()->y;
    const std::wstring typed = L"6100," + std::to_wstring(y);
    Start(&BeamEditForm::OnBreakTool);
    Type(typed);
    for (int i = 0; i < 50 && EditorState().breakExtension.empty(); ++i) Settle(1);
    EXPECT_EQ(EditorState().breakExtension, typed);
    EXPECT_EQ(Rows(*form, 1).size(), 1u) << "no cut";
    EXPECT_EQ(Records(), 0u);
    EXPECT_FALSE(EditorState().breakKeep);
    End();
    EditorState().breakExtension.clear();
}

// 自由画: the first bar drawn is one C20; "2C25" typed at the start prompt makes the next bar
// two C25, and so does the run after it without typing. The preview shows while drawing.
TEST_F(BeamEditToolsOnScreen, FreeDrawingStartsWithOneC20AndKeepsTheLastSpecification) {
    EditorState().freeDrawSpec = RebarSpecN{RebarSpec{3, 20}, 1};
    Show();
    const double y = Rows(*form, 2).at(0)->EndReference()->y - 1500;
    sys::Bound2d view(Point2d(-500, y - 2000), Point2d(12500, y + 1000));
    form->helpDraw.renderer->Command(19, &view);
    form->helpDraw.Redraw();
    Settle(3);
    const auto drawn = [&]() -> QuickRebarRowShape* {
        for (QuickRebarRowShape* row : Rows(*form, 1))
            if (row->barRecord.positionCode == 6) return row;
        return nullptr;
    };
    const auto draw = [&](double x, const std::wstring& typed) {
        Start(&BeamEditForm::OnFreeDrawTool);
        if (!typed.empty()) Type(typed);
        Click(Point2d(x, y));
        Click(Point2d(x + 2000, y));
        EXPECT_NE(form->helpDraw.jig.load(), nullptr) << "the preview follows the cursor";
        Click(Point2d(x + 2000, y - 1000));
        End();
    };
    draw(0, L"");
    QuickRebarRowShape* first = drawn();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->barRecord.lines.size(), 1u);
    EXPECT_EQ(first->barRecord.spec.diameter, 20);
    form->helpDraw.RemoveShape(first);
    draw(4000, L"2C25");
    QuickRebarRowShape* second = drawn();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->barRecord.lines.size(), 2u);
    EXPECT_EQ(second->barRecord.spec.diameter, 25);
    form->helpDraw.RemoveShape(second);
    draw(8000, L"");
    QuickRebarRowShape* third = drawn();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->barRecord.lines.size(), 2u);
    EXPECT_EQ(third->barRecord.spec.diameter, 25);
    // Coordinates typed at the start are no start point: read as no specification, they keep
    // the last one, nothing is said, and the start is asked again (the click at 8000 starts).
    form->helpDraw.RemoveShape(third);
    std::vector<std::wstring> lines;
    app.showPrompt = [&](const wchar_t* text) { lines.emplace_back(text != nullptr ? text : L""); };
    draw(8000, L"100,100");
    app.showPrompt = nullptr;
    QuickRebarRowShape* fourth = drawn();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->barRecord.lines.size(), 2u);
    EXPECT_EQ(fourth->barRecord.spec.diameter, 25);
    const BarPolyline& path = fourth->barRecord.lines.front().drawn;
    ASSERT_GT(path.size(), 0u);
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_GT(path.data()[i].x, 7000) << "no point at 100,100";
    for (const std::wstring& line : lines) EXPECT_EQ(line.find(L"不是坐标"), std::wstring::npos) << line;
    EditorState().freeDrawSpec = RebarSpecN{RebarSpec{3, 20}, 1};
}

} // namespace
} // namespace korvath
