// The sketch editor under injected input (null driver): grips shown by a click on the bar,
// vertices moved by their grips with axis snapping, arcs bent and straightened by their
// middle grips, segments added by the extension grips, value texts typed in place or slid
// along their segment, context menus, zoom and pan.
#include <gtest/gtest.h>

#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

// Moves a grip with the editor's two clicks: one on the grip, one at the target.
class EditorInputTest : public EditorTest {
protected:
    // Needs the grip to be on show already, so callers run ShowGrips or an earlier Drag first. A
    // failed ASSERT leaves only this helper, not the calling test, which goes on to its own
    // checks.
    void Drag(int gripCode, float toX, float toY) {
        const POINT from = GripPx(gripCode);
        ASSERT_NE(Grip(gripCode), nullptr) << "grip " << gripCode;
        // The first click only picks the grip up. Nothing is written to the vertices until the
        // second click at the target, after which Moving() must be null again.
        Left(from);
        ASSERT_NE(editor_.Moving(), nullptr) << "grip " << gripCode << " not picked up";
        MovePointer(Px(toX, toY));
        Left(Px(toX, toY));
        EXPECT_EQ(editor_.Moving(), nullptr);
    }
};

TEST_F(EditorInputTest, AClickOnTheBarShowsItsGripsAndAClickElsewhereHidesThem) {
    Open(LWithHook());
    EXPECT_TRUE(editor_.Grips().empty());
    ShowGrips(100, 80);
    // Three vertices and the two extension grips, 20 units beyond the ends.
    ASSERT_EQ(editor_.Grips().size(), 5u);
    // Each extension grip continues its end segment outwards. The bar runs (20, 20), (20, 80),
    // (120, 80), so the start grip lies at y = 20 - 20 = 0 and the end grip at x = 120 + 20 = 140.
    ASSERT_NE(Grip(Sketch::kStartGrip), nullptr);
    EXPECT_FLOAT_EQ(Grip(Sketch::kStartGrip)->geometry[1], 0.0f);
    EXPECT_FLOAT_EQ(Grip(Sketch::kEndGrip)->geometry[0], 140.0f);
    Left(Px(150, 10));
    EXPECT_TRUE(editor_.Grips().empty());
}

TEST_F(EditorInputTest, AVertexMovedByItsGripSnapsWithinTenPixelsOfItsNeighbour) {
    // Each axis snaps on its own and the limit is strict. A target y of 83 is 3 units, or 6
    // pixels, from the neighbour's 80 and becomes 80, while 85 is exactly 10 pixels off and stays.
    // In the last case both axes are 40 units from the neighbours, so neither changes.
    struct Case {
        const char* name;
        float toX, toY;
        float wantX, wantY;
    };
    // Scale 2: 3 units are 6 pixels (snapped), 5 units 10 pixels (kept).
    const Case cases[] = {
        {"within 10 pixels of the next vertex's y: horizontal", 50, 83, 50, 80},
        {"10 pixels off: the dragged y stays", 50, 85, 50, 85},
        {"near the previous vertex's x: vertical", 23, 60, 20, 60},
        {"free", 60, 120, 60, 120},
    };
    Open(LWithHook());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing the vertices back in place restarts each case from the same bar without opening
        // the editor again. The grips must then be shown anew, because Drag looks them up by code.
        Vertices() = LWithHook();
        ShowGrips(100, 80);
        Drag(1, c.toX, c.toY);
        // The unary plus hands the macro a temporary copy of the number, so its reference
        // parameter does not bind to the vertex member itself.
        EXPECT_FLOAT_EQ(+Vertices()[1].x, c.wantX);
        EXPECT_FLOAT_EQ(+Vertices()[1].y, c.wantY);
        // The grips follow the vertex.
        ASSERT_NE(Grip(1), nullptr);
        EXPECT_FLOAT_EQ(Grip(1)->geometry[0], c.wantX);
        // A click on empty space hides the grips, so the next case starts with none shown.
        Left(Px(250, 150));
    }
}

