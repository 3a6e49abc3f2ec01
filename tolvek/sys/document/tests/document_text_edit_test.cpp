// The frame's wiring of grips, crosshair and the in-view text editor, and editing a text in
// place from the view's input to the one undoable change it leaves; a print context going
// away leaves the view's shared lists alone.
#include <memory>
#include <string>

#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/db/undo_stack.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/in_place_text_edit.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using namespace rendertest;
using sys::InPlaceTextEdit;

// ---- the frame ---------------------------------------------------------------------------

class FrameWiring : public RenderTest {};

TEST_F(FrameWiring, AGripDragCopyIsDrawnAfterTheFloorWithTheGripsIndex) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t handle = AddEntity(77);
    document_->Grips().StartDrag(handle, new sys::Grip(sys::Point3d(0, 0, 0), 1));
    document_->Grips().MoveTo(Db(), 1.0, sys::Point3d(10, 0, 0), false, false);
    ASSERT_NE(document_->Grips().Active()->dragCopy, nullptr);
    Frame();
    const std::vector<DrawCall> calls = CallsOf(77);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].colorMode, 0) << "the stored entity in the floor pass";
    EXPECT_EQ(calls[1].colorMode, 1) << "the drag copy, told the dragged grip's index";
    EXPECT_EQ(calls[1].renderMode, 0);
    document_->Grips().SetLocked(false);
    document_->Grips().Clear();
}

// Steps 10, 12 and 14 of a frame hand the crosshair on: in plan always, in a turned view
// only a negative style (and a positive one only after a positive one).
TEST_F(FrameWiring, TheFrameHandsTheCrosshairOnByViewAndStyle) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    struct Case {
        const char* name;
        bool turned;
        int before; // the last crosshair's style before the frame
        int style;
        int expected;
    };
    const Case cases[] = {
        {"plan, positive", false, 1, 5, 5},
        {"plan, negative", false, 1, -4, -4},
        {"turned, negative", true, 1, -4, -4},
        {"turned, positive after positive", true, 2, 6, 6},
        {"turned, positive after negative", true, -2, 6, -2},
    };
    for (const Case& c : cases) {
        document_->View()->matrix = c.turned ? sys::Matrix44::Rotation(1.0, 0.0, 0.0, 0.5) : sys::Matrix44();
        document_->SetCursorStyle(c.before);
        document_->DrawCrosshair(0, 0, false);
        ASSERT_EQ(document_->LastCrosshairStyle(), c.before);
        document_->SetCursorStyle(c.style);
        Frame();
        EXPECT_EQ(document_->LastCrosshairStyle(), c.expected) << c.name;
    }
}

// ---- text edited in place ------------------------------------------------------------------

// A font whose every glyph used here is a square outline of one text height (advance 2), so
// that a text's strokes can be picked; put in the text style for the test and taken out
// again when no font was there before.
class TextEdit : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!GlobalTextType.PrimaryFont()) {
            const shx_test::Bytes font = shx_test::UniFont({
                {L'A', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
                {L'B', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
                {L'C', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
            });
            GlobalTextType.SetPrimaryFont("DOCWIRE_TEST", font.data(), static_cast<int>(font.size()));
            ownFont_ = true;
        }
        ASSERT_NE(GlobalTextType.PrimaryFont(), nullptr);
        // One millimetre a pixel; the model origin at the window's centre.
        document_->View()->scale = 1.0;
        document_->View()->matrix = sys::Matrix44();
        sys::ZrText text(L"AB", sys::Point2d(0, 0), 100.0f);
        handle_ = Add(text);
    }
    void TearDown() override {
        if (ownFont_) GlobalTextType.SetPrimaryFont(nullptr, nullptr, 0);
        RenderTest::TearDown();
    }

    const sys::ZrText& Text() { return *static_cast<sys::ZrText*>(Stored(handle_)); }
    int UndoCount() { return Db().UndoRecords().Count(); }

    // On the left stroke of the first letter, just above the insertion point.
    static constexpr int kOnTextX = kViewWidth / 2;
    static constexpr int kOnTextY = kViewHeight / 2 - 2;

    std::uint64_t handle_ = 0;
    bool ownFont_ = false;
};

TEST_F(TextEdit, TypedTextIsWrittenInOneUndoableChangeWhenTheEditorCloses) {
    const int undoBefore = UndoCount();
    EXPECT_FALSE(document_->EditTextAt(kOnTextX + 400, kOnTextY, nullptr)) << "no text there";
    ASSERT_TRUE(document_->EditTextAt(kOnTextX, kOnTextY, nullptr));
    InPlaceTextEdit* editor = document_->TextEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::wstring(editor->Text()), L"AB");
    EXPECT_EQ(editor->Key(), 1u);
    EXPECT_EQ(Entry(handle_)->flags, sys::kEntryHidden) << "the editor draws the entity";
    if (HasContext()) Frame();

    // The whole text is selected: the full-width C replaces it, then the ideographic space.
    document_->OnChar(L'\xFF23');
    document_->OnChar(L'\x3000');
    document_->OnChar(L'B');
    EXPECT_EQ(std::wstring(editor->Text()), L"C B");
    document_->OnKeyDown(VK_LEFT);
    EXPECT_EQ(editor->CaretIndex(), 2);
    document_->OnKeyDown(VK_DELETE);
    EXPECT_EQ(std::wstring(editor->Text()), L"C ");
    EXPECT_EQ(UndoCount(), undoBefore) << "nothing written while typing";
    EXPECT_FALSE(document_->IsTyping()) << "the characters went to the editor, not the typing box";

