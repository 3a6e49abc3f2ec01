// The canvas with its default tool: selection by click and by window, dragging, grips, text
// editing, undo and redo, driven by input injected into its window.
#include <gtest/gtest.h>

#include <functional>

#include "tolvek/sys/quickcanvas/tests/canvas_fixture.h"

namespace {

using quicktest::Bar;
using quicktest::CanvasTest;
using quicktest::PumpUntil;
using sys::Point2d;
using sys::QuickDraw;

// The two bars lie on the same place, and the one added later is taken, so later items count as
// lying above. The click at y 102 still hits a bar at y 100.
TEST_F(CanvasTest, ClickSelectsTheTopItemAndGathersItsGrips) {
    Attach();
    Bar* lower = AddBar({100, 100}, {300, 100});
    Bar* upper = AddBar({100, 100}, {300, 100});
    Click(200, 102);
    EXPECT_TRUE(Selected(upper));
    EXPECT_FALSE(Selected(lower));
    EXPECT_TRUE(canvas.userSelection);
    EXPECT_EQ(canvas.grips.size(), 2u);
    // The whole journal is compared, so the notice of the count must come before the pick and
    // neither may come twice.
    EXPECT_EQ(canvas.journal, (std::vector<std::string>{"selection 1", "picked 200,102"}));
    // Clicked again and again, the selected bar keeps its two grips: none is gathered twice,
    // so the room for grips is not used up by copies.
    for (int i = 0; i < 3; ++i)
        Click(200, 102);
    EXPECT_EQ(canvas.grips.size(), 2u);
    // Mode 0 keeps what was selected; a press on empty space starts a window.
    Click(200, 300);
    EXPECT_EQ(canvas.selection.size(), 1u);
    EXPECT_EQ(canvas.jig, &canvas.defaultTool->box);
    Key(VK_ESCAPE);
    EXPECT_TRUE(canvas.selection.empty());
    EXPECT_EQ(canvas.jig, nullptr);
}

TEST_F(CanvasTest, SingleSelectionModeReplacesTheSelection) {
    Attach(1);
    Bar* first = AddBar({100, 100}, {300, 100});
    Bar* second = AddBar({100, 200}, {300, 200});
    Click(200, 100);
    Click(200, 200);
    EXPECT_FALSE(Selected(first));
    EXPECT_TRUE(Selected(second));
    Click(200, 350); // empty space: no window in this mode
    EXPECT_EQ(canvas.jig, nullptr);
}

// A window dragged rightwards takes what lies wholly inside; leftwards, also what it touches.
TEST_F(CanvasTest, WindowSelectionHeldLongEnoughEndsAtTheRelease) {
    // The first bar, x 100 to 300, lies wholly in the window from 50 to 350. The second runs from
    // 200 to 500 and leaves it at 350, so only the leftward window takes it.
    struct Case {
        POINT from;
        POINT to;
        bool insideTaken;
        bool crossingTaken;
    } cases[] = {
        {{50, 50}, {350, 150}, true, false},
        {{350, 150}, {50, 50}, true, true},
        {{50, 50}, {350, 50}, false, false}, // the end shares its y with the start
    };
    for (const Case& c : cases) {
        Attach();
        Bar* inside = AddBar({100, 100}, {300, 100});
        Bar* crossing = AddBar({200, 120}, {500, 120});
        Move(c.from.x, c.from.y);
        Button(VK_LBUTTON, true);
        Move(c.to.x, c.to.y);
        // The pause makes this a held drag that ends at the release; without it the window would
        // stay open, as the next test shows.
        Sleep(600);
        Button(VK_LBUTTON, false);
        EXPECT_EQ(canvas.jig, nullptr);
        EXPECT_EQ(Selected(inside), c.insideTaken) << c.from.x << "->" << c.to.x;
        EXPECT_EQ(Selected(crossing), c.crossingTaken) << c.from.x << "->" << c.to.x;
        // Every round starts on an empty, detached canvas, since attaching twice throws.
        canvas.Clear();
        canvas.Detach();
    }
}

// Pressing and releasing at once leaves the window open with nothing selected yet; the next press,
// here on the same corner, closes it and takes the bar.
TEST_F(CanvasTest, QuickWindowSelectionStaysOpenUntilTheNextPress) {
    Attach();
    Bar* inside = AddBar({100, 100}, {300, 100});
    Move(50, 50);
    Button(VK_LBUTTON, true);
    Move(350, 150);
    Button(VK_LBUTTON, false);
    EXPECT_EQ(canvas.jig, &canvas.defaultTool->box);
    EXPECT_FALSE(Selected(inside));
    Click(350, 150);
    EXPECT_EQ(canvas.jig, nullptr);
    EXPECT_TRUE(Selected(inside));
}

TEST_F(CanvasTest, DraggingMovesTheItemAsOneUndoStep) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100});
    Move(200, 100);
    Button(VK_LBUTTON, true);
    // The first move past the press starts the drag and hides the bar, which shows again after the
    // release.
    Move(200, 130);
    EXPECT_EQ(canvas.jig, &canvas.defaultTool->drag);
    EXPECT_EQ(Flags(bar) & QuickDraw::kHidden, QuickDraw::kHidden);
    Move(200, 160);
    Button(VK_LBUTTON, false);
    EXPECT_EQ(Flags(bar) & QuickDraw::kHidden, 0u);
    // The shift runs from press to release, 160 - 100 = 60, whatever lay between: the stop at 130
    // adds nothing and makes no undo step of its own.
    EXPECT_DOUBLE_EQ(bar->a.y, 160);
    EXPECT_DOUBLE_EQ(bar->b.y, 160);
    ASSERT_EQ(canvas.undoStack.Size(), 1u);

    EXPECT_TRUE(canvas.Undo());
    EXPECT_DOUBLE_EQ(bar->a.y, 100);
    EXPECT_TRUE(canvas.Redo());
    EXPECT_DOUBLE_EQ(bar->a.y, 160);
    EXPECT_FALSE(canvas.Redo());
}