TEST_F(EditorInputTest, APickedGripPutsThePointerOnItSoASecondClickAppliesNothing) {
    Open(LWithHook());
    ShowGrips(100, 80);
    // 5 pixels off the grip still picks it up.
    Left(Shifted(GripPx(1), 5, -5));
    // Picking up only starts the move. The vertex is still at (20, 80), and the checks below look
    // at where the pointer has gone since the click 5 pixels away.
    ASSERT_NE(editor_.Moving(), nullptr);
    POINT cursor{};
    GetCursorPos(&cursor);
    // GetCursorPos reports screen coordinates while GripPx gives client pixels, so the point is
    // converted before the two are compared.
    ScreenToClient(editor_.Hwnd(), &cursor);
    EXPECT_EQ(cursor.x, GripPx(1).x);
    EXPECT_EQ(cursor.y, GripPx(1).y);
    // The button is injected without any pointer move, so the click lands where the editor itself
    // put the pointer. Moving the pointer here would hide whether the editor had done so.
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextPressTime());
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, NextPressTime());
    Pump();
    EXPECT_EQ(editor_.Moving(), nullptr);
    // With the pointer exactly on the grip the second click has no distance to apply, so the move
    // ends with the vertex where it was.
    EXPECT_FLOAT_EQ(+Vertices()[1].x, 20);
    EXPECT_FLOAT_EQ(+Vertices()[1].y, 80);
}

TEST_F(EditorInputTest, GripsAreReachedWithinSixPixelsEitherWay) {
    struct Case {
        int dx, dy;
        bool picked;
    };
    // The reach is a square, not a circle: (6, 6) is about 8.5 pixels away diagonally and still
    // picks the grip, while 7 pixels along a single axis misses it.
    const Case cases[] = {{6, 6, true}, {-6, 6, true}, {7, 0, false}, {0, -7, false}};
    Open(LWithHook());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        ShowGrips(100, 80);
        Left(Shifted(GripPx(1), c.dx, c.dy));
        EXPECT_EQ(editor_.Moving() != nullptr, c.picked);
        // A picked grip has to be dropped before the next case, otherwise the click on empty space
        // below would be the second click and would move the vertex there.
        if (editor_.Moving() != nullptr) Key(VK_ESCAPE);
        EXPECT_EQ(editor_.Moving(), nullptr);
        Left(Px(250, 150));
    }
}

TEST_F(EditorInputTest, TheMiddleGripOfAnArcBendsItAndStraightensItNearTheChord) {
    std::vector<ui::SketchVertex> arc = Straight();
    // The bulge is the arc's height over half its chord. The chord from (20, 50) to (180, 50) is
    // 160 long, so 0.5 gives 0.5 * 80 = 40.
    arc[0].bulge = 0.5f; // the arc passes 40 units from the chord's middle
    Open(arc);
    // A click on the arc a quarter of the way along (clear of its value text) shows its grips.
    ui::SketchArc geometry;
    ASSERT_TRUE(ui::ArcFromVertices(arc[0], arc[1], &geometry));
    // The sweep is signed, so adding a quarter of it to the start angle follows the arc in its own
    // direction whichever way it bends.
    const float quarter = geometry.start + geometry.sweep / 4;
    Left(Px(geometry.cx + geometry.radius * std::cos(quarter),
            geometry.cy + geometry.radius * std::sin(quarter)));
    ASSERT_FALSE(editor_.Grips().empty()) << "the arc was not hit";
    const Hit* middle = nullptr;
    // A middle grip's code is kArcGrip plus the index of the vertex that starts the segment, here
    // 0.
    middle = Grip(Sketch::kArcGrip + 0);
    ASSERT_NE(middle, nullptr);
    // The side is read from the grip instead of being assumed from the bulge's sign. The middle is
    // at y = 90 or y = 10, and the targets below stay on that same side of the chord.
    const float side = middle->geometry[1] > 50 ? 1.0f : -1.0f;
    EXPECT_NEAR(middle->geometry[0], 100, 0.01);
    EXPECT_NEAR(std::fabs(middle->geometry[1] - 50), 40, 0.01);

    // 60 units from the chord: sagitta 60 over half a chord of 80.
    Drag(Sketch::kArcGrip + 0, 100, 50 + side * 60);
    // The new bulge is 60 / 80 = 0.75. Only its size is compared, since the sign depends on the
    // side the arc lies on.
    EXPECT_NEAR(std::fabs(+Vertices()[0].bulge), 0.75f, 1e-5);
    ASSERT_NE(Grip(Sketch::kArcGrip + 0), nullptr);
    EXPECT_NEAR(Grip(Sketch::kArcGrip + 0)->geometry[1], 50 + side * 60, 0.01);

    // Back within 10 pixels (4 units at scale 2) of the chord: straight, and no middle grip.
    Drag(Sketch::kArcGrip + 0, 100, 50 + side * 4);
    // The comparison is exact on purpose: straightening stores zero itself and not a very small
    // bulge, and the middle grip goes away with it.
    EXPECT_EQ(+Vertices()[0].bulge, 0.0f);
    EXPECT_EQ(Grip(Sketch::kArcGrip + 0), nullptr);
}