    // A right click closes the editor.
    document_->OnMouseDown(MK_RBUTTON, 10, 10);
    EXPECT_EQ(document_->TextEditor(), nullptr);
    EXPECT_EQ(Text().Text(), L"C ");
    EXPECT_EQ(Entry(handle_)->flags, 0);
    EXPECT_EQ(UndoCount(), undoBefore + 1);

    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Text().Text(), L"AB");
}

TEST_F(TextEdit, EscapeAndAnUnchangedTextWriteNothing) {
    const int undoBefore = UndoCount();
    const sys::Entity* entity = Stored(handle_);
    ASSERT_TRUE(document_->EditTextAt(kOnTextX, kOnTextY, const_cast<sys::Entity*>(entity)));
    document_->OnChar(L'C');
    document_->OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(document_->TextEditor(), nullptr);
    EXPECT_EQ(Text().Text(), L"AB");
    EXPECT_EQ(Entry(handle_)->flags, 0);

    // A click on the text keeps it open; one beside it closes it, unchanged.
    ASSERT_TRUE(document_->EditTextAt(kOnTextX, kOnTextY, nullptr));
    document_->OnMouseDown(MK_LBUTTON, kOnTextX + 5, kOnTextY);
    ASSERT_NE(document_->TextEditor(), nullptr);
    EXPECT_EQ(document_->TextEditor()->Anchor(), document_->TextEditor()->CaretIndex())
        << "the click placed the caret";
    document_->OnDoubleClick(MK_LBUTTON, kOnTextX + 5, kOnTextY);
    EXPECT_EQ(document_->TextEditor()->CaretIndex() - document_->TextEditor()->Anchor(), 2) << "all selected";
    document_->OnMouseDown(MK_LBUTTON | MK_SHIFT, kOnTextX + 400, kOnTextY + 200);
    EXPECT_EQ(document_->TextEditor(), nullptr);
    EXPECT_EQ(UndoCount(), undoBefore);
}

// A second text hangs from the first one's insertion point, aligned top-left: "C", its glyph
// the square x 0 to 100, y -100 to 0 (advance 200, so its box x 0 to 200), under "AB" (the
// squares x 0 to 100 and 200 to 300, y 0 to 100). A press 4 pixels under the point lies in the
// hanging text's box; the pick box (10 pixels round it) takes in the top of the hanging
// square and the foot of the first, both in one plane. The text under the pointer is the
// one edited, not the one drawn first.
TEST_F(TextEdit, OfTwoTextsAtOnePointTheOneUnderThePointerIsEdited) {
    sys::ZrText hanging(L"C", sys::Point2d(0, 0), 100.0f);
    hanging.SetAlignment(8);
    const std::uint64_t below = Add(hanging);
    const int x = kViewWidth / 2 + 20;
    for (int y : {kViewHeight / 2 + 4, kViewHeight / 2 - 4}) {
        ASSERT_TRUE(document_->EditTextAt(x, y, nullptr));
        ASSERT_NE(document_->TextEditor(), nullptr);
        EXPECT_EQ(std::wstring(document_->TextEditor()->Text()), y > kViewHeight / 2 ? L"C" : L"AB")
            << (y > kViewHeight / 2 ? "under the point" : "over the point");
        document_->OnKeyDown(VK_ESCAPE);
    }
    ASSERT_TRUE(document_->EditTextAt(x, kViewHeight / 2 + 4, nullptr));
    document_->OnChar(L'B');
    document_->OnMouseDown(MK_RBUTTON, 10, 10);
    EXPECT_EQ(static_cast<sys::ZrText*>(Stored(below))->Text(), L"B");
    EXPECT_EQ(Text().Text(), L"AB");
}

TEST_F(TextEdit, InstallingAToolClosesTheEditorAndTheCrosshairWaitsForIt) {
    ASSERT_TRUE(document_->EditTextAt(kOnTextX, kOnTextY, nullptr));
    const int style = document_->LastCrosshairStyle();
    document_->SetCursorStyle(style + 7);
    document_->DrawCrosshair(1, 2, true);
    EXPECT_EQ(document_->LastCrosshairStyle(), style) << "no crosshair while the editor is open";
    document_->OnChar(L'C');
    document_->SetTool(nullptr);
    EXPECT_EQ(document_->TextEditor(), nullptr);
    EXPECT_EQ(Text().Text(), L"C");
}

// ---- shared lists -----------------------------------------------------------------------

// Printing makes and destroys a context of its own: the view's grey neighbour floor stays
// compiled.
TEST_F(FrameWiring, PrintingLeavesTheViewsSharedListsInPlace) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddEntity(1);
    const int before = sys::GLContext::sharedNeighbourList;
    const int kept = 4242;
    sys::GLContext::sharedNeighbourList = kept; // a name the print context never made
    HDC screen = GetDC(view_);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
    HGDIOBJ old = SelectObject(memory, bitmap);
    document_->PrintFloor(memory, sys::Bound2d(sys::Point2d(-100, -100), sys::Point2d(100, 100)), 0, 0, 64,
                          64, 0.0, 1.0f, 0, nullptr);
    EXPECT_EQ(sys::GLContext::sharedNeighbourList, kept);
    sys::GLContext::sharedNeighbourList = before;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(view_, screen);
}

} // namespace