// The release point comes from a snap here, so that it can lie between two pixels.
TEST_F(CanvasTest, DragOfAtMostOneWorldUnitChangesNothing) {
    // The limit itself still counts as standing still: 1.0 leaves the bar and records nothing, 1.5
    // moves it to y 101.5 and records one step.
    struct Case {
        double dy;
        bool moved;
    } cases[] = {{0.5, false}, {1.0, false}, {1.5, true}};
    for (const Case& c : cases) {
        Attach();
        Bar* bar = AddBar({100, 100}, {300, 100});
        // The handlers are called directly, with no messages pumped in between, so the snap set by
        // hand below is still there at the release.
        canvas.OnButtonDown(1, 200, 100);
        canvas.OnMouseMove(1, 200, 101);
        ASSERT_EQ(canvas.jig, &canvas.defaultTool->drag);
        canvas.hover = QuickDraw::HoverResult{1, {200, 100 + c.dy}};
        canvas.OnButtonUp(1, 200, 101);
        EXPECT_DOUBLE_EQ(bar->a.y, c.moved ? 100 + c.dy : 100) << c.dy;
        EXPECT_EQ(canvas.undoStack.Size(), c.moved ? 1u : 0u) << c.dy;
        EXPECT_EQ(canvas.grips.size(), 2u); // gathered again after the drag
        canvas.Clear();
        canvas.Detach();
    }
}

// A click runs through the same press and release as a drag. With no distance between them it must
// leave no undo step, or the next Undo would seem to do nothing.
TEST_F(CanvasTest, PressAndReleaseOnAnItemRecordsNothing) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100});
    Click(200, 100);
    EXPECT_TRUE(canvas.undoStack.Empty());
    EXPECT_DOUBLE_EQ(bar->a.y, 100);
}