TEST_F(EditorInputTest, TheEndExtensionGripAddsASegmentThatTakesTheHookAndThePreviousValue) {
    Open(LWithHook());
    ShowGrips(100, 80);
    // The target y of 81 is one unit, or 2 pixels, from the old end's 80, so the new vertex snaps
    // level. Its x is 50 units away and stays at 170.
    Drag(Sketch::kEndGrip, 170, 81);
    ASSERT_EQ(Vertices().size(), 4u);
    EXPECT_FLOAT_EQ(+Vertices()[3].x, 170);
    EXPECT_FLOAT_EQ(+Vertices()[3].y, 80); // snapped level with its neighbour
    // The end type belongs to the bar's end, so the hook moves on to the new last vertex and the
    // old end, now a bend, is left with none.
    EXPECT_EQ(Vertices()[3].EndType(), ui::kEndHook90);
    EXPECT_EQ(Vertices()[2].EndType(), 0);
    // A segment's value is stored in the vertex that starts it. The old end had no segment after
    // it, so it now takes the 400 of the segment before.
    EXPECT_EQ(+Vertices()[2].value, 400);
    // Four vertices, a new end extension beyond the new end.
    EXPECT_FLOAT_EQ(Grip(Sketch::kEndGrip)->geometry[0], 190);
}

TEST_F(EditorInputTest, TheStartExtensionGripPutsANewFirstVertexWithTheFirstValueAndEnd) {
    std::vector<ui::SketchVertex> bar = Straight();
    bar[0].flags = static_cast<std::uint16_t>(EndFlags(ui::kEndCoupler));
    Open(bar);
    ShowGrips(40, 50);
    // The target is 20 units, or 40 pixels, from the old first vertex (20, 50) on both axes, so
    // nothing snaps and the vertex lands exactly at (0, 30).
    Drag(Sketch::kStartGrip, 0, 30);
    ASSERT_EQ(Vertices().size(), 3u);
    EXPECT_FLOAT_EQ(+Vertices()[0].x, 0);
    EXPECT_FLOAT_EQ(+Vertices()[0].y, 30);
    // The new vertex goes in at index 0 and pushes the others up by one. It starts the new first
    // segment, so it carries a copy of the old first value, and the coupler moves to it as the
    // bar's new end.
    EXPECT_EQ(+Vertices()[0].value, 3000);
    EXPECT_EQ(Vertices()[0].EndType(), ui::kEndCoupler);
    EXPECT_EQ(Vertices()[1].EndType(), 0);
}

TEST_F(EditorInputTest, ALengthIsTypedInPlaceAndCommittedByAClickOutside) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    // The middle of the box opens the edit. Near the box's edge the same click would pick the text
    // up to slide it instead.
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    EXPECT_EQ(editor_.Edit().text, L"3000");
    int a = 0, b = 0;
    editor_.Edit().GetSelection(&a, &b);
    // Opening selects the whole text, from 0 to 4 for "3000", which is why the first typed
    // character replaces all of it and the later ones are appended.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 4);
    // The first character replaces the whole text.
    Type(L"3");
    EXPECT_EQ(editor_.Edit().text, L"3");
    Type(L"25");
    EXPECT_EQ(+Vertices()[0].value, 3000) << "nothing is written before the commit";
    // The point (100, 140) is far below the bar, so the click hits nothing and only commits: "3"
    // and then "25" give 325.
    Left(Px(100, 140));
    EXPECT_FALSE(editor_.Edit().IsOpen());
    EXPECT_EQ(+Vertices()[0].value, 325);
    EXPECT_EQ(Vertices()[0].ValueKind(), 0);
}

TEST_F(EditorInputTest, EscClosesAValueEditAndDropsTheTypedText) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    Type(L"7");
    Key(VK_ESCAPE);
    EXPECT_FALSE(editor_.Edit().IsOpen());
    // A click outside would commit an open edit. Here it shows that Esc left nothing behind to be
    // written later.
    Left(Px(100, 140));
    EXPECT_EQ(+Vertices()[0].value, 3000);
}

TEST_F(EditorInputTest, TheSketchIsReadWithoutAValueEditStillOpen) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    Type(L"5");
    // The output starts with a vertex of its own. Two vertices afterwards, not three, show that
    // GetSketch replaces the list and does not append to it.
    std::vector<ui::SketchVertex> out = {V(1, 1)};
    editor_.GetSketch(&out);
    ASSERT_EQ(out.size(), 2u);
    // Reading neither commits nor closes the edit, so the typed 5 is missing from the result and
    // the caller gets the last committed value.
    EXPECT_EQ(+out[0].value, 3000);
    EXPECT_TRUE(editor_.Edit().IsOpen());
    // Fewer than two vertices add nothing.
    editor_.AddSketch(out.data(), 1, 0, 2, font_.Get(), 0);
    EXPECT_EQ(editor_.Elements().size(), 1u);
}

TEST_F(EditorInputTest, BackspaceAndAClickInsideTheEditorMoveTheCaret) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    // A click at the text's left end puts the caret before the first character.
    Left(Px(box.left + 0.5f, box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    EXPECT_EQ(editor_.Edit().caret, 0);
    Type(L"1");
    EXPECT_EQ(editor_.Edit().text, L"13000");
    // The first backspace removes the 1. The second finds the caret at 0 and must do nothing.
    Type(L"\b\b");
    EXPECT_EQ(editor_.Edit().text, L"3000");
    EXPECT_EQ(editor_.Edit().caret, 0);
    // Enter is not taken by the editor.
    Type(L"\r");
    EXPECT_EQ(editor_.Edit().text, L"3000");
}

TEST_F(EditorInputTest, ASegmentValueGrabbedAtItsEdgeSlidesAndChangesSide) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    const bool above = box.CentreY() < 50;
    // Grab just inside the box's outer edge, move across the bar to the same distance on the
    // other side.
    const float edgeY = above ? box.top + 1 : box.bottom - 1;
    Left(Px(box.CentreX(), edgeY));
    ASSERT_NE(editor_.Moving(), nullptr);
    EXPECT_FALSE(editor_.Edit().IsOpen());
    // The distance is signed, so subtracting it mirrors the text across the bar at y = 50 from
    // either side. With a centre at 42 it is -16, and the text moves down by 16 to 58.
    const float across = 2 * (box.CentreY() - 50);
    MovePointer(Px(box.CentreX() + 40, edgeY - across));
    Left(Px(box.CentreX() + 40, edgeY - across));
    EXPECT_TRUE(Vertices()[0].LabelBelow());
    // The label position is measured from the segment's middle in half lengths: 40 units along a
    // half of 80 give 0.5. The tolerance allows for positions rounded to whole pixels.
    EXPECT_NEAR(+Vertices()[0].labelPos, 40 / 80.0f, 0.02f);
}

TEST_F(EditorInputTest, AValueSlidFarPastAnEndStopsAtTwo) {
    Open(Straight(), 1); // room to go far past the end
    const TextBox box = ValueBox(ui::kTagValue);
    const float edgeY = box.CentreY() < 50 ? box.top + 1 : box.bottom - 1;
    Left(Px(box.CentreX(), edgeY));
    ASSERT_NE(editor_.Moving(), nullptr);
    // 200 units over half a length of 80 would be 2.5, which is held at the limit of 2. The height
    // does not change, so the text keeps its side.
    MovePointer(Px(box.CentreX() + 200, edgeY));
    Left(Px(box.CentreX() + 200, edgeY));
    EXPECT_FLOAT_EQ(+Vertices()[0].labelPos, 2.0f);
    EXPECT_FALSE(Vertices()[0].LabelBelow());
}