// A grip drag is click, move, click; a second click within the tolerance drops it unmoved.
TEST_F(CanvasTest, GripDragMovesTheGripOrDropsItWithinTheTolerance) {
    struct Case {
        int dx;
        bool moved;
    } cases[] = {{40, true}, {5, false}, {6, true}};
    for (const Case& c : cases) {
        Attach();
        // With snapping on, the second click could land on a snap point near it instead of its own
        // pixel, which would blur the 5 and 6 pixel cases.
        canvas.snapEnabled = false;
        Bar* bar = AddBar({100, 100}, {300, 100});
        Click(200, 100);
        ASSERT_EQ(canvas.grips.size(), 2u);
        Click(300, 100);
        ASSERT_NE(canvas.draggedGrip, nullptr);
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(window_, &cursor);
        EXPECT_EQ(cursor.x, 300);
        Click(300 + c.dx, 100);
        EXPECT_EQ(canvas.draggedGrip, nullptr);
        // Bar counts the moves made with a canvas, so a drag must end in exactly one of them, and
        // a dropped one in none.
        EXPECT_EQ(bar->gripMoves, c.moved ? 1 : 0) << c.dx;
        EXPECT_DOUBLE_EQ(bar->b.x, c.moved ? 300 + c.dx : 300) << c.dx;
        EXPECT_EQ(canvas.grips.size(), 2u); // the selection's grips again
        if (c.moved) {
            EXPECT_TRUE(canvas.Undo());
            EXPECT_DOUBLE_EQ(bar->b.x, 300);
        }
        canvas.Clear();
        canvas.Detach();
    }
}

TEST_F(CanvasTest, GripHitNeedsLessThanSixPixels) {
    Attach();
    AddBar({100, 100}, {300, 100});
    Click(200, 100);
    // From the grip at 300,100 this is 6 pixels off both ways and misses; 5 off both ways hits.
    EXPECT_FALSE(canvas.HitGrip(306, 106));
    EXPECT_TRUE(canvas.HitGrip(305, 105));
}

TEST_F(CanvasTest, TypedValueMovesTheDraggedGrip) {
    Attach();
    canvas.snapEnabled = false;
    Bar* bar = AddBar({100, 100}, {300, 100});
    Click(200, 100);
    Click(300, 100);
    ASSERT_NE(canvas.draggedGrip, nullptr);
    // The return submits the 50, which Bar reads as the distance from its other end: 100 + 50 =
    // 150, with the cursor still on the grip at 300.
    Type(L"50\r");
    EXPECT_EQ(canvas.draggedGrip, nullptr);
    EXPECT_DOUBLE_EQ(bar->b.x, 150);
}

TEST_F(CanvasTest, DoubleClickEditsATextInPlaceWithUndo) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100}, L"B1");
    ASSERT_TRUE(canvas.BeginTextEdit(200, 100));
    ASSERT_NE(canvas.textBox, nullptr);
    canvas.Redraw();
    EXPECT_FALSE(Drawn(L"B1")); // the box draws in place of the item's text
    // The x lands behind B1, so typing starts at the end of the text. Return then commits through
    // SetText, which records the change, so one Undo brings B1 back.
    Type(L"x");
    Key(VK_RETURN);
    EXPECT_EQ(canvas.textBox, nullptr);
    EXPECT_EQ(bar->label, L"B1x");
    EXPECT_TRUE(renderer.textBoxes.empty());
    EXPECT_TRUE(canvas.Undo());
    EXPECT_EQ(bar->label, L"B1");
}

TEST_F(CanvasTest, PressOutsideTheTextBoxCommitsIt) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100}, L"B1");
    ASSERT_TRUE(canvas.BeginTextEdit(200, 100));
    Type(L"2");
    // A press away from the box keeps what was typed instead of dropping it.
    Click(500, 300);
    EXPECT_EQ(canvas.textBox, nullptr);
    EXPECT_EQ(bar->label, L"B12");
}

TEST_F(CanvasTest, RemovedItemComesBackByUndoAndGoesAgainByRedo) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100});
    canvas.BeginRecord();
    canvas.RemoveShape(bar);
    canvas.EndRecord();
    // A removed item stays in shapes with its flag set, so Undo can bring the same bar back, while
    // ShapesBegin and ShapesEnd step over it and meet at once.
    EXPECT_EQ(Flags(bar), QuickDraw::kRemoved);
    EXPECT_FALSE(canvas.ShapesBegin().NotEqual(canvas.ShapesEnd()));
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(Flags(bar), 0u);
    EXPECT_EQ(canvas.ShapesBegin().Shape(), bar);
    ASSERT_TRUE(canvas.Redo());
    EXPECT_EQ(Flags(bar), QuickDraw::kRemoved);
}