TEST_F(EditorInputTest, AnAngleFigureIsEditedEvenWhenClickedAtItsEdge) {
    std::vector<ui::SketchVertex> bar = {V(20, 20, 300), V(20, 80, 1000, 0x80, 90), V(120, 80)};
    Open(bar);
    const TextBox box = ValueBox(ui::kTagAngle + 1);
    // The same spot on a segment value would start a move. An angle figure cannot be slid, so its
    // edge opens the edit just as its middle does.
    Left(Px(box.CentreX(), box.top + 1));
    EXPECT_EQ(editor_.Moving(), nullptr);
    ASSERT_TRUE(editor_.Edit().IsOpen());
    // Only the low 16 bits of the edit's tag hold the text's kind and index, so the rest is masked
    // off before comparing.
    EXPECT_EQ(editor_.Edit().tag & 0xFFFF, ui::kTagAngle + 1);
    Type(L"60");
    Left(Px(200, 140));
    EXPECT_EQ(+Vertices()[1].angle, 60);
}

TEST_F(EditorInputTest, TheFourWayCursorShowsOnAMovableTextsEdgeOnly) {
    Open(Straight());
    const TextBox box = ValueBox(ui::kTagValue);
    const HCURSOR sizeAll = LoadCursorW(nullptr, IDC_SIZEALL);
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high
    // word. The message is sent by hand after each move, so the cursor is chosen from the current
    // hover.
    const LPARAM client = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    MovePointer(Px(box.CentreX(), box.top + 1));
    ASSERT_EQ(editor_.Hover().kind, Hit::kText);
    // A result of 1 tells Windows that the cursor has been set and stops further handling, so the
    // default arrow does not replace it.
    EXPECT_EQ(SendMessageW(editor_.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(editor_.Hwnd()), client),
              1);
    EXPECT_EQ(GetCursor(), sizeAll);
    MovePointer(Px(box.CentreX(), box.CentreY()));
    SendMessageW(editor_.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(editor_.Hwnd()), client);
    EXPECT_NE(GetCursor(), sizeAll);
}

TEST_F(EditorInputTest, TheEditorWantsAllKeysInsideADialog) {
    Open(Straight());
    // The dialog manager asks this before it handles a key. With DLGC_WANTALLKEYS, Esc and Enter
    // reach the editor and do not close the dialog around it.
    MSG msg{};
    EXPECT_EQ(SendMessageW(editor_.Hwnd(), WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg)),
              DLGC_WANTALLKEYS);
    // Esc drops a move as it drops an edit.
    ShowGrips(40, 50);
    Left(GripPx(1));
    ASSERT_NE(editor_.Moving(), nullptr);
    MovePointer(Px(150, 90));
    Key(VK_ESCAPE);
    EXPECT_EQ(editor_.Moving(), nullptr);
    EXPECT_FLOAT_EQ(+Vertices()[1].x, 180);
}

TEST_F(EditorInputTest, ARightClickDropsAMove) {
    Open(LWithHook());
    ShowGrips(100, 80);
    Left(GripPx(1));
    ASSERT_NE(editor_.Moving(), nullptr);
    // The click is away from the grip, at (80, 120). If it were taken as the move's second click,
    // the vertex would end up there.
    Right(Px(80, 120));
    EXPECT_EQ(editor_.Moving(), nullptr);
    EXPECT_FLOAT_EQ(+Vertices()[1].x, 20);
    EXPECT_FLOAT_EQ(+Vertices()[1].y, 80);
}

TEST_F(EditorInputTest, TheEndMenuChangesAHookAndKeepsItsTurnedSide) {
    std::vector<ui::SketchVertex> bar = LWithHook();
    bar[2].flags |= 0x80; // turned to the other side
    Open(bar);
    ShowGrips(100, 80);
    // Items: 套筒 正丝 反丝套筒 反丝 长丝 机械 对焊 | 弯钩180 弯钩135 ...: the eighth is 180.
    std::vector<UINT> keys(8, VK_DOWN);
    keys.push_back(VK_RETURN);
    Right(GripPx(2), {MenuKeys(keys)});
    // This guards the checks below: without an open menu the keys would have gone elsewhere, and
    // the failure would look like a wrong end type.
    EXPECT_GT(editor_.menuIdles, 0) << "no menu opened";
    EXPECT_EQ(Vertices()[2].EndType(), ui::kEndHook180);
    EXPECT_TRUE(Vertices()[2].OtherSide());
    EXPECT_EQ(editor_.Hover().kind, Hit::kNone);
}