TEST_F(CanvasTest, EmptyRecordIsDroppedSoUndoTakesThePreviousStep) {
    Attach();
    canvas.BeginRecord();
    Bar* bar = AddBar({100, 100}, {300, 100});
    canvas.EndRecord();
    canvas.BeginRecord();
    canvas.EndRecord();
    // The second record holds nothing and is not kept. If it were, the first Undo would use it up
    // and the bar would stay.
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(Flags(bar), QuickDraw::kRemoved);
    EXPECT_FALSE(canvas.Undo());
}

TEST_F(CanvasTest, UndoBringsBackTheViewOfItsRecord) {
    Attach();
    renderer.pixelSize = 2.5;
    renderer.view[0] = 42;
    canvas.BeginRecord();
    AddBar({100, 100}, {300, 100});
    canvas.EndRecord();
    // Both values are changed after the record, so only the ones saved with it, 2.5 and 42, can
    // make the checks below pass.
    renderer.pixelSize = 7.0;
    renderer.view[0] = 1;
    ASSERT_TRUE(canvas.Undo());
    EXPECT_DOUBLE_EQ(renderer.pixelSize, 2.5);
    EXPECT_EQ(renderer.view[0], 42);
}

// The canvas's failures are thrown as plain texts, the same as the rest of the library's, so
// that a caller's catch of those texts takes them too.
TEST_F(CanvasTest, MisuseThrowsThePlainTexts) {
    Attach();
    Bar* bar = AddBar({0, 0}, {1, 1});
    QuickDraw unpainted; // no renderer yet
    const struct {
        const char* what;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"replace with itself", [&] { canvas.RecordReplace(bar, bar); }, "QuickDraw::AddRecord"},
        {"null item", [&] { canvas.AddShape(nullptr); }, "err"},
        {"attach twice", [&] { canvas.Attach(window_, 0); }, "err"},
        {"screen to world", [&] { unpainted.ScreenToWorld(1, 1); }, "err"},
        {"world to screen", [&] { unpainted.WorldToScreen(Point2d(1, 1)); }, "err"},
    };
    canvas.BeginRecord();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* thrown = nullptr;
        try {
            c.call();
        } catch (const char* text) {
            // Only a thrown plain text gets here; an exception object or a string class falls to
            // the next handler, whose words match none of the expected texts.
            thrown = text;
        } catch (...) {
            thrown = "something else";
        }
        ASSERT_NE(thrown, nullptr);
        EXPECT_STREQ(thrown, c.text);
    }
    canvas.EndRecord();
}

TEST_F(CanvasTest, MiddleDragPansAndMiddleDoubleClickZoomsToExtents) {
    Attach();
    AddBar({100, 100}, {300, 150});
    Move(100, 100);
    Button(VK_MBUTTON, true);
    Move(130, 90);
    Button(VK_MBUTTON, false);
    // From 100,100 to 130,90 the cursor goes 30 right and 10 up; y grows downwards in the window,
    // so its sign is turned.
    EXPECT_EQ(renderer.panned.x, 30);
    EXPECT_EQ(renderer.panned.y, 10); // upwards counts positive
    canvas.OnDoubleClick(16, 10, 10);
    EXPECT_EQ(renderer.fits, 1);
    EXPECT_DOUBLE_EQ(renderer.fitted.min.x, 100);
    EXPECT_DOUBLE_EQ(renderer.fitted.max.y, 150);
}

// The press starts the line and the release ends it whatever its length, but 2 pixels count as a
// click and go unreported, while 3 call OnLine.
TEST_F(CanvasTest, RubberLineModeReportsLinesLongerThanTwoPixels) {
    struct Case {
        int dx;
        bool reported;
    } cases[] = {{2, false}, {3, true}};
    for (const Case& c : cases) {
        Attach(4);
        canvas.journal.clear();
        canvas.OnButtonDown(1, 100, 100);
        EXPECT_EQ(canvas.jig, &canvas.defaultTool->line);
        canvas.OnButtonUp(1, 100 + c.dx, 100);
        EXPECT_EQ(canvas.jig, nullptr);
        EXPECT_EQ(!canvas.journal.empty(), c.reported) << c.dx;
        if (c.reported) {
            EXPECT_EQ(canvas.journal.back(), "line 100,103 20.000000"); // at least 1 world unit
        }
        canvas.Clear();
        canvas.Detach();
    }
}