TEST_F(EditorInputTest, TheBarMenuAddsAJointThatSplitsTheSegmentIntoTwoEqualValues) {
    // The click at x = 40 is on the bar but well clear of the value text around its middle at x =
    // 100.
    Open(Straight());
    // 设为弧段 | 添加接头
    Right(Px(40, 50), {MenuKeys({VK_DOWN, VK_DOWN, VK_RETURN})});
    ASSERT_EQ(Vertices().size(), 3u);
    EXPECT_TRUE(Vertices()[1].IsJoint());
    // The joint starts the second part and takes a copy of the value. The 3000 is repeated on both
    // parts, not halved.
    EXPECT_EQ(+Vertices()[1].value, 3000);
    EXPECT_EQ(+Vertices()[0].value, 3000);
}

TEST_F(EditorInputTest, NoMenuOpensOverEmptySpaceOrWhileAValueIsEdited) {
    Open(Straight());
    // The keys would choose the first item if a menu did open, so a menu opened by mistake would
    // be counted and would not wait for input.
    Right(Px(100, 140), {MenuKeys({VK_DOWN, VK_RETURN})});
    EXPECT_EQ(editor_.menuIdles, 0);
    const TextBox box = ValueBox(ui::kTagValue);
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    Right(Px(60, 50), {MenuKeys({VK_DOWN, VK_RETURN})});
    EXPECT_EQ(editor_.menuIdles, 0);
    EXPECT_TRUE(editor_.Edit().IsOpen());
}

TEST_F(EditorInputTest, TheWheelZoomsAboutThePointerOnlyWithoutKeysOrButtons) {
    // With scale 1 and no offset, sketch units and client pixels are the same at the start.
    Open(Straight(), 1, 0, 0);
    // Windows sends wheel messages to the window with the focus, so the editor is clicked on an
    // empty spot first.
    Left(POINT{300, 250}); // the focus
    MovePointer(POINT{100, 50});
    const ui::Vec2f before = editor_.ToSketch(100, 50);
    for (int i = 0; i < 10; ++i)
        PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    Pump();
    // Each notch multiplies the scale by 1.5, so ten give about 57.7 and one notch back about
    // 38.4. The sketch point under the pointer must stay the same through all of them.
    EXPECT_NEAR(editor_.Scale(), std::pow(1.5f, 10.0f), 0.01);
    const ui::Vec2f after = editor_.ToSketch(100, 50);
    EXPECT_NEAR(after.x, before.x, 0.01);
    EXPECT_NEAR(after.y, before.y, 0.01);
    PlatformInjectMouseWheel(-WHEEL_DELTA, 0);
    Pump();
    EXPECT_NEAR(editor_.Scale(), std::pow(1.5f, 9.0f), 0.01);

    const float scale = editor_.Scale();
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Pump();
    // The comparison is exact because an ignored notch must leave the scale untouched.
    EXPECT_EQ(editor_.Scale(), scale);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextPressTime());
    PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, NextPressTime());
    Pump();
    EXPECT_EQ(editor_.Scale(), scale);
}

TEST_F(EditorInputTest, TheMiddleButtonPans) {
    Open(Straight(), 1, 0, 0);
    MovePointer(POINT{100, 100});
    PlatformInjectMouseButton(VK_MBUTTON, TRUE, NextPressTime());
    Pump();
    MovePointer(POINT{130, 90});
    PlatformInjectMouseButton(VK_MBUTTON, FALSE, NextPressTime());
    Pump();
    // Elements 4 and 5 of the view are its offset in pixels, so the pan equals the pointer's
    // travel: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_FLOAT_EQ(editor_.View()[4], 30);
    EXPECT_FLOAT_EQ(editor_.View()[5], -10);
}

} // namespace