TEST_F(CanvasTest, HitTestAtAnswersTheFirstItemDrawnUnderThePoint) {
    Attach();
    struct Probe {
        Point2d from;
        Point2d to;
    };
    // The callback gets the user pointer back with a renderer for picking, and SetItem names what
    // is drawn after it. Both items draw the same line and 11 is answered, so the first drawn
    // wins, the reverse of a click on stacked items.
    auto draw = [](void* user, QuickDraw::IRender* pick) -> void* {
        const auto* probe = static_cast<Probe*>(user);
        pick->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(11)));
        pick->DrawLine(probe->from, probe->to);
        pick->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(22)));
        pick->DrawLine(probe->from, probe->to);
        return nullptr;
    };
    Probe near{{95, 100}, {105, 100}};
    Probe far{{300, 300}, {310, 300}};
    EXPECT_EQ(canvas.HitTestAt(draw, &near, {100, 100}), reinterpret_cast<void*>(11));
    EXPECT_EQ(canvas.HitTestAt(draw, &far, {100, 100}), nullptr);
    // Without user data the callback must not run, as it reads through that pointer.
    EXPECT_EQ(canvas.HitTestAt(draw, nullptr, {100, 100}), nullptr);
}

TEST_F(CanvasTest, HitTestInBoxAnswersTheItemsDrawnInTheBox) {
    Attach();
    struct Probe {
        Point2d from;
        Point2d to;
        Point2d elsewhere;
    };
    auto draw = [](void* user, QuickDraw::IRender* pick) -> void* {
        const auto* probe = static_cast<Probe*>(user);
        pick->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(11)));
        pick->DrawLine(probe->from, probe->to);
        pick->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(22)));
        // Drawn at 400,400, outside every box tried below, so 22 must not turn up.
        pick->DrawLine(probe->elsewhere, probe->elsewhere);
        return nullptr;
    };
    Probe probe{{95, 100}, {105, 100}, {400, 400}};
    std::vector<std::intptr_t> hits{99};
    ASSERT_TRUE(canvas.HitTestInBox(draw, &probe, sys::Bound2d({80, 80}, {120, 120}), hits));
    EXPECT_EQ(hits, std::vector<std::intptr_t>{11}) << "emptied first, then only what lies in the box";
    EXPECT_EQ(canvas.HitTestFirstInBox(draw, &probe, sys::Bound2d({80, 80}, {120, 120})), reinterpret_cast<void*>(11));
    EXPECT_FALSE(canvas.HitTestInBox(draw, &probe, sys::Bound2d({200, 200}, {300, 300}), hits));
    EXPECT_EQ(canvas.HitTestFirstInBox(draw, &probe, sys::Bound2d({200, 200}, {300, 300})), nullptr);
    // A box of no size is a point.
    ASSERT_TRUE(canvas.HitTestInBox(draw, &probe, sys::Bound2d({100, 100}, {100, 100}), hits));
    EXPECT_EQ(hits, std::vector<std::intptr_t>{11});
    // No box, no user data or no callback: nothing is asked.
    int calls = 0;
    auto counting = [](void* user, QuickDraw::IRender*) -> void* {
        ++*static_cast<int*>(user);
        return nullptr;
    };
    EXPECT_FALSE(canvas.HitTestInBox(counting, &calls, sys::Bound2d(), hits));
    EXPECT_FALSE(canvas.HitTestInBox(draw, nullptr, sys::Bound2d({80, 80}, {120, 120}), hits));
    EXPECT_FALSE(canvas.HitTestInBox(nullptr, &probe, sys::Bound2d({80, 80}, {120, 120}), hits));
    // The empty box was the one given the counting callback, so 0 shows that it ended the search
    // before drawing.
    EXPECT_EQ(calls, 0);
}

TEST_F(CanvasTest, CursorFollowsTheStateOfTheCanvas) {
    Attach();
    AddBar({100, 100}, {300, 100}, L"B1");
    ASSERT_TRUE(canvas.UpdateCursor());
    const HCURSOR idle = GetCursor();
    ASSERT_NE(idle, nullptr);
    canvas.OnButtonDown(1, 400, 300); // a window selection shows the plain cross
    ASSERT_TRUE(canvas.UpdateCursor());
    const HCURSOR windowing = GetCursor();
    EXPECT_NE(windowing, idle);
    canvas.OnButtonDown(1, 400, 300);
    ASSERT_TRUE(canvas.UpdateCursor());
    EXPECT_EQ(GetCursor(), idle); // made once and kept
    ASSERT_TRUE(canvas.BeginTextEdit(200, 100));
    ASSERT_TRUE(canvas.UpdateCursor());
    // The system's own I-beam is shared, so loading it again gives the same handle to compare
    // with.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
}

TEST_F(CanvasTest, TooManyGripsGatherNoMore) {
    Attach();
    // Each bar brings two grips. With 100 gathered the 51st bar still adds its own, making 102;
    // from there the 52nd adds none.
    for (int i = 0; i < 51; ++i)
        canvas.GetGrip(AddBar({0, 0}, {1, 1}));
    ASSERT_EQ(canvas.grips.size(), 102u);
    canvas.GetGrip(AddBar({0, 0}, {1, 1}));
    EXPECT_EQ(canvas.grips.size(), 102u);
}

TEST_F(CanvasTest, FullWidthCharactersArriveAsAscii) {
    Attach();
    // Full-width forms lie 0xFEE0 above their ASCII characters: 0xFF11 becomes 0x31, the digit 1,
    // and 0xFF12 becomes 0x32.
    canvas.OnChar(0xFF11); // full-width 1
    canvas.OnChar(0x3000); // ideographic space submits
    EXPECT_TRUE(canvas.typedText.empty());
    canvas.OnChar(0xFF12);
    EXPECT_EQ(canvas.typedText, L"I2");
    canvas.OnChar(8);
    EXPECT_EQ(canvas.typedText, L"I");
    EXPECT_FALSE(canvas.typedImage.Empty()); // an empty framed box
}

// The pixels of a typed value or prompt are the bytes of each GDI colour value, low byte
// first: the frame 0xFF0000 is 00 00 FF, the white ground FF FF FF, the text 0x0000FF comes
// out as FF 00 00 where it is fully inked.
TEST_F(CanvasTest, TextImagePixelsAreTheColourValuesLowByteFirst) {
    Attach();
    QuickDraw::TextImage image;
    HFONT font = nullptr;
    QuickDraw::RenderTextImage(window_, &font, L"88", true, image);
    ASSERT_GT(image.width, 4);
    ASSERT_GT(image.height, 4);
    // Three bytes to a pixel and no filling at the end of a row, so a row takes width * 3 bytes.
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 3);
    const auto pixel = [&](int x, int y) {
        // Row 0 is the bottom one. In an image 20 wide, pixel 1,1 begins at (1 * 20 + 1) * 3 = 63.
        const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
        return std::vector<int>{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    };
    const struct {
        int x, y;
        std::vector<int> bytes;
    } cases[] = {
        {0, 0, {0x00, 0x00, 0xFF}},                            // frame, bottom row
        {image.width - 1, image.height - 1, {0x00, 0x00, 0xFF}}, // frame, top row
        {1, 1, {0xFF, 0xFF, 0xFF}},                            // ground inside the frame
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixel(c.x, c.y), c.bytes) << c.x << "," << c.y;
    // Where the text is inked, the first byte leads and the other two follow it down.
    bool inked = false;
    for (int y = 2; y < image.height - 2; ++y)
        for (int x = 2; x < image.width - 2; ++x) {
            const std::vector<int> p = pixel(x, y);
            // The middle byte is 0xFF on the ground and 0 in full ink, so below 0x80 a pixel is
            // about half inked or more. Blending white with FF 00 00 leaves the first byte full
            // and lowers the other two alike.
            if (p[1] < 0x80) {
                inked = true;
                EXPECT_EQ(p[0], 0xFF) << x << "," << y;
                EXPECT_EQ(p[1], p[2]) << x << "," << y;
            }
        }
    // Without this an image with no text at all would pass the loop.
    EXPECT_TRUE(inked);
    if (font != nullptr) DeleteObject(font);
}

} // namespace
